// The strip near the top of the screen that lists the system messages of the last three seconds.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/layer.h"

namespace engine {
class ListView;
}

// It is hidden while it has no lines.
class KuiSysMessage final : public engine::Layer {
public:
    KuiSysMessage();

    // A game text. An empty one is ignored.
    void MessageArrival(std::string_view text);

protected:
    void Update(float seconds) override;

private:
    void FitToLines();

    engine::ColorLayer& m_Frame;
    engine::ListView& m_Lines;
    std::deque<uint32_t> m_ArrivalTimes;  // of the lines, on the frame clock
};
