/*
 * Gives each output a unique temporary path and moves the finished file to its final name in one
 * rename, so a half-written file does not appear there.
 */
#include "OutputFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The process id and the atomic counter keep names apart between processes and threads that share
// the directory.
std::string uniqueStem(const std::string& tempDir) {
    static std::atomic<unsigned> counter{0};
    return tempDir + "/" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

OutputFile::OutputFile(const std::string& finalPath, const std::string& tempDir, const std::string& extension)
    : final_(finalPath), temp_(uniqueStem(tempDir) + extension), scratchStem_(uniqueStem(tempDir)) {}

OutputFile::~OutputFile() {
    if (!committed_) std::remove(temp_.c_str());
    for (const std::string& path : scratch_) std::remove(path.c_str());
}

std::string OutputFile::scratchPath(const std::string& extension) {
    scratch_.push_back(scratchStem_ + "-" + std::to_string(scratch_.size()) + extension);
    return scratch_.back();
}

std::string OutputFile::commit() {
    if (std::rename(temp_.c_str(), final_.c_str()) != 0)
        return "cannot move the new file into place: " + std::string(std::strerror(errno));
    // After a failed rename this stays false, so the destructor removes the temporary file.
    committed_ = true;
    return "";
}
