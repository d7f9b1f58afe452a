/*
 * Draws a node into a render target, then shows that picture on a mesh whose vertices can be moved
 * in depth. init() builds the target, the flat mesh and the triangles; setVertex() changes only
 * the current mesh, and reset() copies the flat one back. capture() must fill the target before
 * draw() has a picture to show. Texture coordinates come from the flat mesh, so a moved vertex
 * carries its part of the picture along.
 */
#include "eng/Grid3D.h"

#include <cmath>

#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

// The 2D view of an orthographic projection: x' = 2(x - l)/(r - l) - 1.
bool viewOfOrtho(const Mat4& p, float* l, float* r, float* b, float* t) {
    // A perspective matrix fails the last two tests; the first two keep the divisions below from
    // dividing by zero.
    if (p.m[0] == 0 || p.m[5] == 0 || p.m[11] != 0 || p.m[15] != 1) return false;
    // Solves the formula above backwards. For a view from 0 to 800, m[0] is 0.0025 and m[12] is
    // -1, giving width 800, centre 400 and edges 0 and 800.
    float width = 2.0f / p.m[0], height = 2.0f / p.m[5];
    float centreX = -p.m[12] * width / 2, centreY = -p.m[13] * height / 2;
    *l = centreX - width / 2;
    *r = centreX + width / 2;
    *b = centreY - height / 2;
    *t = centreY + height / 2;
    return true;
}

}  // namespace

Grid3D* Grid3D::create(int cols, int rows, Size size) {
    auto* grid = new Grid3D();
    if (!grid->init(cols, rows, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool Grid3D::init(int cols, int rows, Size size) {
    const long vertexCount = long(cols + 1) * long(rows + 1);
    // Indices are 16 bits wide, which limits the vertices and not the cells: 255x255 cells need
    // 65536 vertices and are refused.
    if (cols < 1 || rows < 1 || vertexCount > 65535) {
        log("Grid3D: a %dx%d grid cannot be drawn", cols, rows);
        return false;
    }
    const int widthPx = int(size.width), heightPx = int(size.height);
    target_ = RenderTarget::create(widthPx, heightPx);
    if (!target_) return false;
    cols_ = cols;
    rows_ = rows;
    // Keeps the size cut to whole pixels, like the target's, so the mesh's far edges map to
    // texture coordinate 1.
    size_ = Size(float(widthPx), float(heightPx));
    original_.resize(size_t(vertexCount));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i)
            original_[indexOf(i, j)] = {size_.width * float(i) / float(cols), size_.height * float(j) / float(rows), 0};
    current_ = original_;
    // Two counter-clockwise triangles a cell: the flat grid faces the eye.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            auto bl = uint16_t(indexOf(i, j)), br = uint16_t(indexOf(i + 1, j));
            auto tl = uint16_t(indexOf(i, j + 1)), tr = uint16_t(indexOf(i + 1, j + 1));
            indices_.insert(indices_.end(), {bl, br, tl, tl, br, tr});
        }
    return true;
}

GridVertex Grid3D::vertex(int i, int j) const { return inRange(i, j) ? current_[indexOf(i, j)] : GridVertex(); }

GridVertex Grid3D::originalVertex(int i, int j) const {
    return inRange(i, j) ? original_[indexOf(i, j)] : GridVertex();
}

void Grid3D::setVertex(int i, int j, GridVertex v) {
    if (inRange(i, j)) current_[indexOf(i, j)] = v;
}

void Grid3D::reset() { current_ = original_; }

void Grid3D::capture(Node* node) {
    if (!node) return;
    Renderer& renderer = Renderer::instance();
    target_->begin();
    // When the target did not become active, the node is not visited, as it would draw into
    // whatever is bound instead.
    if (!target_->beginActive()) return;
    // Cleared to transparent, so nothing of an earlier capture shows through where the node draws
    // nothing.
    renderer.clearTarget(0, 0, 0, 0);
    node->visit(renderer, AffineTransform::identity());
    target_->end();
}

Mat4 Grid3D::perspectiveFor(float left, float right, float bottom, float top) {
    const float width = right - left, height = top - bottom;
    // Half the height over the tangent of half the 60 degree lens: a view 600 high puts the eye
    // about 520 away. At that distance the lens sees exactly the view at z 0, so unmoved vertices
    // land where a 2D draw puts them.
    const float eyeZ = (height / 2) / std::tan(30.0f * 3.14159265f / 180.0f);
    const float centreX = left + width / 2, centreY = bottom + height / 2;
    // Points nearer to the eye than 1, or farther than four times its distance, are clipped.
    Mat4 lens = Mat4::perspective(60, width / height, 1, eyeZ * 4);
    Mat4 eye = Mat4::lookAt(centreX, centreY, eyeZ, centreX, centreY, 0, 0, 1, 0);
    return lens * eye;
}

void Grid3D::draw(Renderer& renderer, const AffineTransform& nodeToWorld, Color4B tint) const {
    float l = 0, r = size_.width, b = 0, t = size_.height;
    if (!viewOfOrtho(renderer.projection(), &l, &r, &b, &t)) {
        log("Grid3D: the current projection is not a 2D one; drawing over the grid's own size");
        l = 0;
        r = size_.width;
        b = 0;
        t = size_.height;
    }
    // Kept between draws, so its memory is reused from frame to frame.
    scratch_.resize(current_.size());
    for (size_t k = 0; k < current_.size(); ++k) {
        const GridVertex& p = current_[k];
        const GridVertex& flat = original_[k];
        scratch_[k] = {p.x, p.y, p.z, tint.r, tint.g, tint.b, tint.a, flat.x / size_.width, flat.y / size_.height};
    }
    // The node's transform applies first, then the lens, so depth is seen from the middle of the
    // whole view and not of the node.
    const Mat4 mvp = perspectiveFor(l, r, b, t) * Mat4::fromAffine(nodeToWorld);
    renderer.drawMesh3D(target_->texture(), scratch_.data(), scratch_.size(), indices_.data(), indices_.size(), mvp,
                        BlendFunc::premultiplied());
}

}  // namespace eng
