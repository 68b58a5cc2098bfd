// 32-bit arithmetic that wraps around as the server's does, for values that come from messages and data files.
#pragma once

#include <cstdint>

constexpr int WrappingAdd(int a, int b) { return static_cast<int>(int64_t{a} + b); }
constexpr int WrappingSubtract(int a, int b) { return static_cast<int>(int64_t{a} - b); }
constexpr int WrappingMultiply(int a, int b) { return static_cast<int>(int64_t{a} * b); }
constexpr void AddTo(int& value, int amount) { value = WrappingAdd(value, amount); }

// Rounds towards zero.
constexpr int PercentOf(int value, int percent) { return static_cast<int>(int64_t{value} * percent / 100); }
