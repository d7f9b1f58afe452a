/*
 * Reads the command line from left to right into a HostOptions and tells the caller whether to
 * start, stop quietly or stop with an error. Help and version go to stdout, complaints to stderr.
 * The first --help, --version or mistake ends the reading, so what follows it isn't looked at.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef HC_VERSION
// Has to be a string literal, as it is joined to the program's name at compile time.
#define HC_VERSION "0"
#endif

namespace {

const char kUsage[] =
    "usage: handclinic [--assets DIR] [--frames N] [--screenshot FILE.png] [--fullscreen | --windowed]"
    " [--verbose] [--help] [--version]\n";

const char kHelp[] =
    "Hand Clinic: a children's game of treating a patient's hand.\n"
    "\n"
    "  --assets DIR         use the asset pack in DIR (also: HANDCLINIC_ASSETS=DIR)\n"
    "  --fullscreen         start on the whole screen (F11 switches while playing)\n"
    "  --windowed           start in a window (the default)\n"
    "  --frames N           quit after N frames\n"
    "  --screenshot F.png   save the last frame as a PNG when the game ends\n"
    "  --verbose            show the game's debug lines (also: HANDCLINIC_VERBOSE=1)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "The mouse or a touch screen is the finger; Escape is Back.\n";

bool is(const char* arg, const char* name) { return std::strcmp(arg, name) == 0; }

}  // namespace

// Options already read stay in `options` even when the outcome isn't Run. A repeated option
// overwrites the earlier one.
ParseOutcome parseHostOptions(int argc, char** argv, HostOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the final
        // else, hence "incomplete" in that message.
        const bool hasValue = i + 1 < argc;
        if (is(arg, "--help")) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return ParseOutcome::Done;
        } else if (is(arg, "--version")) {
            std::puts("handclinic " HC_VERSION);
            return ParseOutcome::Done;
        } else if (is(arg, "--assets") && hasValue) {
            // The ++i steps over the value, so it isn't read as an option in the next round.
            options.assetDir = argv[++i];
        } else if (is(arg, "--frames") && hasValue) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character that isn't part of a number, so "12x" leaves
            // `end` on the x and is refused. Negative counts are refused too, which keeps -1 free
            // to mean no limit.
            if (*end != '\0' || options.frames < 0) {
                std::fputs(kUsage, stderr);
                return ParseOutcome::Error;
            }
        } else if (is(arg, "--screenshot") && hasValue) {
            options.screenshot = argv[++i];
        } else if (is(arg, "--fullscreen")) {
            options.fullscreen = true;
        } else if (is(arg, "--windowed")) {
            options.fullscreen = false;
        } else if (is(arg, "--verbose")) {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "handclinic: unknown or incomplete option '%s'\n%s", arg, kUsage);
            return ParseOutcome::Error;
        }
    }
    return ParseOutcome::Run;
}
