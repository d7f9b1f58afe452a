// A text held as an object.
#pragma once

#include <cstdarg>
#include <string>

#include "eng/Object.h"

namespace eng {

class String : public Object {
public:
    static constexpr size_t kMaxFormatted = 16 * 1024;  // longer results are truncated

    static String* create(const std::string& text);
    // Being static, it has no hidden this, so format is parameter 1 for the compiler's argument
    // check.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string formatV(const char* format, va_list args);
    const std::string& getString() const { return text_; }
    // The pointer is good only until setString or the object's destruction.
    const char* getCString() const { return text_.c_str(); }
    void setString(const std::string& text) { text_ = text; }
    // Bytes, not characters: "é" in UTF-8 counts 2.
    size_t length() const { return text_.size(); }

private:
    std::string text_;
};

}  // namespace eng
