// A colour with alpha, each channel 0..1, and the few ways the pictures mix them.
#pragma once

#include <optional>
#include <string>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Rgba> parse(const std::string& text);

    Rgba darker(double amount = 0.35) const;
    Rgba lighter(double amount = 0.35) const;
    Rgba withAlpha(double alpha) const;
};

inline Rgba rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }
