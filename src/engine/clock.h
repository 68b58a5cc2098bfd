// The one source of time. It follows the system's clocks until a test freezes it and moves it by hand.
#pragma once

#include <cstdint>

namespace engine::clock {

// Monotonic time since an arbitrary moment well in the past; never 0.
int64_t Microseconds();
int64_t Milliseconds();

// Time of day, since 1970-01-01 UTC.
int64_t WallMilliseconds();
int64_t WallSeconds();

// From now on both clocks move only through Advance.
void Freeze();
void Advance(int64_t milliseconds);
void AdvanceMicroseconds(int64_t microseconds);

}  // namespace engine::clock
