// What the game needs of the operating system: a folder it may write in, the
// URL opener, the device language and local time.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace eng {

// The per-user data folder, $XDG_DATA_HOME/handclinic/ or
// ~/.local/share/handclinic/, made if missing. Always ends with '/', so a file
// name can be appended as it is.
const std::string& writableFolder();
// Uses dir instead (a '/' is added when missing); an empty dir restores the default.
void setWritableFolder(const std::string& dir);

// Logs "Open URL: <url>" and keeps it in openedURLs(). Runs no program and
// opens no browser; returns false because nothing was opened.
bool openURL(const std::string& url);
const std::vector<std::string>& openedURLs();
void clearOpenedURLs();

// Language code of the user's locale (LC_ALL, LC_MESSAGES, then LANG), such
// as "en" or "fr"; "en" for the C locale or when nothing is set.
std::string currentLanguage();

// Local time now, or noon of the fixed date while one is set.
std::tm nowLocalTime();
// yyyymmdd such as 20160811; an impossible date is logged and ignored.
void setFixedDate(int yyyymmdd);
void clearFixedDate();
bool hasFixedDate();

// Gives the pages the allocator keeps free back to the system, where it can
// (after a scene's decoded pictures went to the GPU).
void returnFreedMemory();
// Large buffers (decoded pictures, the driver's copies of textures) are mapped
// on their own and go back to the system when freed, so the heap does not keep
// a scene's worth of holes. Called once, at load.
void mapLargeBuffersApart();

// strftime into a buffer of bufferSize bytes (terminator included); an empty
// string when the text does not fit.
std::string formatTime(const char* format, const std::tm& time, size_t bufferSize = 256);

}  // namespace eng
