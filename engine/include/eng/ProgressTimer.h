// Shows part of a sprite by a percentage from 0 to 100.
//
// Radial: a sector about the midpoint, growing clockwise from 12 o'clock
// (anticlockwise when reversed). Bar: a rectangle that grows out of the
// midpoint along the axes whose change rate is 1 (a rate of 0 keeps the whole
// extent on that axis): midpoint (0, y) grows from the left edge, (1, y) from
// the right edge, 0.5 from the middle. A reversed bar grows from the mirrored
// midpoint (1 - x, 1 - y).
//
// The sprite is not a child: the timer draws its texture, rect (only the part
// its texture holds, for a picture on an atlas page), colour, opacity and blend
// itself and takes its content size from it. The timer's
// own colour and opacity setters forward to the sprite.
#pragma once

#include <vector>

#include "eng/Node.h"
#include "eng/Sprite.h"

namespace eng {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
public:
    // Autoreleased; a null sprite gives a timer that draws nothing.
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    virtual void setPercentage(float percentage);  // clamped to 0..100
    float getPercentage() const { return percentage_; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    bool isReverseProgress() const { return reverse_; }
    void setMidpoint(Vec2 midpoint);  // each coordinate clamped to 0..1
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);  // each coordinate clamped to 0..1
    Vec2 getBarChangeRate() const { return barChangeRate_; }

    void setColor(Color3B color) override;
    void setOpacity(uint8_t opacity) override;

    // The shown part as a convex polygon in the sprite's unit square (0..1
    // each way, origin bottom-left), drawn as a fan from its first point.
    std::vector<Vec2> shownOutline() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string pictureFile() const override { return sprite_ ? sprite_->pictureFile() : std::string(); }

protected:
    ProgressTimer() = default;

private:
    std::vector<Vec2> barOutline() const;
    std::vector<Vec2> radialOutline() const;

    Ref<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace eng
