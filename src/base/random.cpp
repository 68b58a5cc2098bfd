#include "base/random.h"

#include <cstdlib>

namespace {

uint32_t l_GenSeed = 0;

}  // namespace

int g_Random(uint32_t n) {
    if (n == 0) return 0;
    constexpr int kRange = 0x7FFFFFFF;
    const double fraction = static_cast<double>(std::rand() % kRange) / kRange;
    return static_cast<int>(static_cast<uint32_t>(n * fraction));
}

void g_RandomSeed(uint32_t seed) { std::srand(seed); }

int g_RandomGen(uint32_t n) {
    if (n == 0) return 0;
    constexpr uint32_t kMultiplier = 3877;
    constexpr uint32_t kAddend = 29573;
    l_GenSeed = l_GenSeed * kMultiplier + kAddend;
    return static_cast<int>(l_GenSeed % n);
}

void g_RandomGenSeed(uint32_t seed) { l_GenSeed = seed; }

uint32_t g_GetRandomGenSeed() { return l_GenSeed; }
