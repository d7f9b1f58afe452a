// The engine's log and its never-aborting assertion.
// Every line goes to an optional sink (tests read them back); stderr shows the
// lines at or above its level: debug lines only when asked for
// (setStderrLevel, or HANDCLINIC_VERBOSE=1 in the environment).
#pragma once

#include <functional>
#include <string>

namespace eng {

constexpr size_t kMaxLogLine = 16 * 1024;  // longer lines are truncated

enum class LogLevel { Debug, Info, Warning, Error };

// The game's own trace lines (touch points, draws, steps): debug level.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Called by ENG_ASSERT: logs the error "Assert failed: <msg> (<where>)" and carries on.
void assertionFailed(const char* where, const char* message);

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);     // nullptr removes it; the sink gets every level
void setLogToStderr(bool enabled);  // on by default
// Lowest level stderr shows: Info, or Debug when HANDCLINIC_VERBOSE is set to
// anything but "0".
void setStderrLevel(LogLevel level);
LogLevel stderrLevel();
// The level a HANDCLINIC_VERBOSE value asks for (null when it is not set).
LogLevel stderrLevelForVerbose(const char* value);

// Counters tests reset and read.
int assertionCount();
void resetAssertionCount();

}  // namespace eng

#define ENG_ASSERT(cond, msg)                                  \
    do {                                                       \
        if (!(cond)) ::eng::assertionFailed(__FILE__, (msg));  \
    } while (0)
