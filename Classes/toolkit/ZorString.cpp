/*
 * Creates, reads and rewrites engine strings, with ownership depending on which function made
 * them.
 */
#include "ZorString.h"

#include <cstdarg>

eng::String* ZorString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = eng::String::formatV(format, args);
    va_end(args);
    return eng::String::create(text);
}

eng::String* ZorString::string(const std::string& text) {
    // Plain new leaves its reference with the caller, unlike create above.
    auto* owned = new eng::String();
    owned->setString(text);
    return owned;
}

// object must not be null, here or in applystring.
const char* ZorString::fetchstring(const eng::String* object) { return object->getCString(); }

void ZorString::applystring(eng::String* object, const std::string& text) { object->setString(text); }
