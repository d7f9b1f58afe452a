// A mesh of (cols + 1) x (rows + 1) vertices with depth, laid over a picture of
// a node: the node is drawn into the grid's render target, then the target's
// texture is drawn through the mesh with a perspective projection.
//
// Vertices are in the node's points, origin at the bottom-left of the picture;
// the original vertices are the flat grid, the current ones are what effects
// move. The perspective matches the flat 2D projection at z = 0, so an
// untouched grid draws the picture exactly where the node would have.
#pragma once

#include <cstdint>
#include <vector>

#include "eng/Object.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/Types.h"

namespace eng {

class Node;

struct GridVertex {
    float x = 0, y = 0, z = 0;
};

class Grid3D : public Object {
public:
    // size in points; the picture is size.width x size.height pixels. Autoreleased.
    static Grid3D* create(int cols, int rows, Size size);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Size size() const { return size_; }

    // i in 0..cols, j in 0..rows; out-of-range reads give the origin, writes are ignored.
    GridVertex vertex(int i, int j) const;
    GridVertex originalVertex(int i, int j) const;
    void setVertex(int i, int j, GridVertex v);
    void reset();  // back to the flat grid

    // Draws node (with its own transform, into a cleared transparent picture).
    void capture(Node* node);
    RenderTarget* target() const { return target_.get(); }

    // Perspective over the 2D view [left, right] x [bottom, top]: eye on its
    // centre, 60 degree vertical field of view, z = 0 maps as the 2D view does.
    static Mat4 perspectiveFor(float left, float right, float bottom, float top);
    // Draws the picture through the mesh over the renderer's current 2D view;
    // nodeToWorld places the grid like a node.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, Color4B tint) const;

private:
    Grid3D() = default;
    bool init(int cols, int rows, Size size);
    size_t indexOf(int i, int j) const { return size_t(j) * size_t(cols_ + 1) + size_t(i); }
    bool inRange(int i, int j) const { return i >= 0 && i <= cols_ && j >= 0 && j <= rows_; }

    int cols_ = 0;
    int rows_ = 0;
    Size size_;
    std::vector<GridVertex> original_;
    std::vector<GridVertex> current_;
    std::vector<uint16_t> indices_;
    Ref<RenderTarget> target_;
    mutable std::vector<Vertex> scratch_;
};

}  // namespace eng
