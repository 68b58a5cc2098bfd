/*
 * Measures time in two ways: KTimer reads the engine clock on every query, while the IR_ functions
 * use l_Time, which stands still until IR_UpdateTime samples the clock again.
 */
#include "base/timer.h"

#include <atomic>

#include "engine/clock.h"

KTimer g_cTimer;

namespace {

constexpr int64_t kMicrosecondsPerMillisecond = 1000;

std::atomic<uint32_t> l_Time = 0;

}  // namespace

void KTimer::Start() { m_nStart = engine::clock::Microseconds(); }

uint64_t KTimer::GetElapse() const { return (engine::clock::Microseconds() - m_nStart) / kMicrosecondsPerMillisecond; }

bool KTimer::Passed(uint64_t milliseconds) {
    if (GetElapse() < milliseconds) return false;
    Start();
    return true;
}

uint32_t IR_UpdateTime() { return l_Time = static_cast<uint32_t>(engine::clock::Milliseconds()); }

uint32_t IR_GetCurrentTime() { return l_Time; }

bool IR_IsTimePassed(uint32_t interval, uint32_t& last) {
    // Unsigned subtraction holds across the wrap: from 0xFFFFFFF0 to 0x10 is 32.
    if (l_Time - last < interval) return false;
    last += interval;
    return true;
}

void IR_NextFrame(int& frame, int count, uint32_t interval, uint32_t& last) {
    // An interval of 0 would keep the loop below running for ever.
    if (count <= 1 || interval == 0) return;
    while (IR_IsTimePassed(interval, last)) {
        if (++frame < count) continue;
        frame = 0;
        last = l_Time;
    }
}
