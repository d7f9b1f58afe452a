// Libraries opened while the game runs instead of linked, so that loading them
// and what they bring does not pass before main, ahead of the first frame.
#pragma once

#include <string>

namespace eng {

// Opens the library for the whole run; null, with why, when it cannot be had.
void* openSharedLibrary(const char* file, std::string& why);
// The function of that name in a library opened so; null, with why, when it has none.
void* sharedLibraryFunction(void* library, const char* file, const char* name, std::string& why);

}  // namespace eng
