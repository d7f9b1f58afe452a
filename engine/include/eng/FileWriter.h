// Replaces a file whole or not at all: the bytes go to path + ".tmp", every
// write is checked, the file is flushed and synced to disk, and only then
// renamed over path. On any failure the temporary file is removed and the old
// file, if any, is left as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// False and why ("cannot write it: No space left on device", ...) on failure.
bool replaceFileContents(const std::string& path, const uint8_t* data, size_t size, std::string& why);

}  // namespace eng
