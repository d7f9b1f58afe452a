/*
 * Scrolls a menu along one axis by changing the menu's position, which marks the middle of the
 * strip. init measures the strip, and half its length gives the two rest positions. A touch is
 * checked against the band, turned into drag steps, and settled on release by a spring to an end
 * or by a fling. Springs and flings go through moveMenu, while drags set the position directly.
 */
#include "ZorScroll.h"

#include <new>

#include "ZorActions.h"
#include "eng/Director.h"
#include "eng/Log.h"

namespace {

constexpr const char* kPlace = "Classes/ZorScrollview";
constexpr float kPageDuration = 0.1f;
constexpr float kResetDuration = 0.001f;
constexpr float kFlingDuration = 0.2f;
constexpr float kFlingStep = 10;   // a last step longer than this flings
constexpr float kFlingFactor = 3;  // a fling travels this many last steps
constexpr int kMenuMoveTag = 0x5C2011;  // the strip's own moves of its menu

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

bool isFling(float lastStep) { return lastStep > kFlingStep || lastStep < -kFlingStep; }

}  // namespace

ZorScroll::~ZorScroll() = default;

ZorScroll* ZorScroll::create(const eng::Array* items, int padding, eng::Vec2 position, SlideDirection direction) {
    auto* strip = new (std::nothrow) ZorScroll();
    if (!strip) return nullptr;
    if (!strip->init(items, padding, position, direction)) {
        delete strip;
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

bool ZorScroll::init(const eng::Array* items, int padding, eng::Vec2 position, SlideDirection direction) {
    if (!eng::Layer::init()) return false;
    padding_ = float(padding);
    origin_ = position;
    direction_ = direction;
    scrollingOff_ = false;

    const eng::Size win = winSize();
    size_t count = items ? items->count() : 0;
    if (count > size_t(kScrollMaxItems)) {
        eng::assertionFailed(kPlace, "ZorScroll: more than 200 items; the rest are left out");
        count = kScrollMaxItems;
    }
    eng::Array* kept = eng::Array::create();
    for (size_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<eng::MenuItem*>(items->objectAtIndex(i));
        if (!item) {
            eng::assertionFailed(kPlace, "ZorScroll: not a menu item");
            continue;
        }
        // Each item overwrites these, so the last one kept sets the size used for the whole strip;
        // items are taken to be equally large. Sizes scale from 768 by 1024: in a window 1536
        // wide, an item 100 wide counts as 200.
        itemWidth_ = win.width / 768 * item->getContentSize().width;
        itemHeight_ = win.height / 1024 * item->getContentSize().height;
        kept->addObject(item);
    }
    itemCount_ = float(kept->count());
    menu_ = ZorScrollingMenu::createWithArray(kept);
    if (!menu_) return false;

    if (isHorizontal()) {
        // One padding is counted per item, not per gap: 10 items of 100 with padding 20 give (1000
        // + 200) / 2 = 600.
        halfLength_ = (itemCount_ * itemWidth_ + padding_ * itemCount_) / 2;
        menu_->alignItemsHorizontallyWithPadding(padding_);
        menu_->setPosition(startPosition());
        addChild(menu_.get());
    } else if (isVertical()) {
        halfLength_ = (itemCount_ * itemHeight_ + padding_ * itemCount_) / 2;
        menu_->alignItemsVerticallyWithPadding(padding_);
        menu_->setPosition(startPosition());
        addChild(menu_.get());
    }
    setTouchEnabled(true);
    return true;
}

// Puts the strip's left end at x 0, or its top end at the window's top edge. With a half length of
// 600 in a window 768 wide, the menu starts at x 600 and its far end position is 768 - 600 = 168.
eng::Vec2 ZorScroll::startPosition() const {
    if (isHorizontal()) return {halfLength_, origin_.y};
    return {origin_.x, winSize().height - halfLength_};
}

eng::Vec2 ZorScroll::farEndPosition() const {
    if (isHorizontal()) return {winSize().width - halfLength_, origin_.y};
    return {origin_.x, halfLength_};
}

void ZorScroll::moveToNextPage() {
    if (isHorizontal() || isVertical()) springTo(farEndPosition(), kPageDuration);
}

void ZorScroll::moveToPreviousPage() {
    if (isHorizontal() || isVertical()) springTo(startPosition(), kPageDuration);
}

void ZorScroll::resetPosition() {
    if (isHorizontal() || isVertical()) springTo(startPosition(), kResetDuration);
}

void ZorScroll::springTo(eng::Vec2 target, float duration) {
    moveMenu(ZorEaseBounce::applyEaseBounce(ZorMoveTo::applyMove(duration, target.x, target.y)));
}

void ZorScroll::moveMenu(eng::FiniteTimeAction* move) {
    // The old move is stopped before the new one runs, because both carry the same tag. Going by
    // tag leaves other actions on the menu running.
    menu_->stopActionByTag(kMenuMoveTag);
    move->setTag(kMenuMoveTag);
    menu_->runAction(move);
}

void ZorScroll::applyHidden(bool hidden) { menu_->setVisible(!hidden); }

void ZorScroll::touchOff(bool off) {
    menu_->setTouchEnabled(!off);
    touchOff_ = off;
}

void ZorScroll::offScrolling(bool off) { scrollingOff_ = off; }

void ZorScroll::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kScrollTouchPriority, false);
}

