// Puts the frozen clock on a whole second when a test ends, where freezing put it, so that the next test's times round
// as they would in a process of its own. The clock belongs to the process and only goes forward.
#pragma once

#include <cstdint>

#include "engine/clock.h"

namespace support {

class ClockGuard {
public:
    ClockGuard() = default;
    ClockGuard(const ClockGuard&) = delete;
    ClockGuard& operator=(const ClockGuard&) = delete;
    ~ClockGuard() {
        constexpr int64_t kSecond = 1'000'000;  // microseconds
        engine::clock::AdvanceMicroseconds((kSecond - engine::clock::Microseconds() % kSecond) % kSecond);
    }
};

}  // namespace support
