// Every recipe of every kind, behind one door: checking a manifest row and making a file.
#pragma once

#include <cstdint>
#include <string>

#include "Manifest.h"
#include "OutputFile.h"

// "" when the row names a known recipe with settings it understands and well-formed colours.
std::string checkRow(const Row& row);
// Rows that depend on other rows: a particle file's texture must be a picture of the pack.
// Returns "" or "<path>:<line>: what is wrong".
std::string checkPack(const Manifest& manifest, const std::string& path);

// What the file is made from: when this changes, the file is made again.
std::uint64_t recipeKey(const Job& job);

// Makes the file into `out`'s temporary path, and a sound's copy into `copy`'s when given;
// returns "" or the error.
std::string makeFile(const Job& job, OutputFile& out, OutputFile* copy = nullptr);
