/*
 * Gathers what the engine needs from the system: the folder for saved data, the language, the
 * local time, and control over how memory is given back. Environment variables are read on each
 * call rather than remembered. The writable folder and the date can be overridden, and the
 * overrides live in the globals below. Links are only recorded, not opened.
 */
#include "eng/Platform.h"

#include <pwd.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "eng/Log.h"

namespace eng {

namespace {

std::string g_writableOverride;
std::vector<std::string> g_openedURLs;
bool g_dateFixed = false;
std::tm g_fixedDate{};

std::string withSlash(std::string dir) {
    // An empty name stays empty instead of becoming "/", so setWritableFolder("") brings back the
    // default folder.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string homeFolder() {
    // Prefers HOME, then the user database, then the current folder, so the result is never empty.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

std::string defaultWritableFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "handclinic/";
    return withSlash(homeFolder()) + ".local/share/handclinic/";
}

void makeFolder(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) logWarning("Cannot create the folder '%s': %s", dir.c_str(), error.message().c_str());
}

// The language code at the start of a locale name such as "pt_BR.UTF-8@euro".
std::string languageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" is cut to "c", which names no language and so becomes English, as does an empty
    // code.
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

bool isRealDate(int year, int month, int day) {
    static const int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || month < 1 || month > 12 || day < 1) return false;
    if (day > kDaysInMonth[month - 1]) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table allows 29 days in February, and this line then refuses the 29th outside leap
    // years: 2000 has one, 1900 does not.
    return !(month == 2 && day == 29 && !leap);
}

}  // namespace

const std::string& writableFolder() {
    static std::string folder;
    // Worked out afresh each time, so a new override takes effect at once. The returned reference
    // is to one shared string that the next call rewrites. A folder that cannot be made is logged,
    // and its path is returned all the same.
    folder = g_writableOverride.empty() ? defaultWritableFolder() : g_writableOverride;
    makeFolder(folder);
    return folder;
}

void setWritableFolder(const std::string& dir) { g_writableOverride = withSlash(dir); }

bool openURL(const std::string& url) {
    log("Open URL: %s", url.c_str());
    g_openedURLs.push_back(url);
    // False tells the caller that nothing was opened.
    return false;
}

const std::vector<std::string>& openedURLs() { return g_openedURLs; }

void clearOpenedURLs() { g_openedURLs.clear(); }

std::string currentLanguage() {
    // The first variable that is set and not empty decides alone: LC_ALL=C gives "en" even if LANG
    // is "de_DE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return languageOf(value);
    }
    return "en";
}

std::tm nowLocalTime() {
    // A fixed date stands still: every call gets the same noon until it is cleared.
    if (g_dateFixed) return g_fixedDate;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void setFixedDate(int yyyymmdd) {
    // 20240229 splits into 2024, then 202402 % 100 = 2, then 29.
    const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
    if (!isRealDate(year, month, day)) {
        logWarning("Platform: %d is not a date; the clock is left as it was", yyyymmdd);
        return;
    }
    std::tm date{};
    // tm counts years from 1900 and months from 0, so February 2024 is stored as 124 and 1.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    // Noon leaves room for an hour's daylight saving shift without changing the day; -1 below lets
    // mktime work out whether it applies.
    date.tm_hour = 12;
    date.tm_isdst = -1;
    std::mktime(&date);  // fills in the weekday and the day of the year
    g_fixedDate = date;
    g_dateFixed = true;
}

void clearFixedDate() { g_dateFixed = false; }

bool hasFixedDate() { return g_dateFixed; }

std::string formatTime(const char* format, const std::tm& time, size_t bufferSize) {
    if (!format || bufferSize == 0) return {};
    std::string buffer(bufferSize, '\0');
    // strftime returns 0 when the text and its end mark do not fit, which gives an empty string:
    // "%Y" for 2024 needs a size of 5.
    const size_t length = std::strftime(buffer.data(), bufferSize, format, &time);
    buffer.resize(length);
    return buffer;
}

void mapLargeBuffersApart() {
#ifdef __GLIBC__
    // A fixed threshold: glibc would otherwise raise it after each such buffer is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    // Asks glibc to hand free heap memory back to the system, which freeing alone need not do.
    malloc_trim(0);
#endif
}

}  // namespace eng
