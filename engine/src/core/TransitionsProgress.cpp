/*
 * Wipes between scenes with a progress timer. One scene is drawn whole underneath; the other is
 * drawn into a window-sized picture each frame, and the timer shows a changing part of that
 * picture. A table gives each shape its timer settings and the percentages it runs between.
 * start() builds the picture and the timer, progress() moves the percentage, and draw() puts the
 * layers together.
 */
#include "eng/TransitionsProgress.h"

#include <iterator>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

namespace {

// How the timer shows its picture, per shape (in ProgressShape's order).
struct TimerSetting {
    ProgressTimerType type;
    bool reverse;
    Vec2 midpoint;
    Vec2 barChangeRate;
    float from, to;  // percentages
};

const TimerSetting kSettings[] = {
    {ProgressTimerType::Radial, false, {0.5f, 0.5f}, {1, 1}, 100, 0},  // radial anticlockwise
    {ProgressTimerType::Radial, true, {0.5f, 0.5f}, {1, 1}, 100, 0},   // radial clockwise
    {ProgressTimerType::Bar, false, {0, 0}, {1, 0}, 100, 0},           // horizontal
    {ProgressTimerType::Bar, false, {0, 0}, {0, 1}, 100, 0},           // vertical
    {ProgressTimerType::Bar, false, {0.5f, 0.5f}, {1, 1}, 0, 100},     // in-out
    {ProgressTimerType::Bar, false, {0.5f, 0.5f}, {1, 1}, 100, 0},     // out-in
};

// settingOf() indexes the table by the shape's value, so a new shape needs a row at the matching
// place. The check counts up to OutIn, which must stay the last shape.
static_assert(std::size(kSettings) == size_t(ProgressShape::OutIn) + 1, "one setting for each shape");

const TimerSetting& settingOf(ProgressShape shape) { return kSettings[int(shape)]; }

}  // namespace

TransitionProgress* TransitionProgress::create(float duration, Scene* incoming) {
    log("TransitionProgress: the plain progress transition has no shape; showing the radial anticlockwise one");
    return create(duration, incoming, ProgressShape::RadialAnticlockwise);
}

TransitionProgress* TransitionProgress::create(float duration, Scene* incoming, ProgressShape shape) {
    return makeTransition<TransitionProgress>(duration, incoming, shape);
}

void TransitionProgress::start() {
    picture_ = windowPicture();
    // With no picture timer_ stays null, which progress() and draw() both check for.
    if (!picture_) return;
    const TimerSetting& setting = settingOf(shape_);
    const Size win = Director::getInstance()->getWinSize();
    timer_ = ProgressTimer::create(Sprite::createWithTexture(picture_->texture()));
    timer_->setType(setting.type);
    timer_->setReverseProgress(setting.reverse);
    timer_->setMidpoint(setting.midpoint);
    timer_->setBarChangeRate(setting.barChangeRate);
    timer_->setPosition(win.width / 2, win.height / 2);
}

void TransitionProgress::progress(float t) {
    const TimerSetting& setting = settingOf(shape_);
    // Runs linearly between the two ends: at t = 0.25 a shape going from 100 to 0 stands at 75,
    // and the in-out one, going from 0 to 100, at 25.
    if (timer_) timer_->setPercentage(setting.from + (setting.to - setting.from) * t);
}

void TransitionProgress::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The scene in the picture is the incoming one for shapes that uncover it, otherwise the
    // outgoing one being wiped away.
    Scene* shown = showsIncoming() ? inScene_.get() : outScene_.get();
    Scene* below = showsIncoming() ? outScene_.get() : inScene_.get();
    below->visit(renderer, nodeToWorld);
    if (!timer_) return;
    // The picture is redrawn before the timer is visited, so the timer shows this frame's state of
    // the scene.
    drawInto(picture_.get(), shown, nodeToWorld);
    timer_->visit(renderer, nodeToWorld);
}

}  // namespace eng
