// Every picture, sound and particle file the game's sources name must be made by the asset
// pack: the names in assets/manifest are checked against the string literals of Classes/ and
// jni/, and, when the pack has been built, against the files in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- the manifest

struct PackFile {
    // The finished file name: the numbers are already filled in, so "%d" from the manifest's name
    // column does not appear here.
    std::string name;
    std::string kind;
    // Both stay 0 for the other kinds, whose size column must be "-".
    int width = 0, height = 0;  // pictures only
    std::string recipe;
    // Counted from 1. Files expanded from one row share the same line.
    int line = 0;
};

// Files and errors can both be filled: a faulty row adds an error and no file, while a repeated
// name drops just that name and keeps the rest of its row.
struct Manifest {
    std::vector<PackFile> files;
    std::vector<std::string> errors;  // "line N: what is wrong"

    // The pointer leads into files, so it holds only while that vector lives and is not changed.
    // The search is linear and gives null for an unknown name.
    const PackFile* find(const std::string& name) const {
        for (const PackFile& f : files)
            if (f.name == name) return &f;
        return nullptr;
    }
};

// Carriage returns count as blanks, so a manifest with Windows line ends reads the same.
std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    // The early return guarantees one non-blank character, so the search from the back cannot come
    // up empty.
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Cuts at each separator and trims the parts. Empty parts are kept, because callers count columns;
// an empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(trim(part));
    // getline reports nothing after a final separator, so the empty last part is added by hand.
    // Without it "picture | a.png | - | 10x10 |" would count four columns and fail as a short row
    // instead of for its missing recipe.
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test comes first because the subtraction would wrap round for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool wholeNumber(const std::string& text, int& value) {
    // Six digits at most keep std::stoi within int, so it cannot throw. Signs and inner blanks are
    // refused, and value is left untouched on failure.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return true;
}

// "5,7-17" -> 5 7 8 ... 17; empty when malformed.
std::vector<int> numberRange(const std::string& text) {
    std::vector<int> values;
    // One bad item empties the whole result, and an empty text has no items, so callers can take
    // an empty vector as the sign of failure.
    for (const std::string& item : split(text, ',')) {
        // A single number is parsed twice and becomes a range of one: "5" gives first = last = 5.
        // A leading dash as in "-3" leaves an empty first half, which wholeNumber refuses.
        size_t dash = item.find('-');
        int first = 0, last = 0;
        bool ok = dash == std::string::npos ? wholeNumber(item, first) && wholeNumber(item, last)
                                            : wholeNumber(trim(item.substr(0, dash)), first) &&
                                                  wholeNumber(trim(item.substr(dash + 1)), last);
        if (!ok || last < first) return {};
        for (int v = first; v <= last; ++v) values.push_back(v);
    }
    return values;
}

// Builds every combination, the first range changing slowest: "a%d_%d" with {1,2} and {3,4} gives
// a1_3, a1_4, a2_3, a2_4. There must be at least one range for each "%d", since ranges is indexed
// unchecked; readManifest verifies this before calling.
std::vector<std::string> expand(const std::string& pattern, const std::vector<std::vector<int>>& ranges) {
    // Starting from one empty name, not from none, gives the loops something to extend, so a
    // pattern without "%d" yields itself.
    std::vector<std::string> names = {""};
    size_t group = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0) {
            std::vector<std::string> longer;
            for (const std::string& n : names)
                for (int v : ranges[group]) longer.push_back(n + std::to_string(v));
            // Each "%d" multiplies the list: two names and a range of three become six.
            names = longer;
            ++group;
            // Steps over the "d"; the loop's own increment steps over the "%".
            ++i;
        } else {
            for (std::string& n : names) n += pattern[i];
        }
    }
    return names;
}

// The keys double as the list of kinds a manifest row may use, and a name must end in one of its
// kind's extensions.
const std::map<std::string, std::vector<std::string>>& kindExtensions() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"picture", {".png"}}, {"voice", {".m4a", ".mp3"}}, {"effect", {".m4a", ".mp3"}},
        {"music", {".m4a", ".mp3"}}, {"particle", {".plist"}}, {"saved", {".png"}}};
    return table;
}

