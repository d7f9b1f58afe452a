// The key=value settings that follow a recipe name in a manifest row.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"

class Settings {
public:
    // Splits "name key=value key="two words" ..." into the recipe name and its settings.
    // Returns an error message, or an empty string when the text is well formed.
    std::string parse(const std::string& text);

    const std::string& recipe() const { return recipe_; }
    const std::map<std::string, std::string>& all() const { return values_; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    Rgba color(const std::string& key, const Rgba& fallback) const;
    // Comma-separated lists; item picks entry `index` (counted from 0, wrapping around).
    std::vector<std::string> list(const std::string& key) const;
    std::string item(const std::string& key, int index, const std::string& fallback = "") const;
    Rgba colorItem(const std::string& key, int index, const Rgba& fallback) const;
    // "x,y"
    std::optional<std::pair<double, double>> point(const std::string& key) const;

private:
    std::string recipe_;
    std::map<std::string, std::string> values_;
};
