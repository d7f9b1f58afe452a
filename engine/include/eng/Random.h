// The process-wide source of random 32-bit numbers. By default it reads the
// operating system's generator; once seeded it is a Mersenne Twister, which
// gives the same sequence for the same seed on every machine.
//
// glibc already declares a global arc4random() in <stdlib.h>, so the game
// calls this one by its full name, eng::arc4random().
#pragma once

#include <cstdint>

namespace eng {

uint32_t random32();
inline uint32_t arc4random() { return random32(); }

void seedRandom(uint32_t seed);
void unseedRandom();  // back to the operating system's generator
bool isRandomSeeded();

}  // namespace eng
