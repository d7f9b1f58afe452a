/*
 * Makes textures from files, raw pixels or nothing, and brings them back when the GL context is
 * replaced. Pixels wait in pending_, bottom row first, until upload() can hand them to GL; without
 * a ready renderer they stay there and glName() tries again. source_ records where pixels come
 * from, which decides how reload() gets them back. A GL name counts only together with the context
 * generation it was made in, so code that needs the name goes through glName(), which first
 * settles a lost context, a running decode or a waiting upload.
 */
#include "eng/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "eng/AssetPaths.h"
#include "eng/AtlasIndex.h"
#include "eng/DrawnParts.h"
#include "eng/Image.h"
#include "eng/Log.h"
#include "eng/PictureFile.h"
#include "eng/Renderer.h"

namespace eng {

namespace {

// Caps one picture at 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr int kMaxTextureSide = 16384;

// Scales colour by alpha and leaves alpha alone. Adding 127 rounds to nearest: 201 at alpha 128
// gives 25855 / 255 = 101, where plain division would give 100.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
    }
}

// Bytes uploaded in the current context; a new context starts from nothing.
size_t& uploadedTotal() {
    static size_t bytes = 0;
    static unsigned generation = 0;
    if (generation != Renderer::instance().contextGeneration()) {
        generation = Renderer::instance().contextGeneration();
        bytes = 0;
    }
    return bytes;
}

