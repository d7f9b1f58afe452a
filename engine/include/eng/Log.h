// The engine's log and its never-aborting assertion.
// Lines go to stderr and to an optional sink (tests read them back).
#pragma once

#include <functional>
#include <string>

namespace eng {

constexpr size_t kMaxLogLine = 16 * 1024;  // longer lines are truncated

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Called by ENG_ASSERT: logs "Assert failed: <msg> (<where>)" and carries on.
void assertionFailed(const char* where, const char* message);

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);     // nullptr removes it
void setLogToStderr(bool enabled);  // on by default

// Counters tests reset and read.
int assertionCount();
void resetAssertionCount();

}  // namespace eng

#define ENG_ASSERT(cond, msg)                                  \
    do {                                                       \
        if (!(cond)) ::eng::assertionFailed(__FILE__, (msg));  \
    } while (0)
