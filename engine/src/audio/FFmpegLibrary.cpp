/*
 * Opens the four FFmpeg libraries at run time and fills a table of function pointers that callers
 * reach through ffmpeg(). The table is usable only as a whole: one missing library or function
 * makes ffmpeg() return null. The background thread merely makes the first ffmpeg() call early.
 */
#include "FFmpegLibrary.h"

#include <thread>

#include "platform/SharedLibrary.h"

namespace eng {

namespace {

#define ENG_STRINGIFY_VALUE(x) #x
// The extra step lets a macro argument expand to its value before # quotes it; a major of 59 would
// give "libavutil.so.59".
#define ENG_STRINGIFY(x) ENG_STRINGIFY_VALUE(x)

// The file of each library, of the major version the game was built against.
#ifdef __ANDROID__
#define ENG_FFMPEG_FILE(library, major) "lib" #library ".so"
#else
#define ENG_FFMPEG_FILE(library, major) "lib" #library ".so." ENG_STRINGIFY(major)
#endif

struct Library {
    const char* file;
    void* handle = nullptr;
};

struct Loaded {
    FFmpeg functions;
    bool ok = false;
    std::string why;
};

Loaded load() {
    Loaded loaded;
    Library avutil{ENG_FFMPEG_FILE(avutil, LIBAVUTIL_VERSION_MAJOR)};
    Library avcodec{ENG_FFMPEG_FILE(avcodec, LIBAVCODEC_VERSION_MAJOR)};
    Library avformat{ENG_FFMPEG_FILE(avformat, LIBAVFORMAT_VERSION_MAJOR)};
    Library swresample{ENG_FFMPEG_FILE(swresample, LIBSWRESAMPLE_VERSION_MAJOR)};
    for (Library* library : {&avutil, &avcodec, &avformat, &swresample}) {
        library->handle = openSharedLibrary(library->file, loaded.why);
        if (!library->handle) return loaded;
    }
// The pointer type comes from FFmpeg's own header, so it matches the declaration. The return
// inside the macro leaves load() at the first missing name, with ok still false.
#define ENG_FFMPEG_LOOKUP(library, name)                                                       \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(                               \
        sharedLibraryFunction(library.handle, library.file, #name, loaded.why));               \
    if (!loaded.functions.name) return loaded;
    ENG_FFMPEG_FUNCTIONS(ENG_FFMPEG_LOOKUP)
#undef ENG_FFMPEG_LOOKUP
    loaded.ok = true;
    return loaded;
}

}  // namespace

const FFmpeg* ffmpeg(std::string* why) {
    // Runs load() once; a caller arriving meanwhile waits here for the result. A failure is kept
    // too, so later calls do not try again.
    static const Loaded loaded = load();
    if (!loaded.ok && why) *why = loaded.why;
    return loaded.ok ? &loaded.functions : nullptr;
}

namespace {
// Never destroyed: a process may end while it still loads.
std::thread*& loader() {
    static std::thread* thread = nullptr;
    return thread;
}
}  // namespace

void loadFFmpegInBackground() {
    if (!loader()) loader() = new std::thread([] { ffmpeg(); });
}

void finishLoadingFFmpeg() {
    // After the join the thread is no longer joinable, so a second call does nothing.
    if (loader() && loader()->joinable()) loader()->join();
}

}  // namespace eng
