/*
 * Draws a node through a deformable mesh: drawNode renders the node into an off-screen picture,
 * then draws that picture on a mesh whose points can be moved. It also converts between world,
 * view and grid units, while the two grid kinds supply drawMesh. VertexGrid3D hands the mesh work
 * to a Grid3D, and TiledGrid3D keeps separate quads that can move apart. A grid must have passed
 * init before it is drawn.
 */
#include "eng/GridBase.h"

#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

struct ViewRect {
    float left, right, bottom, top;
};

// The 2D view of an orthographic projection; the grid's own size otherwise.
ViewRect viewOf(const Mat4& p, Size fallback) {
    // A nonzero m[11] or an m[15] other than 1 marks a perspective matrix, and a zero scale would
    // divide by zero below. Otherwise 2 / m[0] is the width: m[0] = 0.0025 gives 800, and m[12] =
    // -1 puts the centre at 400, so the view runs from 0 to 800.
    if (p.m[0] == 0 || p.m[5] == 0 || p.m[11] != 0 || p.m[15] != 1) return {0, fallback.width, 0, fallback.height};
    const float width = 2.0f / p.m[0], height = 2.0f / p.m[5];
    const float centreX = -p.m[12] * width / 2, centreY = -p.m[13] * height / 2;
    return {centreX - width / 2, centreX + width / 2, centreY - height / 2, centreY + height / 2};
}

AffineTransform gridToViewOf(const ViewRect& view, Size grid) {
    AffineTransform t;
    // A 480-wide grid under a 960-wide view gets a scale of 2. The grid size is the divisor, so it
    // must not be zero.
    t.a = double(view.right - view.left) / grid.width;
    t.d = double(view.top - view.bottom) / grid.height;
    t.tx = view.left;
    t.ty = view.bottom;
    return t;
}

}  // namespace

bool GridBase::initBase(int cols, int rows, Size size) {
    cols_ = cols;
    rows_ = rows;
    // Drops any fraction, so 480.7 becomes 480 and the size matches a picture made of whole
    // pixels.
    size_ = Size(float(int(size.width)), float(int(size.height)));
    return true;
}

void GridBase::drawNode(Node* node, Renderer& renderer, const AffineTransform& parentToWorld) {
    // Holds a reference until the draw ends, so the grid outlives a visit that releases it.
    Ref<GridBase> keep(this);
    const AffineTransform gridToView = gridToViewOf(viewOf(renderer.projection(), size_), size_);
    // Undoing gridToView after parentToWorld makes the node land in the picture in grid units,
    // wherever the view lies.
    const AffineTransform toGrid = gridToView.inverse().concat(parentToWorld);
    RenderTarget* picture = target();
    capturing_ = true;
    picture->begin();
    if (!picture->beginActive()) {
        node->visit(renderer, parentToWorld);  // no picture to draw into: drawn flat
        capturing_ = false;
        return;
    }
    renderer.clearTarget(0, 0, 0, 0);
    node->visit(renderer, toGrid);
    picture->end();
    capturing_ = false;
    // Runs after the capture and before drawMesh, so a mesh change made here shows in the same
    // frame.
    prepare(node, toGrid.concat(node->nodeToParentTransform()));
    drawMesh(renderer, gridToView);
}

// ---- VertexGrid3D

VertexGrid3D* VertexGrid3D::create(int cols, int rows, Size size) {
    auto* grid = new VertexGrid3D();
    if (!grid->init(cols, rows, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool VertexGrid3D::init(int cols, int rows, Size size) {
    mesh_ = Grid3D::create(cols, rows, size);
    return mesh_ && initBase(cols, rows, mesh_->size());
}

void VertexGrid3D::drawMesh(Renderer& renderer, const AffineTransform& gridToView) const {
    mesh_->draw(renderer, gridToView, Color4B(255, 255, 255, 255));
}

// ---- TiledGrid3D

TiledGrid3D* TiledGrid3D::create(int cols, int rows, Size size) {
    auto* grid = new TiledGrid3D();
    if (!grid->init(cols, rows, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool TiledGrid3D::init(int cols, int rows, Size size) {
    const long tiles = long(cols) * long(rows);
    // Indices are 16-bit and each tile has four vertices of its own: 128x127 tiles need 65024 and
    // pass, 128x128 need 65536 and are refused.
    if (cols < 1 || rows < 1 || tiles * 4 > 65535) {
        log("TiledGrid3D: a %dx%d grid cannot be drawn", cols, rows);
        return false;
    }
    initBase(cols, rows, size);
    target_ = RenderTarget::create(int(size_.width), int(size_.height));
    if (!target_) return false;
    const float w = size_.width / float(cols), h = size_.height / float(rows);
    original_.resize(size_t(tiles));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float x0 = w * float(i), x1 = w * float(i + 1), y0 = h * float(j), y1 = h * float(j + 1);
            original_[indexOf(i, j)] = {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
        }
    current_ = original_;
    for (long k = 0; k < tiles; ++k) {
        const auto base = uint16_t(k * 4);
        // Two triangles per tile share the edge from bottom-right to top-left; tile 2 starts at 8
        // and gives 8, 9, 10, 10, 9, 11.
        indices_.insert(indices_.end(), {base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 2),
                                         uint16_t(base + 1), uint16_t(base + 3)});
    }
    return true;
}

GridQuad TiledGrid3D::tile(int i, int j) const { return inRange(i, j) ? current_[indexOf(i, j)] : GridQuad(); }

GridQuad TiledGrid3D::originalTile(int i, int j) const {
    return inRange(i, j) ? original_[indexOf(i, j)] : GridQuad();
}

void TiledGrid3D::setTile(int i, int j, const GridQuad& quad) {
    // A tile outside the grid is ignored here, and reads back as a default quad from the getters.
    if (inRange(i, j)) current_[indexOf(i, j)] = quad;
}

void TiledGrid3D::drawMesh(Renderer& renderer, const AffineTransform& gridToView) const {
    scratch_.resize(current_.size() * 4);
    const float w = size_.width, h = size_.height;
    for (size_t k = 0; k < current_.size(); ++k) {
        const GridVertex moved[4] = {current_[k].bl, current_[k].br, current_[k].tl, current_[k].tr};
        // Texture coordinates come from the unmoved corners, so a tile carries its piece of the
        // picture along: a corner born at x = 144 in a 480-wide grid keeps u = 0.3 wherever it
        // goes.
        const GridVertex flat[4] = {original_[k].bl, original_[k].br, original_[k].tl, original_[k].tr};
        for (int c = 0; c < 4; ++c)
            scratch_[k * 4 + size_t(c)] = {moved[c].x, moved[c].y, moved[c].z, 255, 255, 255, 255,
                                           flat[c].x / w, flat[c].y / h};
    }
    const ViewRect view = viewOf(renderer.projection(), size_);
    const Mat4 mvp =
        Grid3D::perspectiveFor(view.left, view.right, view.bottom, view.top) * Mat4::fromAffine(gridToView);
    renderer.drawMesh3D(target_->texture(), scratch_.data(), scratch_.size(), indices_.data(), indices_.size(), mvp,
                        BlendFunc::premultiplied());
}

}  // namespace eng