// Reads the table: kind | name | numbers | size | recipe.
Manifest readManifest(std::istream& in) {
    Manifest m;
    std::map<std::string, int> seen;
    std::string text;
    // Blank and comment rows are counted too, so the numbers in messages agree with what an editor
    // shows.
    for (int line = 1; std::getline(in, text); ++line) {
        std::string row = trim(text);
        if (row.empty() || row[0] == '#') continue;
        // Only records the message. Each caller must leave the row itself with continue, or the
        // faulty row would go on to be expanded.
        auto bad = [&](const std::string& why) { m.errors.push_back("line " + std::to_string(line) + ": " + why); };
        std::vector<std::string> cols = split(row, '|');
        if (cols.size() != 5) {
            bad("expected 5 columns");
            continue;
        }
        auto kind = kindExtensions().find(cols[0]);
        if (kind == kindExtensions().end()) {
            bad("unknown kind " + cols[0]);
            continue;
        }
        const std::string& pattern = cols[1];
        bool extensionOk = false;
        // Testing the pattern before expansion is enough, because numbers replace just the "%d"
        // and leave the extension as written.
        for (const std::string& ext : kind->second) extensionOk = extensionOk || endsWith(pattern, ext);
        if (!extensionOk) {
            bad("name " + pattern + " does not suit kind " + cols[0]);
            continue;
        }
        size_t placeholders = 0;
        // Counts "%d" the way expand consumes it, moving two characters past each hit.
        for (size_t at = pattern.find("%d"); at != std::string::npos; at = pattern.find("%d", at + 2)) ++placeholders;
        std::vector<std::vector<int>> ranges;
        // A slash separates the number groups, one for each "%d" in order: "1-3/7,9" serves a name
        // with two. A dash alone means no groups, whereas numberRange would read it as malformed.
        if (cols[2] != "-")
            for (const std::string& group : split(cols[2], '/')) ranges.push_back(numberRange(group));
        // This keeps expand within its ranges: as many groups as placeholders, and none of them
        // empty. An empty group would otherwise make the row yield no files without any message.
        bool rangesOk = ranges.size() == placeholders &&
                        std::none_of(ranges.begin(), ranges.end(), [](const auto& r) { return r.empty(); });
        if (!rangesOk) {
            bad("numbers '" + cols[2] + "' do not fit " + pattern);
            continue;
        }
        PackFile file;
        file.kind = cols[0];
        file.recipe = cols[4];
        file.line = line;
        if (cols[0] == "picture") {
            size_t x = cols[3].find('x');
            // The missing "x" must be tested first: with npos, x + 1 wraps to 0 and the second
            // half would be the whole text. The halves are not trimmed, so "10 x 10" is refused
            // while "10x10" passes.
            if (x == std::string::npos || !wholeNumber(cols[3].substr(0, x), file.width) ||
                !wholeNumber(cols[3].substr(x + 1), file.height) || file.width < 1 || file.height < 1) {
                bad("bad picture size " + cols[3]);
                continue;
            }
        } else if (cols[3] != "-") {
            bad("only pictures have a size");
            continue;
        }
        if (file.recipe.empty()) {
            bad("no recipe");
            continue;
        }
        for (const std::string& name : expand(pattern, ranges)) {
            // emplace leaves an existing entry alone, so it->second is still the line that made
            // the name first. A number repeated within one row, such as "1,1", is caught here as
            // well.
            auto [it, fresh] = seen.emplace(name, line);
            if (!fresh) {
                bad(name + " is already on line " + std::to_string(it->second));
                // Continues with the next name, not the next row, so the row's other names are
                // still added.
                continue;
            }
            // One PackFile serves as the template for the whole row; just the name differs between
            // the copies pushed.
            file.name = name;
            m.files.push_back(file);
        }
    }
    return m;
}

// An unreadable manifest gives no rows and hence no errors, so callers must not take an empty
// error list as proof that it was read.
Manifest projectManifest() {
    std::ifstream in(fs::path(HC_TEST_SOURCE_DIR) / "assets" / "manifest");
    return readManifest(in);
}

// ---------------------------------------------------------------- the sources

