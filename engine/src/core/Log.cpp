/*
 * Formats printf-style messages and passes them to stderr and to an optional sink. The level
 * threshold applies to stderr alone; the sink gets messages of any level. Failed assertions are
 * counted and then logged as errors.
 */
#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng {

namespace {
LogSink g_sink;
bool g_toStderr = true;
int g_assertions = 0;

LogLevel& stderrThreshold() {
    // The environment is read once, at the first use. setStderrLevel comes through here too, so
    // its value replaces the one from the environment and is not overwritten later.
    static LogLevel level = stderrLevelForVerbose(std::getenv("HANDCLINIC_VERBOSE"));
    return level;
}

void emit(LogLevel level, const char* format, va_list args) {
    std::vector<char> buffer(kMaxLogLine);
    // A message that does not fit is cut to kMaxLogLine - 1 characters and still ends in a null.
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    if (g_toStderr && level >= stderrThreshold()) std::fprintf(stderr, "%s\n", buffer.data());
    if (g_sink) g_sink(buffer.data());
}
}  // namespace

// This is a macro because va_start has to run inside the variadic function itself, where format is
// the last named parameter.
#define ENG_LOG_AT(level)              \
    va_list args;                      \
    va_start(args, format);            \
    emit((level), format, args);       \
    va_end(args)

void log(const char* format, ...) { ENG_LOG_AT(LogLevel::Debug); }
void logInfo(const char* format, ...) { ENG_LOG_AT(LogLevel::Info); }
void logWarning(const char* format, ...) { ENG_LOG_AT(LogLevel::Warning); }
void logError(const char* format, ...) { ENG_LOG_AT(LogLevel::Error); }

#undef ENG_LOG_AT

void assertionFailed(const char* where, const char* message) {
    ++g_assertions;
    logError("Assert failed: %s (%s)", message ? message : "", where ? where : "");
}

void setLogSink(LogSink sink) { g_sink = std::move(sink); }
void setLogToStderr(bool enabled) { g_toStderr = enabled; }
void setStderrLevel(LogLevel level) { stderrThreshold() = level; }
LogLevel stderrLevel() { return stderrThreshold(); }

LogLevel stderrLevelForVerbose(const char* value) {
    // Unset, empty and exactly "0" give Info; other text, even "00" or "false", gives Debug.
    return value && *value && std::strcmp(value, "0") != 0 ? LogLevel::Debug : LogLevel::Info;
}
int assertionCount() { return g_assertions; }
void resetAssertionCount() { g_assertions = 0; }

}  // namespace eng
