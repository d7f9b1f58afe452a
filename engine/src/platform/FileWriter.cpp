/*
 * Replaces a file's contents in one step, so that a reader sees either the old contents or the
 * new. The data goes to a temporary file beside the target, is flushed to disk, and is then
 * renamed over it. The first failure sets the reason, removes the temporary file and leaves the
 * target as it was.
 */
#include "eng/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool writeAll(int fd, const uint8_t* data, size_t size, std::string& why) {
    size_t done = 0;
    while (done < size) {
        // write() may take only part of the data, so the loop goes on from done; an interrupted
        // call is simply repeated.
        ssize_t wrote = ::write(fd, data + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (wrote == 0) errno = ENOSPC;
            why = failure("cannot write it");
            return false;
        }
        done += size_t(wrote);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no failure.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "saves/a.dat" gives "saves", "/a.dat" gives "/", and "a.dat" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFileContents(const std::string& path, const uint8_t* data, size_t size, std::string& why) {
    if (path.empty()) {
        why = "no file name given";
        return false;
    }
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = failure("cannot create it");
        return false;
    }
    bool ok = writeAll(fd, data, size, why);
    // The flush has to come before the rename, or a crash could leave the new name on incomplete
    // data.
    if (ok && ::fsync(fd) != 0) {
        why = failure("cannot flush it to disk");
        ok = false;
    }
    // close() runs whatever happened before, but its error is reported only if nothing failed
    // earlier.
    if (::close(fd) != 0 && ok) {
        why = failure("cannot close it");
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        why = failure("cannot move it into place");
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace eng
