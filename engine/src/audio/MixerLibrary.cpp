/*
 * Opens SDL_mixer at run time and fills a table of its functions, which mixer() hands out complete
 * or not at all.
 */
#include "MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace eng {

namespace {

#ifdef __ANDROID__
constexpr const char* kMixerFile = "libSDL2_mixer.so";
#else
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";
#endif

struct Loaded {
    Mixer functions;
    bool ok = false;
    std::string why;
};

Loaded load() {
    Loaded loaded;
    void* library = openSharedLibrary(kMixerFile, loaded.why);  // kept open for the whole run
    if (!library) return loaded;
// Each name is looked up as the header declares it; the first one missing returns from load() with
// ok still false and the reason in why.
#define ENG_MIXER_LOOKUP(name)                                                                  \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(                                \
        sharedLibraryFunction(library, kMixerFile, #name, loaded.why));                         \
    if (!loaded.functions.name) return loaded;
    ENG_MIXER_FUNCTIONS(ENG_MIXER_LOOKUP)
#undef ENG_MIXER_LOOKUP
    loaded.ok = true;
    return loaded;
}

}  // namespace

const Mixer* mixer(std::string* why) {
    // Loaded once, with concurrent first callers waiting; a failure is remembered, not retried.
    static const Loaded loaded = load();
    if (!loaded.ok && why) *why = loaded.why;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace eng
