/*
 * Makes PutBack objects that either hold values copied at the call or, for the clock, work out
 * their step when they run.
 */
#include "support/put_back.h"

#include <array>
#include <cstdint>

#include "core/options.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"

namespace support {

PutBack CoreOptionsAsTheyAre() {
    std::array<int, kCoreOptionCount> values{};
    for (int option = 0; option < kCoreOptionCount; ++option) values[option] = GetCoreOption(option);
    // Captured by value, since the local array is gone by then.
    return PutBack([values] {
        for (int option = 0; option < kCoreOptionCount; ++option) SetCoreOption(option, values[option]);
    });
}

PutBack StepCountsAsTheyAre() {
    return PutBack([loopCount = g_SubWorldSet.m_nLoopCount, frame = CurrentWorld().m_nFrame] {
        // The world is looked up again at the end, not remembered.
        g_SubWorldSet.m_nLoopCount = loopCount;
        CurrentWorld().m_nFrame = frame;
    });
}

PutBack ClockOnAWholeSecondAtTheEnd() {
    return PutBack([] {
        constexpr int64_t kSecond = 1'000'000;  // microseconds
        // At 2,300,000 it adds 700,000; on a whole second the outer remainder turns 1,000,000 into
        // 0.
        engine::clock::AdvanceMicroseconds((kSecond - engine::clock::Microseconds() % kSecond) % kSecond);
    });
}

}  // namespace support
