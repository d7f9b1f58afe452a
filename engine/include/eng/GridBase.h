// Grids a node is drawn through while a grid action (or an orbit camera) runs
// on it.
//
// A grid covers the 2D view it is drawn in (the window, normally) with a
// picture of size() points. The node's subtree is drawn into the picture as it
// would show in that view, then the picture is drawn back through a mesh whose
// vertices the effect moves. Grid coordinates are the picture's points, origin
// at the bottom-left, so over the window they are window points.
//
// Two meshes: VertexGrid3D, (cols + 1) x (rows + 1) shared vertices with depth,
// and TiledGrid3D, cols x rows independent quads with depth. Both are drawn
// with Grid3D's perspective (z = 0 lands where the flat view puts it) and the
// depth test on; a grid left flat gives the picture back as it was.
//
// Cost: one extra render of the subtree, into the picture, per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "eng/Grid3D.h"
#include "eng/Object.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/Types.h"

namespace eng {

class Node;

class GridBase : public Object {
public:
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Size size() const { return size_; }

    // Called by Node::visit: draws node's subtree into the picture (node's own
    // visit, with this grid stepped over), then the picture through the mesh.
    void drawNode(Node* node, Renderer& renderer, const AffineTransform& parentToWorld);
    bool isCapturing() const { return capturing_; }

    virtual void reset() = 0;  // back to the flat grid
    virtual RenderTarget* target() const = 0;

protected:
    bool initBase(int cols, int rows, Size size);
    // Last look at the node before the mesh is drawn; nodeToGrid maps the
    // node's content space to grid points.
    virtual void prepare(Node* node, const AffineTransform& nodeToGrid) {
        (void)node;
        (void)nodeToGrid;
    }
    // gridToView maps grid points to the renderer's current 2D view.
    virtual void drawMesh(Renderer& renderer, const AffineTransform& gridToView) const = 0;

    int cols_ = 0;
    int rows_ = 0;
    Size size_;
    bool capturing_ = false;
};

// Shared vertices: the mesh bends as one sheet.
class VertexGrid3D : public GridBase {
public:
    // Autoreleased; null (logged) for a size Grid3D cannot make.
    static VertexGrid3D* create(int cols, int rows, Size size);

    // i in 0..cols, j in 0..rows, as Grid3D.
    GridVertex vertex(int i, int j) const { return mesh_->vertex(i, j); }
    GridVertex originalVertex(int i, int j) const { return mesh_->originalVertex(i, j); }
    void setVertex(int i, int j, GridVertex v) { mesh_->setVertex(i, j, v); }
    void reset() override { mesh_->reset(); }
    RenderTarget* target() const override { return mesh_->target(); }

protected:
    VertexGrid3D() = default;
    bool init(int cols, int rows, Size size);
    void drawMesh(Renderer& renderer, const AffineTransform& gridToView) const override;

    Ref<Grid3D> mesh_;
};

// Corners of one tile: bottom-left, bottom-right, top-left, top-right.
struct GridQuad {
    GridVertex bl, br, tl, tr;
};

// Independent tiles: each can move, shrink or vanish on its own.
class TiledGrid3D : public GridBase {
public:
    // Autoreleased; null (logged) past 16383 tiles or below one.
    static TiledGrid3D* create(int cols, int rows, Size size);

    // i in 0..cols-1, j in 0..rows-1; out-of-range reads give a zero quad,
    // writes are ignored.
    GridQuad tile(int i, int j) const;
    GridQuad originalTile(int i, int j) const;
    void setTile(int i, int j, const GridQuad& quad);
    void reset() override { current_ = original_; }
    RenderTarget* target() const override { return target_.get(); }

private:
    TiledGrid3D() = default;
    bool init(int cols, int rows, Size size);
    void drawMesh(Renderer& renderer, const AffineTransform& gridToView) const override;
    bool inRange(int i, int j) const { return i >= 0 && i < cols_ && j >= 0 && j < rows_; }
    size_t indexOf(int i, int j) const { return size_t(j) * size_t(cols_) + size_t(i); }

    std::vector<GridQuad> original_;
    std::vector<GridQuad> current_;
    std::vector<uint16_t> indices_;
    Ref<RenderTarget> target_;
    mutable std::vector<Vertex> scratch_;
};

}  // namespace eng
