// A one-axis strip of tappable items the player drags with a finger. The
// items sit in a ZorScrollingMenu, a child of the strip; at its ends the strip
// springs back, and a quick release flings it further.
//
// The strip takes every touch (priority -150, before its menu) without
// swallowing it. A drag scrolls only when it began inside the band of the
// items across the strip; every release checks the ends, wherever it was.
// A new move of the menu replaces one still running, so two never add up.
// Positions are in points; the strip holds at most 200 items.
//
// A direction other than horizontal or vertical builds the menu but never
// places nor adds it: such a strip shows nothing and does not move.
#pragma once

#include "ZorScrollingMenu.h"
#include "eng/Action.h"
#include "eng/Array.h"
#include "eng/Layer.h"

// An int underneath, so that any other value is a valid (unknown) direction.
enum SlideDirection : int { SlideDirectionVertical = 0, SlideDirectionHorizontal = 1 };

constexpr int kScrollTouchPriority = -150;
constexpr int kScrollMaxItems = 200;

class ZorScroll : public eng::Layer {
public:
    ZorScroll() = default;
    ~ZorScroll() override;

    // items: menu items. position: for a horizontal strip its y is the
    // strip's height on screen, for a vertical strip its x. Autoreleased;
    // null if the layer cannot initialise.
    static ZorScroll* create(const eng::Array* items, int padding, eng::Vec2 position, SlideDirection direction);
    bool init(const eng::Array* items, int padding, eng::Vec2 position, SlideDirection direction);

    // Springs to the far end (0.1 s, plain bounce).
    void moveToNextPage();
    // Springs back to the start (0.1 s, plain bounce).
    void moveToPreviousPage();
    // Back to the start in 0.001 s.
    void resetPosition();
    // Hides or shows the menu; the strip layer stays visible.
    void applyHidden(bool hidden);
    // Switches the menu's touches off or on; while off, drags do not scroll.
    void touchOff(bool off);
    // While set, releases do nothing but clear the drag.
    void offScrolling(bool off);
    int fetchCount() const { return int(itemCount_); }
    ZorScrollingMenu* fetchMenu() const { return menu_.get(); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;


private:
    bool isHorizontal() const { return direction_ == SlideDirectionHorizontal; }
    bool isVertical() const { return direction_ == SlideDirectionVertical; }
    // Sets the band to the origin's cross coordinate -/+ halfWidth and tells
    // whether p lies strictly inside it.
    bool insideBand(eng::Vec2 p, float halfWidth);
    float itemAcross() const { return isHorizontal() ? itemHeight_ : itemWidth_; }
    void dragBy(eng::Vec2 step);
    void settle(eng::Vec2 release);
    void settleHorizontal(eng::Vec2 release);
    void settleVertical(eng::Vec2 release);
    eng::Vec2 startPosition() const;
    eng::Vec2 farEndPosition() const;
    // Replaces the menu's running move: two moves never add up.
    void moveMenu(eng::FiniteTimeAction* move);
    void springTo(eng::Vec2 target, float duration);

    // Retained: a menu that is never added would otherwise go with the pool.
    eng::Ref<ZorScrollingMenu> menu_;
    SlideDirection direction_ = SlideDirectionVertical;
    eng::Vec2 origin_;
    float padding_ = 0;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float itemCount_ = 0;
    float halfLength_ = 0;
    float bandLower_ = 0;
    float bandUpper_ = 0;
    eng::Vec2 lastTouch_;
    eng::Vec2 lastDelta_;
    bool touchOff_ = false;
    bool touchInBand_ = false;
    bool scrollingOff_ = false;
};
