// Where asset files live, and the tally of files that could not be opened.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

// Default root: env HANDCLINIC_ASSETS, else the build's asset folder, else "assets".
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();

// Absolute names are kept as they are; others are joined to the root. Case-sensitive.
std::string resolveAssetPath(const std::string& name);

// Logs one line "Cannot load '<name>': <why>", counts it and remembers the name.
void noteMissingAsset(const std::string& name, const char* why);
int missingAssetCount();
const std::vector<std::string>& missingAssets();
void resetMissingAssets();

// While set (per thread), noteMissingAsset only collects (name, why) into the
// list, for another thread to note later; null notes directly again.
void deferMissingAssetNotes(std::vector<std::pair<std::string, std::string>>* into);

}  // namespace eng
