/*
 * Turns one line of text into a recipe name and a map of settings, then answers typed questions
 * about that map. parse must run first, as it fills the two members that the getters read. Values
 * are kept as plain text and converted on each call, so a malformed number or colour is not
 * reported by parse. The list getters build on one another: item and point split through list, and
 * colorItem goes through item.
 */
#include "Settings.h"

#include <cctype>
#include <cstdlib>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one word or one "quoted value" starting at `at`; moves `at` past it.
bool readValue(const std::string& text, size_t& at, std::string& value) {
    value.clear();
    // A quote counts only as the first character of a value; later ones are kept as ordinary text.
    // If the closing quote is missing, `at` stays where it was.
    if (at < text.size() && text[at] == '"') {
        size_t end = text.find('"', at + 1);
        if (end == std::string::npos) return false;
        value = text.substr(at + 1, end - at - 1);
        at = end + 1;
        return true;
    }
    while (at < text.size() && !isBlank(text[at])) value += text[at++];
    return true;
}

}  // namespace

std::string Settings::parse(const std::string& text) {
    // Clearing first lets one object be parsed again. After an error, the recipe name and the
    // settings read so far remain.
    recipe_.clear();
    values_.clear();
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    while (at < text.size() && !isBlank(text[at])) recipe_ += text[at++];
    if (recipe_.empty()) return "no recipe";
    while (at < text.size()) {
        while (at < text.size() && isBlank(text[at])) ++at;
        if (at >= text.size()) break;
        size_t eq = text.find('=', at);
        size_t blank = text.find_first_of(" \t", at);
        // A blank before the next '=' means the current word has none of its own: in "big size=3"
        // the '=' found belongs to "size".
        if (eq == std::string::npos || (blank != std::string::npos && blank < eq))
            return "setting without '=' near \"" + text.substr(at, 20) + "\"";
        std::string key = text.substr(at, eq - at);
        if (key.empty()) return "setting without a name";
        at = eq + 1;
        std::string value;
        if (!readValue(text, at, value)) return "unclosed quote in setting '" + key + "'";
        if (at < text.size() && !isBlank(text[at])) return "text right after the quote of '" + key + "'";
        if (values_.count(key)) return "setting '" + key + "' given twice";
        values_[key] = value;
    }
    return "";
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

double Settings::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // strtod gives 0, not the fallback, for text that doesn't start with a number, and ignores
    // what follows one: "12px" is 12.
    return std::strtod(it->second.c_str(), nullptr);
}

Rgba Settings::color(const std::string& key, const Rgba& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return Rgba::parse(it->second).value_or(fallback);
}

std::vector<std::string> Settings::list(const std::string& key) const {
    std::vector<std::string> items;
    auto it = values_.find(key);
    if (it == values_.end()) return items;
    std::string current;
    for (char c : it->second) {
        if (c == ',') {
            items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last entry has no comma after it. A key with an empty value therefore gives one empty
    // entry, and "a,b," gives three.
    items.push_back(current);
    return items;
}

std::string Settings::item(const std::string& key, int index, const std::string& fallback) const {
    std::vector<std::string> items = list(key);
    if (items.empty()) return fallback;
    int n = int(items.size());
    // Adding n handles negative indexes, whose remainder is negative in C++: with 3 entries, -1
    // becomes 2 and 4 becomes 1.
    return items[((index % n) + n) % n];
}

Rgba Settings::colorItem(const std::string& key, int index, const Rgba& fallback) const {
    return Rgba::parse(item(key, index)).value_or(fallback);
}

std::optional<std::pair<double, double>> Settings::point(const std::string& key) const {
    std::vector<std::string> items = list(key);
    if (items.size() != 2) return std::nullopt;
    return std::make_pair(std::strtod(items[0].c_str(), nullptr), std::strtod(items[1].c_str(), nullptr));
}
