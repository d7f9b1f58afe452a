/*
 * Wraps text, given directly or formatted printf-style, in an autoreleased String object.
 */
#include "eng/String.h"

#include <cstdio>
#include <vector>

namespace eng {

String* String::create(const std::string& text) {
    String* s = new String();
    s->text_ = text;
    s->autorelease();
    return s;
}

std::string String::formatV(const char* format, va_list args) {
    if (!format) return {};
    std::vector<char> buffer(kMaxFormatted);
    // Longer output is cut to kMaxFormatted - 1 characters and still terminated, so the buffer can
    // be read as a C string.
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return buffer.data();
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    return create(text);
}

}  // namespace eng
