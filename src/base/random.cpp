/*
 * Keeps two independent generators, the C library's and a linear congruential one with its own
 * seed, so draws from one never shift the other.
 */
#include "base/random.h"

#include <cstdlib>
#include <optional>

#include "engine/clock.h"

namespace {

uint32_t l_GenSeed = 0;
uint32_t l_StoredSeed = 0;  // read by no generator
std::optional<uint32_t> l_PinnedSessionSeed;

}  // namespace

int g_Random(uint32_t n) {
    if (n == 0) return 0;
    constexpr int kRange = 0x7FFFFFFF;
    // The remainder stays below kRange, so the fraction stays below 1 and the result below n.
    const double fraction = static_cast<double>(std::rand() % kRange) / kRange;
    return static_cast<int>(static_cast<uint32_t>(n * fraction));
}

void g_RandomStart(uint32_t seed) { std::srand(seed); }

void g_RandomSeed(uint32_t seed) { l_StoredSeed = seed; }

uint32_t g_SessionSeed() { return l_PinnedSessionSeed.value_or(static_cast<uint32_t>(engine::clock::WallSeconds())); }

void g_PinSessionSeed(std::optional<uint32_t> seed) { l_PinnedSessionSeed = seed; }

int g_RandomGen(uint32_t n) {
    if (n == 0) return 0;
    constexpr uint32_t kMultiplier = 3877;
    constexpr uint32_t kAddend = 29573;
    // Wraps modulo 2^32 by design of unsigned arithmetic. From seed 0, n = 100 gives 29573 % 100 =
    // 73.
    l_GenSeed = l_GenSeed * kMultiplier + kAddend;
    return static_cast<int>(l_GenSeed % n);
}

void g_RandomGenSeed(uint32_t seed) { l_GenSeed = seed; }

uint32_t g_GetRandomGenSeed() { return l_GenSeed; }
