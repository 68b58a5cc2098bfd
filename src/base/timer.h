// The stopwatch and the frame clock. Both are monotonic.
#pragma once

#include <cstdint>

// A timer that was never started has been running for a long time.
class KTimer {
public:
    void Start();
    uint64_t GetElapse() const;  // milliseconds

    // True, and starts again, when at least that long has elapsed.
    bool Passed(uint64_t milliseconds);

private:
    int64_t m_nStart = 0;  // microseconds
};

// The logic clock, from which the number of steps to run is derived.
extern KTimer g_cTimer;

// The frame clock: wrapping milliseconds, taken once per drawn frame so that all its animations see the same time.
uint32_t IR_UpdateTime();
uint32_t IR_GetCurrentTime();

// True when `interval` has passed since `last`, which then advances by one interval.
bool IR_IsTimePassed(uint32_t interval, uint32_t& last);

// Advances `frame` by one for each whole interval since `last`. On wrapping to 0 the timing starts afresh.
void IR_NextFrame(int& frame, int count, uint32_t interval, uint32_t& last);
