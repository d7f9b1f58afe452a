// The page-turn effect on a 3D grid: the page (the grid's picture) rolls onto
// a cone whose tangent line is the page's left edge. The cone's apex sits below
// the page and its half-angle shrinks from 90 degrees (the flat page) to 0 (a
// line on the left edge), so the bottom-right corner curls first, the roll
// spreads up the page and by t = 1 the page covers nothing. Back faces, the
// underside of the curled part, come out darker in the grid's pass.
//
// For a flat point p at distance R from the apex, at angle a = asin(x / R) from
// the left edge, on a cone of half-angle h (s = sin h): the circle through p
// has radius r = R s, p lies at angle b = a / s round it, and lands at
//   x = r sin b,  y = apexY + R - r (1 - cos b) s,  z = r (1 - cos b) cos h.
// Distances from the apex are kept, so the page is bent, never stretched; the
// height z is then scaled down so the perspective does not blow the roll up.
#pragma once

#include "eng/Action.h"
#include "eng/Grid3D.h"

namespace eng {

class PageTurn3D : public ActionInterval {
public:
    // Autoreleased; null (logged) without a grid.
    static PageTurn3D* create(float duration, Grid3D* grid);

    // Where a flat grid point of a page of size page goes at time t in [0, 1].
    static GridVertex turn(GridVertex flat, Size page, float t);
    // Cone of time t: apex height below the page and half-angle in radians.
    static float apexY(Size page, float t);
    static float halfAngle(float t);

    void update(float t) override;
    FiniteTimeAction* clone() const override;
    // The page comes back: from gone at t = 0 to flat at t = 1.
    FiniteTimeAction* reverse() const override;
    Grid3D* getGrid() const { return grid_.get(); }
    bool isBackwards() const { return backwards_; }

private:
    PageTurn3D() = default;

    Ref<Grid3D> grid_;
    bool backwards_ = false;
};

}  // namespace eng
