#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
LogSink g_sink;
bool g_toStderr = true;
int g_assertions = 0;

void emit(const char* text) {
    if (g_toStderr) std::fprintf(stderr, "%s\n", text);
    if (g_sink) g_sink(text);
}
}  // namespace

void log(const char* format, ...) {
    std::vector<char> buffer(kMaxLogLine);
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    emit(buffer.data());
}

void assertionFailed(const char* where, const char* message) {
    ++g_assertions;
    log("Assert failed: %s (%s)", message ? message : "", where ? where : "");
}

void setLogSink(LogSink sink) { g_sink = std::move(sink); }
void setLogToStderr(bool enabled) { g_toStderr = enabled; }
int assertionCount() { return g_assertions; }
void resetAssertionCount() { g_assertions = 0; }

}  // namespace eng
