// The stickers of one decoration scene: pictures the child puts on the page
// and then drags, mirrors and pinches. The tattoos of the nail decoration and
// the clip art of the drawing page share this model; StickerRules holds what
// differs. The scene's touch handlers call in with the first touch of their set.
//
// A sticker is a plain sprite, a child of the host layer, tagged kFirstTag + k
// for the k-th one added. Tags are never reused and stickers are never removed
// one by one.
#pragma once

#include <string>

#include "eng/Node.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"

struct StickerRules {
    float addScale;           // times sx and sy
    int addZ;                 // z when added
    bool raisesSelected;      // on each move every sticker goes to z 9, the selected one to 10
    float dragFloorY;         // design y; the drag follows the finger only above it
    bool xFollowsBelowFloor;  // below the floor x still follows the finger
    bool dragsWithTwoTouches;
    float pinchMinDistance;   // a finger distance at most this gives the fixed factor
    float pinchFixedFactor;
    float pinchLeast;         // a pinch holds the scale between these, times s
    float pinchMost;
    bool recentres;           // keeps the sticker between the fingers after a pinch
};

class Sticker {
public:
    static constexpr int kFirstTag = 999999;
    static const StickerRules kTattoo;
    static const StickerRules kClipArt;

    explicit Sticker(const StickerRules& rules) : rules(rules) {}

    void setHost(eng::Node* layer) { host = layer; }

    // Adds the next sticker at a point (points) and returns it.
    eng::Sprite* add(const std::string& file, eng::Vec2 at);

    // Touch began: the newest sticker whose box holds the point is selected.
    void select(eng::Vec2 point);
    // A touch set of exactly two touches turns pinching on.
    void noteTouchCount(const eng::TouchSet& touches);
    // Touch moved, with a sticker selected: raise, pinch or drag and mirror.
    void moveSelected(const eng::TouchSet& touches, eng::Vec2 point);
    // Touch ended: nothing selected, one finger.
    void release();

    // The scale a pinch by factor f gives a sticker of x scale current.
    float pinchedScale(float current, float f) const;
    float pinchFactor(float currentDistance, float previousDistance) const;

    int count() const { return stickerCount; }
    int selected() const { return selectedSticker; }
    int mode() const { return touchMode; }
    eng::Sprite* sticker(int k) const;  // null past the count
    eng::Sprite* selectedSprite() const;

private:
    float meanScale() const;
    void raise(eng::Sprite* chosen);
    void pinch(eng::Sprite* sprite, const eng::Touch* first, const eng::Touch* second);
    void drag(eng::Sprite* sprite, const eng::Touch* touch);

    const StickerRules& rules;
    eng::Node* host = nullptr;
    int stickerCount = 0;
    int selectedSticker = 0;
    int touchMode = 1;
};
