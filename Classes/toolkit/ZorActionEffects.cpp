/*
 * Turns an effect number into an action and starts it on a node. The overloads all lead to the
 * four-argument Node version, which checks the number, picks the row of kEffects and calls that
 * row's builder with freshly measured window scales. Builders for entries and exits take their
 * direction and easing from the row; pop, shake and squash carry their own motion. No state is
 * kept between calls, so what an effect treats as the start is the node's state at the time.
 */
#include "ZorActionEffects.h"

#include <vector>

#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/Log.h"

namespace {

constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;

// The window when the effect is called.
struct Screen {
    float width = 0, height = 0;   // one screen across and up, in points
    float scaleX = 1, scaleY = 1;  // design units to points
    float meanScale = 1;
};

// In a 1536 by 1024 window the scales are 2 and 1 and the mean is 1.5.
Screen currentScreen() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    Screen screen;
    screen.scaleX = win.width / kDesignWidth;
    screen.scaleY = win.height / kDesignHeight;
    // Gives the window width back, apart from possible float rounding, since the same constant
    // divides and multiplies.
    screen.width = win.width / kDesignWidth * kDesignWidth;
    screen.height = win.height * (1 / kDesignHeight) * kDesignHeight;
    screen.meanScale = (screen.scaleX + screen.scaleY) / 2;
    return screen;
}

// A factor applied in double precision, the product rounded to float.
float times(double factor, float scale) { return float(factor * double(scale)); }

enum class Ease { None, BackIn, BackOut, BounceOut };

// Wraps the move, so the caller runs the returned action and not the one passed in.
eng::FiniteTimeAction* eased(Ease ease, eng::FiniteTimeAction* action) {
    switch (ease) {
        case Ease::None:
            return action;
        case Ease::BackIn:
            return eng::EaseBackIn::create(action);
        case Ease::BackOut:
            return eng::EaseBackOut::create(action);
        case Ease::BounceOut:
            return eng::EaseBounceOut::create(action);
    }
    return action;
}

// Declared ahead because Build names Effect in its parameters while Effect stores a Build.
struct Effect;
using Build = void (*)(eng::Node* node, const Effect& effect, const Screen& screen, float duration, float delay);

struct Effect {
    Build build;
    float screensX, screensY;  // direction of an entry or exit, in screens
    Ease ease;                 // of the entry or exit move
};

// The row {-1, 0} in a window 768 points wide gives a shift of (-768, 0).
eng::Vec2 shiftOf(const Effect& effect, const Screen& screen) {
    return eng::Vec2(effect.screensX * screen.width, effect.screensY * screen.height);
}

// Jumps a screen away, waits, then comes back to where it was.
void enter(eng::Node* node, const Effect& effect, const Screen& screen, float duration, float delay) {
    // Read before the node is displaced; read afterwards, the move would end a screen away. The
    // node must already stand at its final place when the effect is called.
    const eng::Vec2 home = node->getPosition();
    // Takes effect at once, so the node is away during the delay too.
    node->setPosition(home + shiftOf(effect, screen));
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eased(effect.ease, eng::MoveTo::create(duration, home)), nullptr));
}

// Waits, then moves a screen away.
void leave(eng::Node* node, const Effect& effect, const Screen& screen, float duration, float delay) {
    // A relative move, so it starts from wherever the node is once the delay is over. The node
    // stays a screen away afterwards; it is neither hidden nor removed here.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eased(effect.ease, eng::MoveBy::create(duration, shiftOf(effect, screen))),
                                          nullptr));
}

// The scales are absolute: the node ends at the mean scale on both axes, whatever it had before.
// With a mean of 1.5 it goes to 1.2 and back to 1.5, taking twice the duration.
void pop(eng::Node* node, const Effect&, const Screen& screen, float duration, float delay) {
    const float s = screen.meanScale;
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(duration, times(0.8, s)),
                                          eng::ScaleTo::create(duration, s), nullptr));
}

