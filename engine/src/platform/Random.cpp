/*
 * Gives 32-bit random numbers from the system, or from a repeatable generator once a seed is set.
 */
#include "eng/Random.h"

#include <sys/random.h>

#include <cstdlib>
#include <random>

namespace eng {

namespace {

bool g_seeded = false;
std::mt19937 g_generator;

uint32_t systemRandom() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 36))
    return ::arc4random();
#else
    uint32_t value = 0;
    // A failed or short read falls through to a generator that is seeded once.
    if (getrandom(&value, sizeof value, 0) == ssize_t(sizeof value)) return value;
    static std::mt19937 fallback{std::random_device{}()};
    return fallback();
#endif
}

}  // namespace

uint32_t random32() { return g_seeded ? uint32_t(g_generator()) : systemRandom(); }

void seedRandom(uint32_t seed) {
    // Seeding again with the same value restarts the same sequence.
    g_generator.seed(seed);
    g_seeded = true;
}

void unseedRandom() { g_seeded = false; }

bool isRandomSeeded() { return g_seeded; }

}  // namespace eng