struct Literal {
    // The content after escapes are resolved and neighbouring literals are joined, without quotes.
    std::string text;
    // For joined literals, the line on which the first one starts.
    int line;
};

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The string literals of a C++ source, with adjacent literals joined as the compiler joins them.
// Comments and character literals are skipped; escapes and raw strings are understood.
std::vector<Literal> stringLiterals(const std::string& src) {
    std::vector<Literal> out;
    // Blanks, line ends and comments leave this flag as it is; any other token clears it. So
    // "Blood " "1.png" becomes one name, while "a", "b.png" stays two because of the comma.
    bool joinNext = false;  // only blanks and comments since the last literal
    int line = 1;
    size_t i = 0, n = src.size();
    auto add = [&](std::string text, int at) {
        // Joining extends the previous entry and ignores the new line number, so the entry keeps
        // its starting line.
        if (joinNext && !out.empty())
            out.back().text += text;
        else
            out.push_back({std::move(text), at});
        joinNext = true;
    };
    while (i < n) {
        char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            while (i < n && src[i] != '\n') ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t end = src.find("*/", i + 2);
            // A comment that is not closed runs to the end of the source.
            end = end == std::string::npos ? n : end + 2;
            // The comment is skipped in one jump, so its line ends must be counted here or later
            // literals would get too low a line.
            line += int(std::count(src.begin() + long(i), src.begin() + long(end), '\n'));
            i = end;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !identifierChar(src[i - 1]) ||
                                                                     src[i - 1] == 'L' || src[i - 1] == '8' ||
                                                                     src[i - 1] == 'u' || src[i - 1] == 'U')) {
            // What lies between the quote and the parenthesis is the raw string's delimiter, often
            // empty.
            size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            // The closing mark repeats the delimiter: a literal opened with R"x( ends at )x", so a
            // plain )" inside it does not end it.
            std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t end = src.find(close, open + 1);
            if (end == std::string::npos) end = n;
            // The starting line is saved before the literal's own line ends are added to the
            // count.
            int at = line;
            line += int(std::count(src.begin() + long(i), src.begin() + long(end), '\n'));
            // Raw text is taken as it stands, with no handling of backslashes.
            add(src.substr(open + 1, end - open - 1), at);
            // With no closing mark, end is already n, and min keeps the index from running past
            // the source.
            i = std::min(n, end + close.size());
        } else if (c == '"' || c == '\'') {
            // Character literals go through the same loop, so the quote in '"' is not mistaken for
            // the start of a string. Their text is then dropped.
            std::string text;
            size_t j = i + 1;
            while (j < n && src[j] != c && src[j] != '\n') {
                if (src[j] == '\\' && j + 1 < n) {
                    char e = src[++j];
                    text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    text += src[j];
                }
                ++j;
            }
            if (c == '"')
                add(text, line);
            else
                joinNext = false;
            i = j + 1;
        } else {
            joinNext = false;
            ++i;
        }
    }
    return out;
}

// The text must be longer than the extension: a bare ".png", as code might append to a name, is no
// file name by itself.
bool namesAnAsset(const std::string& text) {
    for (const char* ext : {".png", ".m4a", ".mp3", ".plist"})
        if (endsWith(text, ext) && text.size() > std::string(ext).size()) return true;
    return false;
}

// A literal that holds printf conversions (%d, %s, %c ...) becomes a pattern over file names.
std::regex namePattern(const std::string& literal) {
    // Covers flags, width, precision and length modifier; group 3 is the conversion letter, which
    // alone decides the replacement below.
    static const std::regex conversion(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?([diuxXscf%]))");
    std::string rx;
    // Marks the end of the last conversion handled, so the text from here to the next one is
    // plain.
    std::string::const_iterator from = literal.begin();
    auto quote = [&](std::string::const_iterator a, std::string::const_iterator b) {
        for (auto it = a; it != b; ++it) {
            // Characters with a meaning in a regex are escaped, so in "Fola (%d).png" the
            // parentheses and the dot match only themselves.
            if (std::string("\\^$.|?*+()[]{}").find(*it) != std::string::npos) rx += '\\';
            rx += *it;
        }
    };
    for (std::sregex_iterator it(literal.begin(), literal.end(), conversion), end; it != end; ++it) {
        quote(from, literal.begin() + it->position());
        char type = it->str(3)[0];
        // "%s" may stand for nothing, so "%schar%d..." fits both "Level_char2..." and "char2...",
        // while "%c" takes exactly one character. Width is ignored: "%02d" becomes "-?[0-9]+",
        // which matches "07" as well as "7".
        rx += type == 's' ? ".*" : type == 'c' ? "." : type == '%' ? "%" : type == 'f' ? "[0-9.]+" :
              (type == 'x' || type == 'X') ? "[0-9a-fA-F]+" : "-?[0-9]+";
        from = literal.begin() + it->position() + it->length();
    }
    quote(from, literal.end());
    // The expression has no anchors, so it must be used with std::regex_match, as the callers do,
    // to cover the whole name.
    return std::regex(rx);
}

