// A textured rectangle. A picture that cannot be loaded gives a sprite on the
// empty texture (0 x 0): it draws nothing and is never hit, and the cache has
// logged the file and counted it as missing. A picture from a file is framed on
// its atlas page when it has one (TextureCache::pictureFrame).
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
    // Shows another picture file inside the same rectangle and content size (the
    // texture and where the rectangle lies on it change, the blend goes back to
    // the default); one that cannot be loaded leaves the sprite on the empty texture.
    void setPicture(const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    // Texture, rect and content size of the frame.
    void setDisplayFrame(SpriteFrame* frame);
    void setTextureRect(Rect rectInPixels);
    Rect getTextureRect() const { return rect_; }
    // The part of the rect the texture holds (the whole rect unless on an atlas page).
    Rect storedRect() const { return stored_; }
    // What is shown now, as a frame (autoreleased).
    SpriteFrame* displayFrame() const;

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

    void showFrame(SpriteFrame* frame);
    // The part (texture pixels from the top-left) of the rect, or of a picture that is not
    // wholly opaque only its drawn boxes within it.
    void drawDrawnParts(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& part, Color4B tint) const;
    // One quad of the part (texture pixels from the top-left) of the rect; no texture draws white.
    void drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, Texture* tex, const Rect& part,
                  Color4B tint) const;

    Ref<Texture> texture_;
    Rect rect_;
    Rect stored_;  // the part of rect_ the texture holds; the rest is clear
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    std::string file_;
};

}  // namespace eng