// Decodes a picture file to RGBA8 with its rows bottom-up, the way a texture
// stores them; false and why when it cannot be had. Only regular files are
// opened and the header is checked before any pixel is allocated. At most the
// file, the decoder's surface and the result are held at once.
bool decodePicture(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h, std::string& why) {
    SDL_Surface* loaded = nullptr;
    {
        // The file's bytes live only in this block, so they are freed before the conversion below
        // allocates a second surface.
        std::vector<uint8_t> bytes;
        if (!readRegularFile(path, kMaxPictureFileBytes, bytes, why)) return false;
        if (!checkPngHeader(bytes.data(), bytes.size(), why)) return false;
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The 1 makes SDL_image close the memory stream, whether or not the decode succeeds.
        loaded = memory ? IMG_LoadTyped_RW(memory, 1, "PNG") : nullptr;
    }
    if (!loaded) {
        why = std::string("not a readable picture (") + IMG_GetError() + ")";
        return false;
    }
    SDL_Surface* converted = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The first surface goes even if the conversion failed; from here on converted is the only
        // one to free.
        SDL_FreeSurface(loaded);
    }
    if (!converted) {
        why = std::string("cannot convert its pixels (") + SDL_GetError() + ")";
        return false;
    }
    w = converted->w;
    h = converted->h;
    if (!Texture::sizeIsSane(w, h)) {
        SDL_FreeSurface(converted);
        why = "picture size is out of range";
        return false;
    }
    rgba.resize(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(converted);
    for (int y = 0; y < h; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the result is packed.
        // With three rows, source row 0 lands in row 2.
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + size_t(y) * size_t(converted->pitch);
        std::memcpy(&rgba[size_t(h - 1 - y) * size_t(w) * 4], row, size_t(w) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

bool Texture::sizeIsSane(int w, int h) { return w > 0 && h > 0 && w <= kMaxTextureSide && h <= kMaxTextureSide; }

// Checks nothing: the caller must pass a buffer of w * h * 4 bytes and sides above zero.
std::vector<uint8_t> Texture::flipRows(const uint8_t* rgba, int w, int h) {
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    size_t rowBytes = size_t(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&out[size_t(h - 1 - y) * rowBytes], rgba + size_t(y) * rowBytes, rowBytes);
    return out;
}

bool Texture::decodeForUpload(const std::string& resolvedPath, std::vector<uint8_t>& pixels, int& w, int& h) {
    std::string why;
    if (decodeForUpload(resolvedPath, pixels, w, h, why)) return true;
    noteMissingAsset(resolvedPath, why.c_str());
    return false;
}

bool Texture::decodeForUpload(const std::string& resolvedPath, std::vector<uint8_t>& pixels, int& w, int& h,
                              std::string& why) {
    if (!decodePicture(resolvedPath, pixels, w, h, why)) return false;
    premultiply(pixels);
    return true;
}

Texture* Texture::createFromFile(const std::string& resolvedPath) {
    std::string why;
    Texture* tex = tryCreateFromFile(resolvedPath, why);
    if (!tex) noteMissingAsset(resolvedPath, why.c_str());
    return tex;
}

// Decodes on the calling thread and reports failure only through why, so a caller can try another
// file before logging. It records no drawn boxes, so a sprite draws such a texture as one quad.
Texture* Texture::tryCreateFromFile(const std::string& resolvedPath, std::string& why) {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!decodeForUpload(resolvedPath, pixels, w, h, why)) return nullptr;
    auto* tex = new Texture();
    tex->source_ = Source::File;
    tex->path_ = resolvedPath;
    tex->width_ = w;
    tex->height_ = h;
    tex->pending_ = std::move(pixels);
    tex->upload();
    tex->autorelease();
    return tex;
}

Texture* Texture::createFromPixels(const uint8_t* rgbaTopDown, int w, int h, bool premultiplied) {
    if (!rgbaTopDown || !sizeIsSane(w, h)) {
        log("Texture: cannot make a %dx%d texture from pixels", w, h);
        return nullptr;
    }
    auto* tex = new Texture();
    tex->source_ = Source::Pixels;
    tex->width_ = w;
    tex->height_ = h;
    tex->premultiplied_ = premultiplied;
    // Kept for the texture's life, because there is no file to reload these pixels from after the
    // context is lost.
    tex->keptPixels_ = flipRows(rgbaTopDown, w, h);
    tex->opaque_ = true;
    // Looks at alpha bytes only and stops at the first that is not 255. A picture that is only
    // partly opaque gets no opaque box at all.
    for (size_t i = 3; i < tex->keptPixels_.size() && tex->opaque_; i += 4) tex->opaque_ = tex->keptPixels_[i] == 255;
    if (tex->opaque_) tex->opaqueBoxes_ = {Rect(0, 0, float(w), float(h))};
    // A copy, since upload() empties pending_ while keptPixels_ has to survive.
    tex->pending_ = tex->keptPixels_;
    tex->upload();
    tex->autorelease();
    return tex;
}

// The image's pixels are taken to be premultiplied already; straight ones would be drawn too
// bright at their soft edges.
Texture* Texture::createFromImage(const Image* image) {
    if (!image) {
        log("Texture: cannot make a texture from a null image");
        return nullptr;
    }
    return createFromPixels(image->pixels().data(), image->width(), image->height(), true);
}

Texture* Texture::createEmpty(int w, int h) {
    if (!Texture::sizeIsSane(w, h)) {
        log("Texture: cannot make an empty %dx%d texture", w, h);
        return nullptr;
    }
    auto* tex = new Texture();
    tex->source_ = Source::Blank;
    tex->width_ = w;
    tex->height_ = h;
    tex->pending_.assign(tex->bytes(), 0);
    tex->upload();
    tex->autorelease();
    return tex;
}

Texture* Texture::emptyTexture() {
    static Texture* empty = new Texture();  // kept for the whole run
    return empty;
}

Texture::~Texture() {
    // Takes this texture off the waiting list, which holds plain pointers that uploadDecoded()
    // will follow.
    cancelDecode();
    releaseGL();
}

bool Texture::isCurrent() const {
    return name_ != 0 && generation_ == Renderer::instance().contextGeneration() && Renderer::instance().ready();
}

size_t Texture::uploadedBytes() { return uploadedTotal(); }

// A name from an earlier context is only forgotten, since the same number may belong to another
// texture by now. The min keeps the unsigned total from wrapping below zero.
void Texture::releaseGL() {
    if (isCurrent()) {
        glDeleteTextures(1, &name_);
        uploadedTotal() -= std::min(uploadedTotal(), bytes());
    }
    name_ = 0;
}

unsigned Texture::glName() const {
    // A name from an earlier context is rebuilt from the file or kept pixels.
    if (name_ != 0 && !decoding_ && !isCurrent() && Renderer::instance().ready()) const_cast<Texture*>(this)->reload();
    // The order matters: a reload may only have started a background decode, which is finished
    // here, and an upload that could not happen then is tried last.
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    if (!pending_.empty()) upload();
    return name_;
}

// Returns false and keeps the pixels when the renderer is not ready. Non-empty pending_ thus means
// an upload is still owed.
bool Texture::upload() const {
    if (pending_.empty() || !Renderer::instance().ready()) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending_.data());
    // The renderer's idea of the bound texture is now stale.
    Renderer::instance().invalidateStateCache();
    name_ = name;
    generation_ = Renderer::instance().contextGeneration();
    uploadedTotal() += bytes();
    pending_.clear();
    // clear() alone would keep the picture's memory allocated next to the copy GL now has.
    pending_.shrink_to_fit();
    return true;
}

// False means the file could not be decoded here: a living picture is then kept, and a lost one
// becomes clear pixels at its old size. True may also mean that a background decode has only been
// started.
bool Texture::reload() {
    if (width_ == 0 || height_ == 0) return true;  // the empty texture has nothing to reload
    std::vector<uint8_t> pixels;
    bool ok = true;
    switch (source_) {
        case Source::File: {
            // A picture of a lost context comes back from the pool when it is next drawn.
            if (!isCurrent() && reloadInBackground()) return true;
            // A decode still running would otherwise finish later and overwrite the pixels read
            // here.
            cancelDecode();
            int w = 0, h = 0;
            if (decodeForUpload(path_, pixels, w, h)) {
                width_ = w;
                height_ = h;
                // The file may have changed: what was clear in it may be drawn now.
                if (drawnParts_) keepDrawnParts(findDrawnParts(pixels, w, h, picturesOnPage(path_)));
            } else {
                ok = false;  // keep the old picture if it still lives
                if (isCurrent()) return false;
                pixels.assign(bytes(), 0);
            }
            break;
        }
        case Source::Pixels: pixels = keptPixels_; break;
        case Source::Blank: pixels.assign(bytes(), 0); break;
    }
    // upload() writes a new name over name_, so the old texture has to be deleted first.
    releaseGL();
    pending_ = std::move(pixels);
    upload();
    return ok;
}

// Gives the rows bottom-up, or nothing when there is no GL texture to read.
std::vector<uint8_t> Texture::readPixels() const {
    std::vector<uint8_t> pixels;
    unsigned name = glName();
    if (name == 0 || !Renderer::instance().ready()) return pixels;
    Renderer::instance().flush();
    // Sized only after glName(), which may finish a decode that changes the picture's size.
    pixels.resize(bytes());
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Renderer::instance().invalidateStateCache();
    return pixels;
}

}  // namespace eng