// Drags pass half an item as halfWidth and releases a whole one, so a fling may end further out:
// with the origin at 500 and items 100 across, 400..600 instead of 450..550.
bool ZorScroll::insideBand(eng::Vec2 p, float halfWidth) {
    const float centre = isHorizontal() ? origin_.y : origin_.x;
    const float across = isHorizontal() ? p.y : p.x;
    bandLower_ = centre - halfWidth;
    bandUpper_ = centre + halfWidth;
    return bandLower_ < across && across < bandUpper_;
}

bool ZorScroll::touchBegan(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    touchInBand_ = (isHorizontal() || isVertical()) && insideBand(p, itemAcross() / 2);
    lastTouch_ = p;
    return true;
}

void ZorScroll::touchMoved(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    if (touchOff_ || !touchInBand_ || scrollingOff_) return;
    // Last minus new, so the sign is opposite to the finger's motion. It is recorded before the
    // band test, so a step that leaves the band still counts for a fling, while lastTouch_ keeps
    // the last point inside.
    lastDelta_ = lastTouch_ - p;
    if (!insideBand(p, itemAcross() / 2)) return;
    dragBy(p - lastTouch_);
    lastTouch_ = p;
}

void ZorScroll::dragBy(eng::Vec2 step) {
    if (isHorizontal())
        menu_->setPositionX(menu_->getPositionX() + step.x);
    else
        menu_->setPositionY(menu_->getPositionY() + step.y);
}

void ZorScroll::touchEnded(eng::Touch* touch) {
    if (!scrollingOff_) settle(touch->getLocation());
    // touchBegan does not reset the step, so without this a plain tap after a quick drag could
    // fling the strip again.
    lastDelta_ = eng::Vec2();
    touchInBand_ = false;
}

void ZorScroll::settle(eng::Vec2 release) {
    if (isHorizontal())
        settleHorizontal(release);
    else if (isVertical())
        settleVertical(release);
}

void ZorScroll::settleHorizontal(eng::Vec2 release) {
    const eng::Vec2 at = menu_->getPosition();
    if (at.x > halfLength_) {
        moveToPreviousPage();
    } else if (at.x < winSize().width - halfLength_) {
        moveToNextPage();
    } else if (insideBand(release, itemHeight_) && isFling(lastDelta_.x)) {
        // Subtracting the reversed step carries on in the finger's direction: a last step of 30 to
        // the right is stored as -30, so from 300 the target is 300 + 90 = 390.
        const float x = at.x - kFlingFactor * lastDelta_.x;
        moveMenu(ZorEaseBackOut::applyAction(ZorMoveTo::applyMove(kFlingDuration, x, at.y)));
    }
}

void ZorScroll::settleVertical(eng::Vec2 release) {
    const eng::Vec2 at = menu_->getPosition();
    // The ends are swapped against the horizontal case, because the strip starts at the top and y
    // grows towards the far end: with a half length of 600 in a window 1024 high, it rests between
    // 424 and 600.
    if (at.y > halfLength_) {
        moveToNextPage();
    } else if (at.y < winSize().height - halfLength_) {
        moveToPreviousPage();
    } else if (insideBand(release, itemWidth_) && isFling(lastDelta_.y)) {
        const float y = at.y - kFlingFactor * lastDelta_.y;
        moveMenu(ZorEaseBackOut::applyAction(ZorMoveTo::applyMove(kFlingDuration, at.x, y)));
    }
}
