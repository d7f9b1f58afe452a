/*
 * Reads picture files into memory under a size cap and checks PNG headers against size limits,
 * without decoding pixels. Both steps return false on failure and put a short reason in why. The
 * side limit is process-wide state, held in an atomic so that one thread may set it while another
 * checks a header. A header is judged by the limit in force at the time of the call, so a lower
 * limit has to be set beforehand.
 */
#include "eng/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace eng {

namespace {

constexpr int kDefaultMaxTextureSide = 16384;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kPngHeaderEnd = 8 + 8 + 13;  // signature, IHDR length and type, IHDR data

std::atomic<int> g_maxTextureSide{kDefaultMaxTextureSide};

// Each byte is widened before the shift, since a promoted int could overflow at 24 bits. Bytes 00
// 00 04 00 give 1024.
uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Loops because read may return fewer bytes than asked for. If 100 bytes were expected and the
// file ends after 60, bytes is cut to 60 and the call still succeeds.
bool readAll(int fd, size_t size, std::vector<uint8_t>& bytes, std::string& why) {
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(fd, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::string("cannot read it (") + std::strerror(errno) + ")";
            return false;
        }
        if (got == 0) break;  // shrank while read
        done += size_t(got);
    }
    bytes.resize(done);
    return true;
}

}  // namespace

// Zero and negative sides are ignored, so the limit stays positive; 20000 is stored as 16384.
void setMaxTextureSide(int side) {
    if (side > 0) g_maxTextureSide = side < kDefaultMaxTextureSide ? side : kDefaultMaxTextureSide;
}

int maxTextureSide() { return g_maxTextureSide; }

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool readRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& why) {
    bytes.clear();
    // Non-blocking, so that opening a pipe returns at once; fstat then refuses it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        why = errno == ENOENT ? "file not found" : std::string("cannot open it (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) {
        why = "file is larger than " + std::to_string(maxBytes >> 20) + " MiB";
        return false;
    }
    return readAll(file.get(), size_t(info.st_size), bytes, why);
}

bool checkPngHeader(const uint8_t* data, size_t size, std::string& why) {
    if (!data || size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) {
        why = "not a PNG picture";
        return false;
    }
    // Offset 12 lies past the signature and the chunk length. The 29 bytes required here also
    // cover the width at 16 and the height at 20.
    if (size < kPngHeaderEnd || std::memcmp(data + 12, "IHDR", 4) != 0) {
        why = "PNG header is cut short";
        return false;
    }
    const uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
    const auto side = uint32_t(maxTextureSide());
    if (w == 0 || h == 0 || w > side || h > side || (long long)w * (long long)h > kMaxPicturePixels) {
        why = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit (" +
              std::to_string(side) + " a side, " + std::to_string(kMaxPicturePixels) + " pixels)";
        return false;
    }
    return true;
}

}  // namespace eng
