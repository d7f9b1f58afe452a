// The desktop program's command line.
#pragma once

#include <string>

struct HostOptions {
    std::string assetDir;    // --assets DIR (else HANDCLINIC_ASSETS, else the pack beside the program)
    long frames = -1;        // --frames N: quit after N frames; -1 runs until the app ends
    std::string screenshot;  // --screenshot FILE: save the last frame as a PNG
    bool fullscreen = false; // --fullscreen / --windowed (the last one given wins)
    bool verbose = false;    // --verbose: debug lines on the terminal too
};

enum class ParseOutcome {
    Run,    // start the game with the options
    Done,   // --help or --version was printed: exit 0
    Error,  // a usage line is on stderr: exit 2
};

ParseOutcome parseHostOptions(int argc, char** argv, HostOptions& options);
