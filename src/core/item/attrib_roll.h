// The random draws of item attributes. Each function makes one draw, even for a range of a single value.
#pragma once

#include <algorithm>

#include "base/random.h"
#include "base/wrapping.h"

// A magic level value holds the level below this number and a bonus percentage in its multiples.
inline constexpr int kMagicBonusUnit = 256;

inline int RollBetween(int min, int max) {
    const auto size = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1;
    return WrappingAdd(min, g_RandomGen(size));
}

// The bonus of the magic level value moves the result that percentage of the way to the maximum.
inline int RollWithBonus(int min, int max, int magicLevel) {
    const int value = RollBetween(min, max);
    const int bonus = magicLevel / kMagicBonusUnit;
    if (bonus <= 0) return value;
    return std::min(WrappingAdd(value, PercentOf(WrappingSubtract(max, value), bonus)), max);
}
