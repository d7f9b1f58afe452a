// A node seen through a camera of its own that moves on a sphere about the
// middle of the node's box on screen.
//
// Spherical coordinates: radius r (1 is the plain 2D view, 2 is twice as far
// and shows the node half as big), zenith angle z from the eye's axis and
// azimuth x in the screen's plane from its x axis, in degrees; the eye looks
// from the direction (sin z cos x, sin z sin x, cos z). At x = 0 the eye swings
// about the vertical axis, at x = 90 about the horizontal one; from behind
// (z = 180) the node shows mirrored, and darker as every back face.
//
// OrbitCamera(d, r, dr, z, dz, x, dx) moves each coordinate from its start by
// its delta over d seconds at an even speed: (1, 0, 180, 180, 0, 0) turns a
// node over about the vertical axis, from its back to its front. The camera
// stays where the action leaves it; a camera back at the plain view (in front,
// radius 1) is taken off, so the node draws normally again.
#pragma once

#include "eng/Action.h"
#include "eng/GridBase.h"

namespace eng {

// One window-wide 1 x 1 grid turned as the camera sees it.
class CameraGrid : public VertexGrid3D {
public:
    static CameraGrid* create(Size size);  // autoreleased

    void setCamera(float radius, float zenithDegrees, float azimuthDegrees);
    float radius() const { return radius_; }
    float zenith() const { return zenith_; }
    float azimuth() const { return azimuth_; }
    bool isPlainView() const;

    // Where the flat grid point p lands for a node whose box has its middle at
    // centre (grid points).
    GridVertex view(GridVertex p, Vec2 centre) const;

protected:
    void prepare(Node* node, const AffineTransform& nodeToGrid) override;

private:
    CameraGrid() = default;

    float radius_ = 1;
    float zenith_ = 0;
    float azimuth_ = 0;
};

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;  // from the end back to the start

private:
    OrbitCamera() = default;

    float radius_ = 1, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
    Ref<CameraGrid> camera_;
};

}  // namespace eng
