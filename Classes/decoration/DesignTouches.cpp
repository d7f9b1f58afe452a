// The drawing page: touches, strokes and the rainbow.
#include <cmath>

#include "Design.h"
#include "HelloWorld.h"
#include "ZorImage.h"
#include "ZorNavigation.h"
#include "ZorSound.h"
#include "eng/Director.h"
#include "eng/Platform.h"

namespace {

// One phase of the rainbow: a channel walks by one until it reaches its end.
struct RainbowPhase {
    // A pointer to member lets one piece of code step red, green or blue, whichever the phase
    // names.
    uint8_t eng::Color3B::*channel;
    int step;
    int end;
};

// From red {255, 0, 0} the phases pass magenta, blue, cyan, green and yellow and return to red.
// Each takes 255 steps, so a full round is 1530 stamps.
const RainbowPhase kRainbowPhases[6] = {
    {&eng::Color3B::b, +1, 255}, {&eng::Color3B::r, -1, 0}, {&eng::Color3B::g, +1, 255},
    {&eng::Color3B::b, -1, 0},   {&eng::Color3B::r, +1, 255}, {&eng::Color3B::g, -1, 0},
};

// A stroke longer than this (far beyond any screen) is not stamped point by point.
constexpr double kLongestStroke = 100000;

}  // namespace

// Each phase finds its channel at the opposite end, so the byte cannot wrap around as long as
// colour and phase start out matching. After phase 6, 6 % 6 + 1 gives phase 1 again.
void Design::Change_Color_Scheduler() {
    const RainbowPhase& phase = kRainbowPhases[rainbowPhase - 1];
    uint8_t& value = rainbowColor.*phase.channel;
    value = uint8_t(int(value) + phase.step);
    if (int(value) == phase.end) rainbowPhase = rainbowPhase % 6 + 1;
    ZorImage::applyColor(brush, rainbowColor.r, rainbowColor.g, rainbowColor.b);
}

void Design::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();
    // The home button is tested first, so a tap on it neither selects a sticker nor paints. A
    // refused navigation still uses up the tap.
    if (homeButton->boundingBox().containsPoint(touchPoint)) {
        if (!ZorNavigation::beginNavigation()) return;
        eng::openURL(HC_AD_UNIT_ID);
        ZorSound::playEffect("Button.m4a");
        eng::Director::getInstance()->replaceScene(HelloWorld::scene());
        return;
    }
    // Selection must precede the branch below: one finger paints only if no sticker was hit.
    if (clipArt.count() > 0) clipArt.select(touchPoint);
    if (touches.size() == 2)
        clipArt.noteTouchCount(touches);
    else if (clipArt.selected() == 0)
        stampAt(touchPoint);
}

void Design::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    const eng::Touch* first = touches.front();
    touchPoint = first->getLocation();
    if (clipArt.selected() != 0)
        clipArt.moveSelected(touches, touchPoint);
    else
        stroke(first->getPreviousLocation(), touchPoint);
}

void Design::touchesEnded(const eng::TouchSet& touches) {
    if (!touches.empty()) touchPoint = touches.front()->getLocation();
    clipArt.release();
}

void Design::stampAt(eng::Vec2 point) {
    if (!canvas) return;
    canvas->begin();
    brush->setPosition(point);
    canvas->drawNode(brush);
    canvas->end();
}

// One stamp per point of distance, both ends included, under one begin and end.
void Design::stroke(eng::Vec2 from, eng::Vec2 to) {
    const double d = from.distance(to);
    // Written as !(d > 0) so that a NaN distance is turned away too.
    if (!canvas || !(d > 0)) return;
    const long stamps = long(std::floor(std::fmin(d, kLongestStroke)));
    canvas->begin();
    // Runs from the old point to the new one, so the latest rainbow colour ends under the finger.
    // With d = 3.5 it stamps four times, at 3, 2, 1 and 0 points from the end.
    for (long k = stamps; k >= 0; --k) {
        const float t = float(double(k) / d);
        brush->setPosition(to + (from - to) * t);
        canvas->drawNode(brush);
        if (rainbowOn) Change_Color_Scheduler();
    }
    canvas->end();
}

void Design::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
