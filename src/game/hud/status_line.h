// The clock, the battery and the ping in the bottom left corner. They are kept up to date though nothing shows them.
#pragma once

#include <cstdint>

#include "base/game_text.h"
#include "engine/color.h"
#include "engine/node.h"

class iCoreShell;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The game's time of day, seven hours ahead of UTC whatever the device's zone: "00:30:05".
DisplayText ClockText(int64_t wallSeconds);
engine::Color PingColor(uint32_t milliseconds);

class StatusLine final : public engine::Node {
public:
    explicit StatusLine(const iCoreShell& shell);

    void Refresh();

private:
    const iCoreShell& m_Shell;
    engine::Label& m_pClockLabel;
    engine::Sprite& m_pBatterySprite;
    engine::Sprite& m_pBatteryFill;
    engine::Label& m_pPingLabel;
};
