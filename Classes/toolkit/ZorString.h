// Texts held as engine string objects.
#pragma once

#include <string>

#include "eng/String.h"

class ZorString {
public:
    // printf-style; autoreleased. The engine bounds the length of the result.
    static eng::String* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A copy of text with one reference the caller owns (not autoreleased).
    static eng::String* string(const std::string& text);

    static const char* fetchstring(const eng::String* object);
    static void applystring(eng::String* object, const std::string& text);
};