// Offsets from the start position in design units; the last one is the start.
struct Offset {
    float x, y;
};
// Each pair counts from the start and not from the previous pair, so the steps do not add up, and
// the closing {0, 0} puts the node back exactly.
constexpr Offset kShakeOffsets[] = {
    {3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0},
};
constexpr float kShakeStep = 0.03f;

void shake(eng::Node* node, const Effect&, const Screen& screen, float, float delay) {
    const eng::Vec2 start = node->getPosition();
    // The delay is the first element, so the sequence holds 17 actions; the shaking itself lasts
    // 16 times 0.03 s, or 0.48 s.
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(delay)};
    for (const Offset& offset : kShakeOffsets)
        steps.push_back(
            eng::MoveTo::create(kShakeStep, start + eng::Vec2(offset.x * screen.scaleX, offset.y * screen.scaleY)));
    node->runAction(eng::Sequence::create(steps));
}

// Narrows x, then y, then restores both, so it lasts three durations. At a mean scale of 1 the
// steps are (0.9, 1), (1, 0.9) and (1, 1).
void squash(eng::Node* node, const Effect&, const Screen& screen, float duration, float) {
    const float s = screen.meanScale;
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(duration, times(0.9, s), s),
                                          eng::ScaleTo::create(duration, s, times(0.9, s)),
                                          eng::ScaleTo::create(duration, s, s), nullptr));
}

// Rows are found by ActionEffects number. A new number needs its row at the same place, since a
// row left out would be zero-filled and have a null builder.
constexpr Effect kEffects[ActionEffectCount] = {
    {enter, 0, 1, Ease::BackOut},    // from above
    {enter, 0, -1, Ease::BackOut},   // from below
    {enter, -1, 0, Ease::BackOut},   // from the left
    {enter, 1, 0, Ease::BounceOut},  // from the right
    {leave, 0, 1, Ease::BackIn},     // upwards
    {leave, 0, -1, Ease::BackIn},    // downwards
    {leave, -1, 0, Ease::BackIn},    // to the left
    {leave, 1, 0, Ease::BackIn},     // to the right
    {pop, 0, 0, Ease::None},        {shake, 0, 0, Ease::None}, {squash, 0, 0, Ease::None},
};

}  // namespace

void ZorActionEffects::ZorEntryAction(eng::Node* node, float duration, float delay, int effect) {
    // Tested before the node, so an unknown number returns quietly even when the node is null.
    if (effect < 0 || effect >= ActionEffectCount) return;
    ENG_ASSERT(node != nullptr, "ZorActionEffects::ZorEntryAction: no node");
    // Covers the case where the assert lets execution go on.
    if (!node) return;
    const Effect& row = kEffects[effect];
    row.build(node, row, currentScreen(), duration, delay);
}

void ZorActionEffects::ZorEntryAction(eng::Node* node, float duration, int effect) {
    ZorEntryAction(node, duration, 0.0f, effect);
}

// With zero duration a move or scale has no time to show, while a shake still takes its fixed
// steps.
void ZorActionEffects::ZorEntryAction(eng::Node* node, int effect) { ZorEntryAction(node, 0.0f, 0.0f, effect); }

// The cast selects the Node overload; without it the call would pick this same function again and
// never end. The other MenuItem and Menu overloads depend on it in the same way.
void ZorActionEffects::ZorEntryAction(eng::MenuItem* item, float duration, float delay, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(item), duration, delay, effect);
}

void ZorActionEffects::ZorEntryAction(eng::MenuItem* item, float duration, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(item), duration, effect);
}

void ZorActionEffects::ZorEntryAction(eng::MenuItem* item, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(item), effect);
}

void ZorActionEffects::ZorEntryAction(eng::Menu* menu, float duration, float delay, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(menu), duration, delay, effect);
}

void ZorActionEffects::ZorEntryAction(eng::Menu* menu, float duration, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(menu), duration, effect);
}

// Passes through the two-argument Node overload, which fills in zero for both duration and delay.
void ZorActionEffects::ZorEntryAction(eng::Menu* menu, int effect) {
    ZorEntryAction(static_cast<eng::Node*>(menu), effect);
}
