#include "eng/OrbitCamera.h"

#include <cmath>

#include "eng/Director.h"
#include "eng/Node.h"

namespace eng {

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

// Distance of Grid3D's eye from the picture, in grid points.
float eyeDistance(Size size) { return (size.height / 2) / std::tan(30.0f * kRadians); }

}  // namespace

// ---- CameraGrid

CameraGrid* CameraGrid::create(Size size) {
    auto* grid = new CameraGrid();
    if (!grid->init(1, 1, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

void CameraGrid::setCamera(float radius, float zenithDegrees, float azimuthDegrees) {
    radius_ = radius;
    zenith_ = zenithDegrees;
    azimuth_ = azimuthDegrees;
}

bool CameraGrid::isPlainView() const {
    const float turn = std::fmod(std::fabs(zenith_), 360.0f);
    return std::fabs(radius_ - 1) < 1e-4f && (turn < 1e-3f || turn > 360 - 1e-3f);
}

GridVertex CameraGrid::view(GridVertex p, Vec2 centre) const {
    // The eye at zenith z is the front eye turned by z about the axis
    // a = (-sin x, cos x, 0); the node is turned the other way instead.
    const float a = -zenith_ * kRadians, x = azimuth_ * kRadians;
    const float ax = -std::sin(x), ay = std::cos(x);
    const float vx = p.x - centre.x, vy = p.y - centre.y, vz = p.z;
    const float c = std::cos(a), s = std::sin(a);
    const float along = (ax * vx + ay * vy) * (1 - c);  // (a . v)(1 - cos)
    // Rodrigues: v cos + (a x v) sin + a (a . v)(1 - cos), with a_z = 0.
    const float rx = vx * c + (ay * vz) * s + ax * along;
    const float ry = vy * c + (-ax * vz) * s + ay * along;
    const float rz = vz * c + (ax * vy - ay * vx) * s;
    // Moving the eye r times as far is moving the node back by (r - 1) eye distances.
    return {centre.x + rx, centre.y + ry, rz + eyeDistance(size_) * (1 - radius_)};
}

void CameraGrid::prepare(Node* node, const AffineTransform& nodeToGrid) {
    const Size content = node->getContentSize();
    const Vec2 centre = nodeToGrid.apply(Vec2(content.width / 2, content.height / 2));
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) setVertex(i, j, view(originalVertex(i, j), centre));
}

// ---- OrbitCamera

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* orbit = new OrbitCamera();
    orbit->initWithDuration(duration);
    orbit->radius_ = radius;
    orbit->deltaRadius_ = deltaRadius;
    orbit->angleZ_ = angleZ;
    orbit->deltaAngleZ_ = deltaAngleZ;
    orbit->angleX_ = angleX;
    orbit->deltaAngleX_ = deltaAngleX;
    orbit->autorelease();
    return orbit;
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    camera_ = dynamic_cast<CameraGrid*>(target->getGrid());
    if (!camera_) {
        camera_ = CameraGrid::create(Director::getInstance()->getWinSize());
        if (camera_) target->setGrid(camera_.get());
    }
    // Posed at once, for frames drawn before the first step.
    update(0);
}

void OrbitCamera::update(float t) {
    if (camera_)
        camera_->setCamera(radius_ + deltaRadius_ * t, angleZ_ + deltaAngleZ_ * t, angleX_ + deltaAngleX_ * t);
}

void OrbitCamera::stop() {
    if (target_ && camera_ && target_->getGrid() == camera_.get() && camera_->isPlainView()) target_->setGrid(nullptr);
    camera_.reset();
    ActionInterval::stop();
}

FiniteTimeAction* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

FiniteTimeAction* OrbitCamera::reverse() const {
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

}  // namespace eng
