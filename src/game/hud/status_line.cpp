/*
 * Builds and updates a clock, a battery bar and a ping readout. The constructor places them and
 * hides the two labels and the battery picture, which takes its fill along as a child. Refresh
 * pulls new values from the wall clock, the platform and the shell, and leaves visibility alone.
 */
#include "game/hud/status_line.h"

#include <ctime>

#include "base/format.h"
#include "core/core_shell.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int64_t kGameZone = 7 * 3600;
constexpr Size kBatteryFill{26, 13};
constexpr float kStatusTextSize = 14;

}  // namespace

DisplayText ClockText(int64_t wallSeconds) {
    // The offset is added before a UTC breakdown, so the device's zone plays no part: 63000, which
    // is 17:30 UTC, becomes 88200 and reads "00:30:00".
    const std::time_t local = static_cast<std::time_t>(wallSeconds + kGameZone);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[80];
    const size_t length = std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return DisplayText(std::string_view(text, length));
}

engine::Color PingColor(uint32_t milliseconds) {
    // Yellow covers 200 to 999, both ends included.
    if (milliseconds < 200) return engine::kGreen;
    if (milliseconds > 999) return engine::kRed;
    return engine::kYellow;
}

StatusLine::StatusLine(const iCoreShell& shell)
    : m_Shell(shell),
      m_pClockLabel(AddLabel(*this, {.at = {50, 16}, .look = OutlinedText(kStatusTextSize)})),
      m_pBatterySprite(AddPicture(*this, "ui/battery_small.png", {125, 18})),
      m_pBatteryFill(
          m_pBatterySprite.Add<engine::Sprite>({.at = {2, 2}, .anchor = kBottomLeft}, kBatteryFill, engine::kRed)),
      m_pPingLabel(AddLabel(*this, {.at = {175, 16}, .look = OutlinedText(kStatusTextSize)})) {
    m_pBatterySprite.SetScale(1, 0.75f);
    m_pBatteryFill.SetSize({kBatteryFill.width, 16});
    for (engine::Node* node :
         {static_cast<engine::Node*>(&m_pClockLabel), static_cast<engine::Node*>(&m_pBatterySprite),
          static_cast<engine::Node*>(&m_pPingLabel)}) {
        node->SetVisible(false);
    }
}

void StatusLine::Refresh() {
    m_pClockLabel.SetText(ClockText(engine::clock::WallSeconds()));

    const float level = engine::BatteryLevel();
    // A negative level draws the whole bar and keeps the colour it had.
    if (level < 0) {
        m_pBatteryFill.SetSize(kBatteryFill);
    } else {
        m_pBatteryFill.SetSize({kBatteryFill.width * level, kBatteryFill.height});
        // Exactly 0.15 is already yellow, and exactly 0.2 is green.
        m_pBatteryFill.SetColor(level < 0.15f ? engine::kRed : level < 0.2f ? engine::kYellow : engine::kGreen);
    }

    const uint32_t ping = m_Shell.GetPing();
    m_pPingLabel.SetText(DisplayFormat("%ums", ping));
    m_pPingLabel.SetColor(PingColor(ping));
}
