/*
 * Decodes pictures on worker threads, each as a PictureDecode job that holds its own results.
 * submit() queues a job, a worker takes it in work(), and finish() waits for it or, if it is still
 * queued, decodes it on the calling thread. The pool's mutex guards the queue, the running count
 * and the stop flag, while each job's mutex guards its results; no decoding happens under either.
 * With no workers, submit() decodes before it returns.
 */
#include "eng/DecodePool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "eng/AssetPaths.h"
#include "eng/AtlasIndex.h"
#include "eng/Platform.h"
#include "eng/Texture.h"

namespace eng {

namespace {

constexpr unsigned kMaxWorkers = 8;

// Leaves one core for the other threads: 4 cores give 3 workers, 16 give 8. A single core, or an
// unknown count (0), gives none.
unsigned workerCount() {
    unsigned cores = std::thread::hardware_concurrency();
    return std::min(kMaxWorkers, cores > 1 ? cores - 1 : 0u);
}

uint32_t bigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

bool readPngSize(const std::string& path, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24];
    // Never blocks: a pipe or a device named like a picture is no picture.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const ssize_t got = regular ? ::read(fd, head, sizeof head) : -1;
    ::close(fd);
    // A file shorter than these 24 bytes is refused here, before its size fields are read.
    if (got != ssize_t(sizeof head) || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool PictureDecode::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

void PictureDecode::run() {
    std::vector<std::pair<std::string, std::string>> notes;
    // Notes made while decoding are gathered here, and wait() passes them on from the waiting
    // thread. The redirect must end before `notes` is moved or goes out of scope.
    deferMissingAssetNotes(&notes);
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    bool ok = Texture::decodeForUpload(path_, pixels, w, h);
    deferMissingAssetNotes(nullptr);
    DrawnParts drawn;
    // For a picture that is no atlas page the list is empty, and the whole picture is looked at as
    // one piece.
    if (ok) drawn = findDrawnParts(pixels, w, h, picturesOnPage(path_));
    // Taken only now, so done() never blocks for the length of a decode. All results and done_
    // change under this one lock, so whoever sees done_ sees them complete.
    std::lock_guard<std::mutex> lock(mutex_);
    drawn_ = std::move(drawn);
    ok_ = ok;
    width_ = w;
    height_ = h;
    pixels_ = std::move(pixels);
    notes_ = std::move(notes);
    done_ = true;
    finished_.notify_all();
}

void PictureDecode::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    // Several threads may wait on one job; the flag, set under the lock, lets just the first
    // replay the notes.
    if (notesReplayed_) return;
    notesReplayed_ = true;
    auto notes = std::move(notes_);
    lock.unlock();
    for (const auto& [name, why] : notes) noteMissingAsset(name, why.c_str());
}

DecodePool& DecodePool::instance() {
    static DecodePool pool;
    return pool;
}

DecodePool::DecodePool() {
    // A picture's pixels are mapped and given back whole when freed, so no worker's
    // arena keeps the memory of the largest pages it decoded.
    mapLargeBuffersApart();
    // Loads the PNG decoder here, once, before any worker may use it.
    IMG_Init(IMG_INIT_PNG);
    for (unsigned i = 0; i < workerCount(); ++i) threads_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Jobs still queued are dropped undecoded; those already running end before the joins
        // below return.
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<PictureDecode> DecodePool::submit(const std::string& resolvedPath) {
    auto job = std::make_shared<PictureDecode>(resolvedPath);
    if (threads_.empty()) {
        job->run();
        return job;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

// Removal under the lock gives a job to one thread only: either this caller gets true, or a worker
// has it already.
bool DecodePool::takeQueued(const std::shared_ptr<PictureDecode>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(queue_.begin(), queue_.end(), job);
    if (it == queue_.end()) return false;
    queue_.erase(it);
    return true;
}

void DecodePool::finish(const std::shared_ptr<PictureDecode>& job) {
    if (!job) return;
    // If a worker took the job first, this is skipped and wait() blocks until that worker is done.
    if (takeQueued(job)) job->run();
    job->wait();
}

// A job removed here never becomes done, so nobody may wait on it afterwards. One already running
// carries on to its end.
void DecodePool::cancel(const std::shared_ptr<PictureDecode>& job) {
    if (job) takeQueued(job);
}

size_t DecodePool::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + running_;
}

void DecodePool::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void DecodePool::work() {
    for (;;) {
        std::shared_ptr<PictureDecode> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Raised under the same lock as the pop, so busy() and waitIdle() never find the job
            // in neither count.
            ++running_;
        }
        job->run();
        std::lock_guard<std::mutex> lock(mutex_);
        if (--running_ == 0 && queue_.empty()) idle_.notify_all();
    }
    SDL_TLSCleanup();  // the decoder's error text lives in this thread's storage
}

}  // namespace eng