bool manifestHas(const Manifest& m, const std::string& literal) {
    // A literal without a percent sign must be a name exactly. One with conversions passes as soon
    // as one file fits its shape; it does not prove that every number the game may insert has a
    // file.
    if (literal.find('%') == std::string::npos) return m.find(literal) != nullptr;
    std::regex pattern = namePattern(literal);
    return std::any_of(m.files.begin(), m.files.end(),
                       [&](const PackFile& f) { return std::regex_match(f.name, pattern); });
}

std::vector<fs::path> gameSources() {
    std::vector<fs::path> files;
    for (const char* dir : {"Classes", "jni"}) {
        fs::path root = fs::path(HC_TEST_SOURCE_DIR) / dir;
        // A missing folder is passed over, since the directory iterator would throw. The caller
        // must check that some source was found.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc"))
                files.push_back(entry.path());
        }
    }
    return files;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Eight bytes of signature, four of chunk length, the four letters IHDR, then width at offset
    // 16 and height at 20: 24 bytes in all.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // A file shorter than 24 bytes sets the stream's fail state and is turned away here too.
    // Manifest pictures measure at least 1 by 1, so {0, 0} cannot equal a listed size.
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G' || std::string(head + 12, head + 16) != "IHDR")
        return {0, 0};
    // PNG stores numbers with the highest byte first: 0, 0, 1, 44 gives 256 + 44 = 300. The top
    // byte is widened to unsigned before the shift so that it cannot overflow a signed int.
    auto big = [&](int at) { return int(std::uint32_t(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]); };
    return {big(16), big(20)};
}

// ---------------------------------------------------------------- tests

TEST(AssetManifest, ReadsWithoutErrors) {
    Manifest m = projectManifest();
    std::string errors;
    for (const std::string& e : m.errors) errors += e + "\n";
    EXPECT_TRUE(m.errors.empty()) << errors;
    // Catches a manifest that is missing or empty, which produces no errors at all.
    EXPECT_FALSE(m.files.empty());
}

TEST(AssetManifest, ReaderRejectsBadRows) {
    const char* bad[] = {
        "picture | a.png | - | 10x10",                          // a column short
        "sticker | a.png | - | 10x10 | fill",                   // unknown kind
        "picture | a.m4a | - | 10x10 | fill",                   // wrong extension for the kind
        "picture | a%d.png | - | 10x10 | fill",                 // %d without numbers
        "picture | a%d_%d.png | 1-3 | 10x10 | fill",            // two %d, one range
        "picture | a%d.png | 5-3 | 10x10 | fill",               // backwards range
        "picture | a.png | - | 0x10 | fill",                    // empty size
        "picture | a.png | - | 10 | fill",                      // no height
        "effect | a.m4a | - | 10x10 | click",                   // sound with a size
        "picture | a.png | - | 10x10 |",                        // no recipe
        "picture | a%d.png | 1-2 | 4x4 | fill\npicture | a2.png | - | 4x4 | fill",  // made twice
    };
    for (const char* text : bad) {
        std::istringstream in(std::string("# comment\n") + text);
        Manifest m = readManifest(in);
        // An assertion, because back() on an empty vector is undefined.
        ASSERT_FALSE(m.errors.empty()) << text;
        EXPECT_NE(m.errors.back().find("line "), std::string::npos) << text;
    }
    std::istringstream good("picture | Fola (%d).png | 1-2 | 30x30 | spot\nvoice | oh no.m4a | - | - | speak");
    Manifest m = readManifest(good);
    EXPECT_TRUE(m.errors.empty());
    // Two pictures from the range 1-2 and one voice; the files keep the order of the rows, so
    // index 1 is the second picture.
    ASSERT_EQ(m.files.size(), 3u);
    EXPECT_EQ(m.files[1].name, "Fola (2).png");
    EXPECT_EQ(m.files[1].width, 30);
}

