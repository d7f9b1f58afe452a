// Byte conversions shared by the toolkit's alpha and colour setters: a value
// keeps only its low eight bits, so 256 gives 0 and 300 gives 44.
#pragma once

#include <cstdint>
#include <limits>

namespace ZorByte {

// -1 gives 255.
inline uint8_t lowByteOfInt(int value) { return uint8_t(unsigned(value) & 0xFFu); }

// Truncated to an unsigned integer first (255.9 gives 255). A negative value
// or NaN gives 0 and a value past the unsigned range is held at its top, as
// neither has an unsigned integer to convert to.
inline uint8_t lowByteOfFloat(float value) {
    if (!(value > 0)) return 0;
    constexpr double top = double(std::numeric_limits<uint32_t>::max());
    const double held = double(value) < top ? double(value) : top;
    return uint8_t(uint32_t(held) & 0xFFu);
}

}  // namespace ZorByte
