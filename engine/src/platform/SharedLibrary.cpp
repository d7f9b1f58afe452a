/*
 * Wraps dlopen and dlsym so that a failure gives null and a readable reason.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

void* openSharedLibrary(const char* file, std::string& why) {
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        why = std::string("cannot load ") + file + " (" + (error ? error : "unknown error") + ")";
    }
    return library;
}

void* sharedLibraryFunction(void* library, const char* file, const char* name, std::string& why) {
    void* function = dlsym(library, name);
    if (!function) why = std::string(file) + " has no " + name;
    return function;
}

}  // namespace eng
