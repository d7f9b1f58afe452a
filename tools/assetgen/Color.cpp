/*
 * Reads hex colours into channels from 0 to 1 and mixes them towards black or white; parse checks
 * the length, "#" and digits before channel converts pairs unchecked.
 */
#include "Color.h"

#include <cctype>

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

double channel(const std::string& text, size_t at) {
    // "80" is 8 * 16 + 0 = 128, about 0.502.
    return (hexDigit(text[at]) * 16 + hexDigit(text[at + 1])) / 255.0;
}

}  // namespace

std::optional<Rgba> Rgba::parse(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    for (size_t i = 1; i < text.size(); ++i)
        if (hexDigit(text[i]) < 0) return std::nullopt;
    Rgba c{channel(text, 1), channel(text, 3), channel(text, 5), 1};
    if (text.size() == 9) c.a = channel(text, 7);
    return c;
}

Rgba Rgba::darker(double amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

// Covers a share of the way to white: 0.2 by 0.5 gives 0.6.
Rgba Rgba::lighter(double amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Rgba Rgba::withAlpha(double alpha) const { return {r, g, b, alpha}; }
