// Grid actions, and the effects that bend a vertex grid.
//
// A grid action makes its grid when it starts, over the window (grid points
// are window points: the centres of Ripple3D, Twirl and Lens3D are given in
// them), sets it on its node, moves the grid's vertices or tiles over its
// duration and takes the grid off the node when it ends or is stopped, so the
// node draws as it did before. A grid action started on a node that already
// has a grid replaces that grid; the earlier action then leaves the node's
// grid alone when it stops.
//
// Waves and twirls: with n waves, the phase at time t is 2 pi n t, so n whole
// periods pass over the duration. Factories return autoreleased actions;
// a grid of a size that cannot be drawn is logged and the action then runs
// without drawing through anything.
#pragma once

#include "eng/Action.h"
#include "eng/GridBase.h"

namespace eng {

class GridAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    GridBase* getGrid() const { return grid_.get(); }
    int gridCols() const { return cols_; }
    int gridRows() const { return rows_; }
    bool initWithGrid(float duration, int cols, int rows);

protected:
    virtual GridBase* makeGrid(Size size) const = 0;
    // Only called while there is a grid.
    virtual void updateGrid(float t) = 0;

    Ref<GridBase> grid_;
    int cols_ = 1;
    int rows_ = 1;
};

// Effects on a VertexGrid3D.
class Grid3DAction : public GridAction {
protected:
    GridBase* makeGrid(Size size) const override;
    VertexGrid3D* grid3D() const { return static_cast<VertexGrid3D*>(grid_.get()); }
    GridVertex originalVertex(int i, int j) const { return grid3D()->originalVertex(i, j); }
    void setVertex(int i, int j, GridVertex v) { grid3D()->setVertex(i, j, v); }
};

// Every vertex jumps each frame to a random place within range of its own
// (x and y, and z when shakeZ).
class Shaky3D : public Grid3DAction {
public:
    static Shaky3D* create(float duration, int cols, int rows, float range, bool shakeZ);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    float range_ = 0;
    bool shakeZ_ = false;
};

// z = amplitude sin(2 pi waves t + 2 pi (x + y) / L), L a quarter of width + height.
class Waves3D : public Grid3DAction {
public:
    static Waves3D* create(float duration, int cols, int rows, int waves, float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// The node turns half a turn about the vertical line through the middle of
// its box on screen, at an even speed; past a quarter turn its back shows,
// mirrored and darker. One 1 x 1 grid.
class FlipX3D : public Grid3DAction {
public:
    static FlipX3D* create(float duration);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;
    // Turns the window-wide quad by angle radians about the given middle line.
    virtual void turn(float angle, const Rect& box);
};

// As FlipX3D, about the horizontal line through the middle of the node's box.
class FlipY3D : public FlipX3D {
public:
    static FlipY3D* create(float duration);
    FiniteTimeAction* clone() const override;

protected:
    void turn(float angle, const Rect& box) override;
};

// Rings moving out from (x, y): within radius,
// z = amplitude (1 - d / radius)^2 sin(2 pi waves t - 2 pi d / (radius / 4)).
class Ripple3D : public Grid3DAction {
public:
    static Ripple3D* create(float duration, int cols, int rows, Vec2 centre, float radius, int waves,
                            float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    Vec2 centre_;
    float radius_ = 0;
    int waves_ = 0;
    float amplitude_ = 0;
};

// Inner vertices sway both ways, the border stays:
// x += a sin(phase + 2 pi y / L), y += a sin(phase + 2 pi x / L), L an eighth of width + height.
class Liquid : public Grid3DAction {
public:
    static Liquid* create(float duration, int cols, int rows, int waves, float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// As Liquid, with the sideways sway (horizontal) and the up-down sway
// (vertical) each switched on or off.
class Waves : public Grid3DAction {
public:
    static Waves* create(float duration, int cols, int rows, int waves, float amplitude, bool horizontal,
                         bool vertical);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    int waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = true;
    bool vertical_ = true;
};

// A swirl about (x, y): each vertex turns about it by
// amplitude (1 - d / D)^2 sin(2 pi twirls t) radians, D the distance to the
// grid's farthest corner.
class Twirl : public Grid3DAction {
public:
    static Twirl* create(float duration, int cols, int rows, Vec2 centre, int twirls, float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    Vec2 centre_;
    int twirls_ = 0;
    float amplitude_ = 0;
};

// A magnifying lens over (x, y): a vertex at d < radius moves out to
// radius u (2 - u), u = d / radius: twice the size in the middle, joining the
// flat picture smoothly at the rim. It holds for the whole duration.
class Lens3D : public Grid3DAction {
public:
    static Lens3D* create(float duration, int cols, int rows, Vec2 centre, float radius);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    Vec2 centre_;
    float radius_ = 0;
};

}  // namespace eng