TEST(AssetNames, ScannerFindsLiteralsAsTheCompilerSeesThem) {
    struct Case {
        const char* source;
        std::vector<std::string> literals;
    };
    const Case cases[] = {
        {R"(play("Button.m4a"); // "old.m4a")", {"Button.m4a"}},
        {"/* \"gone.png\"\n */ image(\"kept.png\");", {"kept.png"}},
        {R"(say("a \"quoted\" b.png"); c = '"'; d("e.png");)", {"a \"quoted\" b.png", "e.png"}},
        {"name(\"Blood \" \"1.png\");", {"Blood 1.png"}},
        {"name(\"a\", \"b.png\");", {"a", "b.png"}},
        {R"x(raw(R"(fork_ Remover1.png)");)x", {"fork_ Remover1.png"}},
        {"f(\"x\\\\\"); g(\"y.png\");", {"x\\", "y.png"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const Literal& l : stringLiterals(c.source)) got.push_back(l.text);
        EXPECT_EQ(got, c.literals) << c.source;
    }
    std::vector<Literal> lines = stringLiterals("a\n/* x\n y */ \"z.png\"\n\"w.png\"");
    ASSERT_EQ(lines.size(), 1u);  // the two literals are adjacent, so one
    EXPECT_EQ(lines[0].line, 3);
}

TEST(AssetNames, FormatPatternsMatchNamesOfTheirShape) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"char%d_lips_%d.png", "char1_lips_14.png", true},
        {"char%d_lips_%d.png", "char1_lips_.png", false},
        {"char%d_lips_%d.png", "Level_char1_lips_14.png", false},
        {"%schar%d_eye_ani_%c_%d.png", "Level_char2_eye_ani_L_3.png", true},
        {"%schar%d_eye_ani_%c_%d.png", "char2_eye_ani_R_10.png", true},
        {"%schar%d_eye_ani_%c_%d.png", "char2_eye_ani_LR_10.png", false},
        {"Fola (%d).png", "Fola (3).png", true},
        {"Fola (%d).png", "Fola 3.png", false},
        {"Main_bird%02d.png", "Main_bird07.png", true},
        {"a.b%d.png", "aXb1.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(std::regex_match(c.name, namePattern(c.pattern)), c.matches) << c.pattern << " ~ " << c.name;
}

TEST(AssetNames, EveryNameTheSourcesUseIsInTheManifest) {
    Manifest m = projectManifest();
    std::vector<fs::path> sources = gameSources();
    // Without any sources the loop below would find nothing missing and the test would pass
    // without having checked a name.
    ASSERT_FALSE(sources.empty()) << "no game sources under " << HC_TEST_SOURCE_DIR;
    // Collects each miss with its file and line, so one run shows them all.
    std::string missing;
    for (const fs::path& file : sources)
        for (const Literal& l : stringLiterals(readFile(file)))
            if (namesAnAsset(l.text) && !manifestHas(m, l.text))
                missing += fs::relative(file, HC_TEST_SOURCE_DIR).string() + ":" + std::to_string(l.line) + ": \"" +
                           l.text + "\"\n";
    EXPECT_TRUE(missing.empty()) << "names the manifest does not make:\n" << missing;
}

