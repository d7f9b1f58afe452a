/*
 * Turns the manifest's text into checked rows and expands each row into the files it stands for.
 * load() goes line by line: parseRow() splits and checks the columns, the caller's check judges
 * the rest, and a final pass expands the rows to find names made twice. jobs() expands the same
 * rows with the same helper, so both see the same names. The jobs it returns point into rows_, so
 * they are good only while the Manifest lives and load() is not called again.
 */
#include "Manifest.h"

#include <fstream>
#include <map>
#include <set>

namespace {

// The '\r' matters for manifests saved with Windows line ends, because std::getline takes off only
// the '\n'. Text of blanks alone gives "".
std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// n separators give n + 1 parts, empty ones included, so "a||b" yields "a", "", "b" and an empty
// text yields one empty part. parseRow() relies on this when it counts columns.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(trim(current));
    return parts;
}

struct KindInfo {
    const char* word;
    Kind kind;
    std::vector<std::string> extensions;
};

const std::vector<KindInfo>& kinds() {
    static const std::vector<KindInfo> table = {
        {"picture", Kind::Picture, {".png"}},
        {"voice", Kind::Voice, {".m4a", ".mp3"}},
        {"effect", Kind::Effect, {".m4a", ".mp3"}},
        {"music", Kind::Music, {".m4a", ".mp3"}},
        {"particle", Kind::Particle, {".plist"}},
        {"saved", Kind::Saved, {".png"}},
    };
    return table;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Takes plain digits only: a sign, a blank or an empty text fails. At most six digits keep the
// value at 999999 or below, so the sum cannot overflow an int. On failure `value` may hold a
// partial result.
bool parseInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "5,7-17" -> 5 7 8 ... 17
bool parseRange(const std::string& text, std::vector<int>& values) {
    // In "5,7-17" the "5" has no dash and gives first = last = 5, and "7-17" gives eleven values,
    // twelve in all. Repeats are let through here; load() catches them as a file name made twice.
    for (const std::string& item : split(text, ',')) {
        size_t dash = item.find('-');
        int first = 0, last = 0;
        if (dash == std::string::npos) {
            if (!parseInt(item, first)) return false;
            last = first;
        } else if (!parseInt(trim(item.substr(0, dash)), first) || !parseInt(trim(item.substr(dash + 1)), last)) {
            return false;
        }
        if (last < first) return false;
        for (int v = first; v <= last; ++v) values.push_back(v);
    }
    return !values.empty();
}

int countPlaceholders(const std::string& pattern) {
    int count = 0;
    for (size_t at = pattern.find("%d"); at != std::string::npos; at = pattern.find("%d", at + 2)) ++count;
    return count;
}

// Fills the placeholders one after another by recursion, the last one changing fastest:
// "a%d_%d.png" with 1-2/3-4 gives a1_3, a1_4, a2_3, a2_4. A row without numbers reaches the end at
// once and gives one job. `chosen` must come in empty and is empty again afterwards.
void expandInto(const Row& row, size_t group, std::vector<int>& chosen, std::vector<Job>& jobs) {
    if (group == row.numbers.size()) {
        jobs.push_back({&row, expandName(row.pattern, chosen), chosen});
        return;
    }
    for (int value : row.numbers[group]) {
        chosen.push_back(value);
        expandInto(row, group + 1, chosen, jobs);
        chosen.pop_back();
    }
}

}  // namespace

// A %d beyond the last number stays in the name as written. Numbers go in without leading zeros.
std::string expandName(const std::string& pattern, const std::vector<int>& numbers) {
    std::string name;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0 && next < numbers.size()) {
            name += std::to_string(numbers[next++]);
            ++i;
        } else {
            name += pattern[i];
        }
    }
    return name;
}

const char* kindName(Kind kind) {
    for (const KindInfo& info : kinds())
        if (info.kind == kind) return info.word;
    return "?";
}

