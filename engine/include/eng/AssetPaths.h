// Where asset files live, and the tally of files that could not be opened.
//
// The asset folders are layers: a name is looked up in each root in turn, so
// an art folder laid over the generated pack replaces it file by file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

// Default roots: env HANDCLINIC_ASSETS over the build's asset folder, else the
// build's asset folder, else "assets".
void setAssetRoots(std::vector<std::string> dirs);  // first is searched first
const std::vector<std::string>& assetRoots();
void setAssetRoot(const std::string& dir);  // one root only
const std::string& assetRoot();             // the top root
// The pack this build generated (the bottom layer by default).
std::string packAssetRoot();

// Absolute names are kept as they are; others are joined to the first root
// that has the file, or to the top root when none has it. Case-sensitive.
std::string resolveAssetPath(const std::string& name);
// The name's path in one asset folder, whether or not the file is there.
std::string assetPathIn(const std::string& root, const std::string& name);
// Every root's file of that name that exists, top first; the top root's path
// alone when none has it. Absolute names give themselves.
std::vector<std::string> assetCandidates(const std::string& name);

// Logs one line "Cannot load '<name>': <why>", counts it and remembers the name.
void noteMissingAsset(const std::string& name, const char* why);
int missingAssetCount();
const std::vector<std::string>& missingAssets();
void resetMissingAssets();

// While set (per thread), noteMissingAsset only collects (name, why) into the
// list, for another thread to note later; null notes directly again.
void deferMissingAssetNotes(std::vector<std::pair<std::string, std::string>>* into);

}  // namespace eng
