/*
 * Maps the 768 x 1024 design space onto the window. The window size is read again on every call,
 * so no factor goes stale.
 */
#include "ZorDesign.h"

#include "eng/Director.h"

float ZorDesign::scaleX() { return eng::Director::getInstance()->getWinSize().width / kWidth; }

float ZorDesign::scaleY() { return eng::Director::getInstance()->getWinSize().height / kHeight; }

// A 1536 x 1024 window has factors 2 and 1, giving 1.5 here.
float ZorDesign::meanScale() { return (scaleX() + scaleY()) / 2; }

eng::Vec2 ZorDesign::toPoints(DesignPoint p) { return {p.x * scaleX(), p.y * scaleY()}; }

void ZorDesign::applyAxesScale(eng::Node* node) {
    node->setScaleX(scaleX());
    node->setScaleY(scaleY());
}
