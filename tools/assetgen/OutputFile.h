// One output of the pack: written under a temporary name, renamed into place when complete.
#pragma once

#include <string>
#include <vector>

class OutputFile {
public:
    // `tempDir` must be on the same file system as `finalPath`.
    OutputFile(const std::string& finalPath, const std::string& tempDir, const std::string& extension);
    ~OutputFile();  // removes the temporary file unless it was committed

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write; keeps the final extension so that tools pick the right format.
    const std::string& tempPath() const { return temp_; }
    // A second scratch file (for an intermediate WAV, say), also removed at the end.
    std::string scratchPath(const std::string& extension);
    // Moves the temporary file into place; returns "" or what went wrong.
    std::string commit();

private:
    std::string final_;
    std::string temp_;
    std::string scratchStem_;
    std::vector<std::string> scratch_;
    bool committed_ = false;
};
