// Process-wide state that outlives what a test makes and releases, put back when the test ends, so that the next test
// in the process starts as it would in a process of its own.
#pragma once

#include <functional>
#include <utility>

namespace support {

// Runs what it was given when it goes away.
class PutBack {
public:
    explicit PutBack(std::function<void()> restore) : m_restore(std::move(restore)) {}
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;
    ~PutBack() { m_restore(); }

private:
    std::function<void()> m_restore;
};

// The core's options as they are now. They belong to the process, not to the core: the client reads them all again
// whenever it makes the core, and a test sets a few.
PutBack CoreOptionsAsTheyAre();

// The world's step counts as they are now. They go on from one login to the next in the client, and what falls every
// so many steps (the task reload, the bag's sorting, a title's frame, the music) falls on them, so a test that makes
// the world step would otherwise hand the next test another phase.
PutBack StepCountsAsTheyAre();

// The frozen clock moved on to a whole second at the end, where freezing put it, so that the next test's times round as
// they would in a process of its own. The clock only goes forward.
PutBack ClockOnAWholeSecondAtTheEnd();

}  // namespace support
