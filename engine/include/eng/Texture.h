// A counted GL texture holding premultiplied RGBA8.
//
// Rows are stored the GL way: row 0 (v = 0) is the bottom of the picture and
// v = 1 its top, for file textures and render targets alike. Pixel inputs
// (files, createFromPixels, Image) are top-down and flipped on upload.
//
// Without a GL context the pixels wait and are uploaded on the first glName().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/Object.h"
#include "eng/Types.h"

namespace eng {

class Image;
class PictureDecode;
struct DrawnParts;

class Texture : public Object {
public:
    // Any PNG (8/16 bit, grey, palette, RGB, RGBA, interlaced) within the
    // limits of PictureFile.h, premultiplied on load; only regular files.
    // Autoreleased; null after noteMissingAsset() when unreadable.
    static Texture* createFromFile(const std::string& resolvedPath);
    // The same picture decoded by the decode pool: its size comes from the
    // header now, its pixels are waited for on the first glName(). Null when
    // the header cannot be read (createFromFile then tells why).
    static Texture* createFromFileAsync(const std::string& resolvedPath);
    // What createFromFile does before the upload, safe on any thread:
    // premultiplied RGBA8, rows bottom-up. False after noteMissingAsset.
    static bool decodeForUpload(const std::string& resolvedPath, std::vector<uint8_t>& pixels, int& w, int& h);
    // The same without the log line: false and why when unreadable.
    static bool decodeForUpload(const std::string& resolvedPath, std::vector<uint8_t>& pixels, int& w, int& h,
                                std::string& why);
    // The same without the log line: null and why when unreadable.
    static Texture* tryCreateFromFile(const std::string& resolvedPath, std::string& why);
    // Autoreleased; pixels are used as given (premultiplied tells which they
    // are) and a copy is kept for reload().
    static Texture* createFromPixels(const uint8_t* rgbaTopDown, int w, int h, bool premultiplied);
    static Texture* createFromImage(const Image* image);
    // Autoreleased; transparent, for render targets.
    static Texture* createEmpty(int w, int h);
    // Shared 0x0 texture that draws nothing; never freed.
    static Texture* emptyTexture();

    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); }
    unsigned glName() const;  // 0 for the empty texture
    bool premultipliedAlpha() const { return premultiplied_; }
    const std::string& path() const { return path_; }
    size_t bytes() const { return size_t(width_) * size_t(height_) * 4; }
    // Sides from 1 to the largest texture the engine makes.
    static bool sizeIsSane(int w, int h);
    // Bytes of every texture living in the current GL context.
    static size_t uploadedBytes();

    // Recreates the GL object from the file or the kept pixels; render
    // target textures come back transparent. False (logged) on failure.
    bool reload();
    // Whether the GL object belongs to the current context.
    bool isCurrent() const;
    // For a picture from the pool that is not wholly opaque: the boxes of it
    // that are drawn (none when it is wholly clear), so sprites can leave the
    // rest out. Waits for the pixels; null for others.
    const DrawnParts* drawnParts() const;
    // Whether every pixel is wholly opaque; known for pictures from the pool
    // (waits for the pixels) and from pixels, false for others.
    bool opaque() const;
    // Boxes of it (pixels from the top-left) where every pixel is wholly opaque,
    // known as opaque() is; none for others.
    const std::vector<Rect>& opaqueBoxes() const;
    // Those overlapping the area (pixels from the top-left), looked up cheaply on a page.
    std::vector<Rect> opaqueBoxesIn(const Rect& area) const;
    // Whether the pixels are still being decoded off the main thread.
    bool decoding() const { return decoding_ != nullptr; }
    // Pictures from the pool whose pixels are not uploaded yet.
    static size_t decodesPending();
    // Uploads every pending picture the pool has finished; returns how many
    // are still being decoded. Main thread only, like every upload.
    static size_t uploadDecoded();
    // RGBA8, rows bottom-up as stored; empty without a context.
    std::vector<uint8_t> readPixels() const;

private:
    enum class Source { File, Pixels, Blank };
    Texture() = default;
    static std::vector<uint8_t> flipRows(const uint8_t* rgba, int w, int h);
    void releaseGL();
    bool upload() const;
    // Waits for the pool's pixels and uploads them; keeps a living picture on failure.
    void finishDecode();
    // Starts decoding the file again in the pool; false when its header cannot be read.
    bool reloadInBackground();
    void cancelDecode();
    // Keeps where the picture is drawn and opaque.
    void keepDrawnParts(const DrawnParts& drawn);
    void startDecode(const std::string& path);
    void endDecode();

    Source source_ = Source::Blank;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    std::string path_;
    std::vector<uint8_t> keptPixels_;  // bottom-up, for Source::Pixels
    mutable std::vector<uint8_t> pending_;  // bottom-up, waiting for a context
    mutable unsigned name_ = 0;
    mutable unsigned generation_ = 0;
    std::shared_ptr<PictureDecode> decoding_;
    bool opaque_ = false;
    std::unique_ptr<DrawnParts> drawnParts_;
    std::vector<Rect> opaqueBoxes_;  // of a picture made from pixels
};

}  // namespace eng
