// Where the desktop program finds the generated asset pack and its icon:
// --assets, else HANDCLINIC_ASSETS, else beside the program itself, installed
// (<bindir>/../share/handclinic/assets) or in the build tree (<bindir>/assets).
#pragma once

#include <string>
#include <vector>

struct PackSearch {
    std::string dir;                 // the pack found; empty when none is usable
    std::vector<std::string> tried;  // the folders looked at, in order
    std::string under;               // the generated pack beside the program, laid under a named
                                     // folder so that what the art lacks or breaks comes from it
};

// optionDir: --assets ("" when not given); envDir: HANDCLINIC_ASSETS (may be
// null); programDir: the folder the program runs from.
PackSearch findAssetPack(const std::string& optionDir, const char* envDir, const std::string& programDir);

// A usable pack is a folder with at least one entry in it.
bool isUsablePack(const std::string& dir);

// One line for the terminal: the folders tried and how to point at another.
std::string noPackMessage(const PackSearch& search);

// The window icon beside the program (installed or in the build tree); "" if none.
std::string findWindowIcon(const std::string& programDir);