// Pictures that replace one another on one sprite keep the first one's texture rectangle,
// so each of these sets must share one size.
TEST(AssetManifest, PicturesSwappedOnOneSpriteShareOneSize) {
    std::vector<std::vector<std::string>> sets = {
        {"Main_sound-on.png", "Main_sound-off.png"},
        {"setting_SOUJND ON.png", "setting_SOUND OFF.png"},
        {"BackHand_fork_ Remover1.png", "BackHand_fork_ Remover2.png", "BackHand_fork_ Remover_cut.png"},
        {"BackHand_Cotton.png", "BackHand_Blood-Cotton.png"},
        {"NailView_Tissue1.png", "NailView_Tissue1_Blood.png"},
        {"BackHand_Drill-1.png", "BackHand_Drill-2.png"},
        {"BackHand_Scissors-1.png", "BackHand_Scissors-2.png"},
        {"single-dori.png", "single-dori_Cut.png"},
        {"Chiro_1.png", "Chiro_2.png", "Chiro_3.png", "Chiro_Cover.png"},
        {"eraser.png", "multicolor.png", "pencil-icon01.png", "pencil-icon02.png"},
        {"Fronthand_Bone1.png", "Fronthand_Bone2.png", "Fronthand_Bone3.png", "Fronthand_Bone4.png",
         "Fronthand_Bone_Done.png"},
    };
    auto series = [](const std::string& pattern, int first, int last) {
        std::vector<std::string> names;
        // Lets expand fill in one number at a time; a one-value range gives exactly one name,
        // hence the [0].
        for (int n = first; n <= last; ++n) names.push_back(expand(pattern, {{n}})[0]);
        return names;
    };
    sets.push_back(series("bandage_Big%d.png", 1, 10));
    sets.push_back(series("Main_Brush_%d.png", 1, 12));
    sets.push_back(series("Main_bird%d.png", 1, 11));
    for (int p = 1; p <= 4; ++p) {
        std::string id = std::to_string(p);
        for (const char* side : {"L", "R"}) {
            sets.push_back({"char" + id + "_eyebrow_" + side + "_3.png", "char" + id + "_eyebrow_" + side + "_5.png",
                            "char" + id + "_eyebrow_" + side + "_6.png"});
            sets.push_back(series("char" + id + "_eye_ani_" + side + "_%d.png", 1, 10));
        }
        sets.push_back(series("char" + id + "_lips_%d.png", 7, 17));
    }
    Manifest m = projectManifest();
    for (const auto& set : sets) {
        const PackFile* first = m.find(set[0]);
        // Stops the test here, as first is dereferenced for each comparison below.
        ASSERT_NE(first, nullptr) << set[0];
        for (const std::string& name : set) {
            const PackFile* f = m.find(name);
            ASSERT_NE(f, nullptr) << name;
            EXPECT_TRUE(f->width == first->width && f->height == first->height)
                << name << " is " << f->width << "x" << f->height << ", " << set[0] << " is " << first->width << "x"
                << first->height;
        }
    }
}

TEST(AssetPack, HoldsEveryFileOfTheManifest) {
    fs::path pack = fs::path(HC_TEST_BINARY_DIR) / "assets";
    // The pack is a build product, so its absence skips this test instead of failing it.
    if (!fs::exists(pack)) GTEST_SKIP() << "no asset pack at " << pack << " (build the 'assets' target)";
    Manifest m = projectManifest();
    std::string problems;
    for (const PackFile& f : m.files) {
        // Files of this kind are listed so that the sources may name them, but the pack is not
        // expected to hold them.
        if (f.kind == "saved") continue;
        fs::path file = pack / f.name;
        // Existence is tested first because fs::file_size throws for a missing file. An empty file
        // counts as missing.
        if (!fs::exists(file) || fs::file_size(file) == 0) {
            problems += "missing: " + f.name + "\n";
            continue;
        }
        if (f.kind == "picture" && pngSize(file) != std::make_pair(f.width, f.height))
            problems += "wrong size: " + f.name + " (manifest line " + std::to_string(f.line) + ")\n";
        if (f.kind == "particle") {
            // Takes the string that directly follows the textureFileName key, with nothing but
            // white space between the two. Being static, the expression is compiled once for all
            // particle files.
            static const std::regex texture("<key>textureFileName</key>\\s*<string>([^<]*)</string>");
            std::smatch found;
            std::string text = readFile(file);
            // The texture is looked up from the root of the pack, and only after the search has
            // succeeded and filled found.
            if (!std::regex_search(text, found, texture) || !fs::exists(pack / found.str(1)))
                problems += "particle file without its texture: " + f.name + "\n";
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
