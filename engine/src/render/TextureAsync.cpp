// Texture pictures decoded by the decode pool; the upload stays on the thread
// that draws.
#include "eng/DecodePool.h"
#include "eng/DrawnParts.h"
#include "eng/Texture.h"

namespace eng {

namespace {
// Pictures whose drawn part is at most this share of them are trimmed.
constexpr float kTrimShare = 0.75f;
}  // namespace

Texture* Texture::createFromFileAsync(const std::string& resolvedPath) {
    int w = 0, h = 0;
    if (!readPngSize(resolvedPath, w, h) || !sizeIsSane(w, h)) return nullptr;
    auto* tex = new Texture();
    tex->source_ = Source::File;
    tex->path_ = resolvedPath;
    tex->width_ = w;
    tex->height_ = h;
    tex->decoding_ = DecodePool::instance().submit(resolvedPath);
    tex->autorelease();
    return tex;
}

bool Texture::reloadInBackground() {
    int w = 0, h = 0;
    if (source_ != Source::File || !readPngSize(path_, w, h) || !sizeIsSane(w, h)) return false;
    cancelDecode();
    releaseGL();
    width_ = w;
    height_ = h;
    trimmed_ = false;
    opaque_ = false;
    opaqueBoxes_.clear();
    decoding_ = DecodePool::instance().submit(path_);
    return true;
}

void Texture::finishDecode() {
    std::shared_ptr<PictureDecode> job = std::move(decoding_);
    decoding_.reset();
    if (!job) return;
    DecodePool::instance().finish(job);
    if (!job->ok()) return;  // logged; a living picture stays, a new one draws nothing
    releaseGL();
    width_ = job->width();
    height_ = job->height();
    keepDrawnParts(job->drawnParts());
    pending_ = job->takePixels();
    upload();
}

void Texture::keepDrawnParts(const DrawnParts& drawn) {
    trimmed_ = drawn.area() <= kTrimShare * float(width_) * float(height_);
    opaque_ = drawn.opaque;
    opaqueBoxes_ = drawn.opaqueBoxes;
    drawnParts_ = trimmed_ ? std::make_unique<DrawnParts>(drawn) : nullptr;
}

const DrawnParts* Texture::drawnParts() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    return trimmed_ ? drawnParts_.get() : nullptr;
}

bool Texture::opaque() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    return opaque_;
}

const std::vector<Rect>& Texture::opaqueBoxes() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    return opaqueBoxes_;
}

void Texture::cancelDecode() {
    if (!decoding_) return;
    DecodePool::instance().cancel(decoding_);
    decoding_.reset();
}

}  // namespace eng
