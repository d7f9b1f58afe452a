// A textured rectangle. A picture that cannot be loaded gives a sprite on the
// empty texture (0 x 0): it draws nothing and is never hit, and the cache has
// logged the file and counted it as missing.
#pragma once

#include <string>

#include "eng/Node.h"
#include "eng/SpriteFrame.h"
#include "eng/Texture.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);  // file name relative to the assets, or an absolute path
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rectInPixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);  // null on a miss
    Sprite();
    bool initWithTexture(Texture* texture, Rect rectInPixels);

    // Replaces only the texture: rect, content size and the rest stay; the
    // blend factors go back to the texture's default.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Texture, rect and content size of the frame.
    void setDisplayFrame(SpriteFrame* frame);
    void setTextureRect(Rect rectInPixels);
    Rect getTextureRect() const { return rect_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string pictureFile() const override { return file_; }
    void setPictureFile(const std::string& file) { file_ = file; }

private:
    static BlendFunc defaultBlendFor(const Texture* texture);
    // One quad of the part of the texture (pixels from its top-left) within the rect.
    void drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& part, Color4B tint) const;

    Ref<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    std::string file_;
};

}  // namespace eng
