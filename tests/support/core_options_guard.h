// Puts the core's options back as they were when it was made. They belong to the process, not to the core, so a test
// that sets one would otherwise hand it to every test after it.
#pragma once

#include <array>

#include "core/options.h"

namespace support {

class CoreOptionsGuard {
public:
    CoreOptionsGuard() {
        for (int option = 0; option < kCoreOptionCount; ++option) m_values[option] = GetCoreOption(option);
    }
    CoreOptionsGuard(const CoreOptionsGuard&) = delete;
    CoreOptionsGuard& operator=(const CoreOptionsGuard&) = delete;
    ~CoreOptionsGuard() {
        for (int option = 0; option < kCoreOptionCount; ++option) SetCoreOption(option, m_values[option]);
    }

private:
    std::array<int, kCoreOptionCount> m_values{};
};

}  // namespace support
