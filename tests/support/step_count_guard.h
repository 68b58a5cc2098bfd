// Puts the world's step count back as it was. The count belongs to the process and outlives the core, and what falls
// every so many steps (the task reload, the bag's sorting, a title's frame) falls on it, so a test that makes the world
// step would otherwise hand the next test another phase.
#pragma once

#include <cstdint>

#include "core/world/sub_world.h"

namespace support {

class StepCountGuard {
public:
    StepCountGuard() = default;
    StepCountGuard(const StepCountGuard&) = delete;
    StepCountGuard& operator=(const StepCountGuard&) = delete;
    ~StepCountGuard() { g_SubWorldSet.m_nLoopCount = m_before; }

private:
    uint32_t m_before = g_SubWorldSet.m_nLoopCount;
};

}  // namespace support
