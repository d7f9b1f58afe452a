// Pictures decoded off the main thread by a few workers. Only decoding runs
// there: the GL upload stays with whoever waits for the result.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "eng/DrawnParts.h"

namespace eng {

// One queued decode. Pixels are premultiplied RGBA8, rows bottom-up (as a
// texture stores them). Asset notes made while decoding are kept for wait().
class PictureDecode {
public:
    explicit PictureDecode(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool done() const;
    // Blocks until decoded, then replays its "Cannot load" notes on this thread (once).
    void wait();
    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint8_t> takePixels() { return std::move(pixels_); }
    // Where the picture is drawn and whether it is wholly opaque.
    const DrawnParts& drawnParts() const { return drawn_; }

private:
    friend class DecodePool;
    void run();

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool notesReplayed_ = false;
    bool ok_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    DrawnParts drawn_;
    std::vector<std::pair<std::string, std::string>> notes_;
};

class DecodePool {
public:
    static DecodePool& instance();
    ~DecodePool();

    // Queues the file; with no workers it is decoded before this returns.
    std::shared_ptr<PictureDecode> submit(const std::string& resolvedPath);
    // Waits for the job; one still queued is taken off the queue and decoded here.
    void finish(const std::shared_ptr<PictureDecode>& job);
    // Drops the job if no worker has started it.
    void cancel(const std::shared_ptr<PictureDecode>& job);
    int workers() const { return int(threads_.size()); }
    // Decodes queued or running now.
    size_t busy() const;
    // Blocks until nothing is queued or running.
    void waitIdle();

private:
    DecodePool();
    void work();
    bool takeQueued(const std::shared_ptr<PictureDecode>& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<PictureDecode>> queue_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Width and height from a PNG's header, without decoding it. False when the
// file cannot be read or does not start like a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace eng