bool Manifest::parseRow(const std::string& text, int line, Row& row, std::string& error) const {
    std::vector<std::string> columns = split(text, '|');
    if (columns.size() != 5) {
        error = "expected 5 columns (kind | name | numbers | size | recipe), found " + std::to_string(columns.size());
        return false;
    }
    row.line = line;
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kinds())
        if (columns[0] == k.word) info = &k;
    if (!info) {
        error = "unknown kind '" + columns[0] + "'";
        return false;
    }
    row.kind = info->kind;
    row.pattern = columns[1];
    bool extensionOk = false;
    for (const std::string& ext : info->extensions) extensionOk = extensionOk || endsWith(row.pattern, ext);
    if (row.pattern.empty() || !extensionOk) {
        error = "name '" + row.pattern + "' does not end as a " + columns[0] + " file should";
        return false;
    }
    // With the %d taken out, a '%' that remains belongs to something else, as in "a%s.png".
    std::string withoutPlaceholders = row.pattern;
    for (size_t at = withoutPlaceholders.find("%d"); at != std::string::npos; at = withoutPlaceholders.find("%d"))
        withoutPlaceholders.erase(at, 2);
    if (withoutPlaceholders.find('%') != std::string::npos || row.pattern.find('/') != std::string::npos) {
        error = "name '" + row.pattern + "' may hold only %d placeholders and no '/'";
        return false;
    }
    int placeholders = countPlaceholders(row.pattern);
    if (columns[2] == "-") {
        if (placeholders != 0) {
            error = "name has " + std::to_string(placeholders) + " %d but no numbers are given";
            return false;
        }
    } else {
        std::vector<std::string> groups = split(columns[2], '/');
        // split() returns at least one group, so a name without %d must have "-" in this column.
        if (int(groups.size()) != placeholders) {
            error = "name has " + std::to_string(placeholders) + " %d but " + std::to_string(groups.size()) +
                    " number ranges are given";
            return false;
        }
        for (const std::string& group : groups) {
            std::vector<int> values;
            if (!parseRange(group, values)) {
                error = "bad number range '" + group + "'";
                return false;
            }
            row.numbers.push_back(values);
        }
    }
    if (row.kind == Kind::Picture) {
        // Nothing is trimmed around the 'x': "200x100" passes, but "200 x 100" fails in parseInt()
        // because of the blanks.
        size_t x = columns[3].find('x');
        if (x == std::string::npos || !parseInt(columns[3].substr(0, x), row.width) ||
            !parseInt(columns[3].substr(x + 1), row.height) || row.width < 1 || row.height < 1 ||
            row.width > 4096 || row.height > 4096) {
            error = "bad size '" + columns[3] + "' (want WxH, 1 to 4096 points each)";
            return false;
        }
    } else if (columns[3] != "-") {
        error = "only pictures have a size; write '-'";
        return false;
    }
    row.recipeText = columns[4];
    // Saved rows leave `settings` unparsed, and load() does not run the caller's check on them.
    if (row.kind == Kind::Saved) {
        if (row.recipeText != "-") {
            error = "a file the game saves itself has no recipe; write '-'";
            return false;
        }
        return true;
    }
    std::string settingsError = row.settings.parse(row.recipeText);
    if (!settingsError.empty()) {
        error = settingsError;
        return false;
    }
    return true;
}

bool Manifest::load(const std::string& path, const RowCheck& check, std::string& error) {
    rows_.clear();
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::string body = trim(text);
        // '#' starts a comment only as the first character of a line, so a colour such as
        // "#rrggbbaa" in the recipe column is kept.
        if (body.empty() || body[0] == '#') continue;
        Row row;
        std::string why;
        // The order matters: check() sees only rows that parsed, and a message from parseRow() is
        // not overwritten.
        if (!parseRow(body, line, row, why) || (row.kind != Kind::Saved && !(why = check(row)).empty())) {
            error = path + ":" + std::to_string(line) + ": " + why;
            return false;
        }
        rows_.push_back(std::move(row));
    }
    std::map<std::string, int> seen;
    // Runs once all rows are stored, Saved ones included, so a made file cannot take the name of
    // one the game writes.
    for (const Row& row : rows_) {
        std::vector<Job> files;
        std::vector<int> chosen;
        expandInto(row, 0, chosen, files);
        for (const Job& file : files) {
            auto [it, fresh] = seen.emplace(file.name, row.line);
            if (!fresh) {
                error = path + ":" + std::to_string(row.line) + ": '" + file.name + "' is already made by line " +
                        std::to_string(it->second);
                return false;
            }
        }
    }
    return true;
}

std::vector<Job> Manifest::jobs() const {
    std::vector<Job> all;
    for (const Row& row : rows_) {
        if (row.kind == Kind::Saved) continue;
        std::vector<int> chosen;
        expandInto(row, 0, chosen, all);
    }
    return all;
}
