// Puts the world's step counts back as they were. They belong to the process and outlive the core, as they go on from
// one login to the next in the client, and what falls every so many steps (the task reload, the bag's sorting, a
// title's frame, the music) falls on them, so a test that makes the world step would otherwise hand the next test
// another phase.
#pragma once

#include <cstdint>

#include "core/world/sub_world.h"

namespace support {

class StepCountGuard {
public:
    StepCountGuard() = default;
    StepCountGuard(const StepCountGuard&) = delete;
    StepCountGuard& operator=(const StepCountGuard&) = delete;
    ~StepCountGuard() {
        g_SubWorldSet.m_nLoopCount = m_loopCount;
        CurrentWorld().m_nFrame = m_frame;
    }

private:
    uint32_t m_loopCount = g_SubWorldSet.m_nLoopCount;
    uint32_t m_frame = CurrentWorld().m_nFrame;
};

}  // namespace support
