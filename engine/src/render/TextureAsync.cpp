// Texture pictures decoded by the decode pool; the upload stays on the thread
// that draws.
#include <algorithm>

#include "eng/DecodePool.h"
#include "eng/DrawnParts.h"
#include "eng/Texture.h"

namespace eng {

namespace {
// Textures waiting for the pool, in the order they were asked for. Kept for
// the whole run: cached textures are freed after static objects are.
std::vector<Texture*>& pendingTextures() {
    static auto* textures = new std::vector<Texture*>();
    return *textures;
}
}  // namespace

void Texture::startDecode(const std::string& path) {
    // A texture already waiting is not listed twice when a new job replaces its old one.
    if (!decoding_) pendingTextures().push_back(this);
    decoding_ = DecodePool::instance().submit(path);
}

void Texture::endDecode() {
    if (!decoding_) return;
    decoding_.reset();
    auto& pending = pendingTextures();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

size_t Texture::decodesPending() { return pendingTextures().size(); }

size_t Texture::uploadDecoded() {
    // Collected first, because finishDecode() erases from the list and would upset a loop still
    // walking it.
    std::vector<Texture*> done;
    for (Texture* tex : pendingTextures())
        if (tex->decoding_->done()) done.push_back(tex);
    for (Texture* tex : done) tex->finishDecode();
    return pendingTextures().size();
}

Texture* Texture::createFromFileAsync(const std::string& resolvedPath) {
    int w = 0, h = 0;
    // Only the size is read now, so width and height can be used before any pixel is decoded. Null
    // leaves the caller free to decode at once instead.
    if (!readPngSize(resolvedPath, w, h) || !sizeIsSane(w, h)) return nullptr;
    auto* tex = new Texture();
    tex->source_ = Source::File;
    tex->path_ = resolvedPath;
    tex->width_ = w;
    tex->height_ = h;
    tex->startDecode(resolvedPath);
    tex->autorelease();
    return tex;
}

// False leaves the texture untouched, and reload() then decodes on its own thread.
bool Texture::reloadInBackground() {
    int w = 0, h = 0;
    if (source_ != Source::File || !readPngSize(path_, w, h) || !sizeIsSane(w, h)) return false;
    cancelDecode();
    releaseGL();
    width_ = w;
    height_ = h;
    // What was known about the old picture's pixels may not fit the new one; finishDecode() fills
    // it in again.
    opaque_ = false;
    opaqueBoxes_.clear();
    drawnParts_.reset();
    startDecode(path_);
    return true;
}

void Texture::finishDecode() {
    // Holds the job, as endDecode() drops the texture's own pointer to it before the results are
    // taken.
    std::shared_ptr<PictureDecode> job = decoding_;
    endDecode();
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

// opaqueBoxes_ serves only textures without a DrawnParts record, so it is emptied once there is
// one.
void Texture::keepDrawnParts(const DrawnParts& drawn) {
    opaque_ = drawn.opaque;
    opaqueBoxes_.clear();
    drawnParts_ = std::make_unique<DrawnParts>(drawn);
}

const DrawnParts* Texture::drawnParts() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    // An opaque texture has no clear pixels to skip, so callers get null and draw it whole.
    return opaque_ ? nullptr : drawnParts_.get();
}

bool Texture::opaque() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    return opaque_;
}

const std::vector<Rect>& Texture::opaqueBoxes() const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    return drawnParts_ ? drawnParts_->opaqueBoxes : opaqueBoxes_;
}

// Without a record, boxes that touch the area are returned whole, not cut to it.
std::vector<Rect> Texture::opaqueBoxesIn(const Rect& area) const {
    if (decoding_) const_cast<Texture*>(this)->finishDecode();
    if (drawnParts_) return drawnParts_->opaqueIn(area);
    std::vector<Rect> found;
    for (const Rect& box : opaqueBoxes_)
        if (box.overlap(area).size.width > 0) found.push_back(box);
    return found;
}

void Texture::cancelDecode() {
    if (!decoding_) return;
    // Must come before endDecode(), which clears the pointer passed here.
    DecodePool::instance().cancel(decoding_);
    endDecode();
}

}  // namespace eng
