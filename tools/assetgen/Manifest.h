// The asset manifest: one row per file name or %d pattern, expanded into one job per file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Settings.h"

enum class Kind { Picture, Voice, Effect, Music, Particle, Saved };

struct Row {
    int line = 0;
    Kind kind = Kind::Picture;
    std::string pattern;                     // the name, with %d where a number goes
    std::vector<std::vector<int>> numbers;   // the values of each %d, in order
    int width = 0, height = 0;               // pictures only, in points
    std::string recipeText;                  // the recipe column as written
    Settings settings;
};

struct Job {
    const Row* row = nullptr;
    std::string name;
    std::vector<int> numbers;  // the values put in for the %d, in order
};

class Manifest {
public:
    // Checks a row beyond its syntax (known recipe, known settings); returns "" when fine.
    using RowCheck = std::function<std::string(const Row&)>;

    // Reads and checks every row; on the first bad one returns false and sets
    // `error` to "<path>:<line>: <what is wrong>".
    bool load(const std::string& path, const RowCheck& check, std::string& error);

    const std::vector<Row>& rows() const { return rows_; }
    // Every file of every row except the ones the game writes itself.
    std::vector<Job> jobs() const;

private:
    bool parseRow(const std::string& text, int line, Row& row, std::string& error) const;

    std::vector<Row> rows_;
};

std::string expandName(const std::string& pattern, const std::vector<int>& numbers);
const char* kindName(Kind kind);
