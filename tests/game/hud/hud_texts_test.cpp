/*
 * Checks the HUD's conversions of times, pings and angles at the values where their result
 * changes, without a scene.
 */
#include <gtest/gtest.h>

#include "game/hud/skill_pad_menu.h"
#include "game/hud/state_icons.h"
#include "game/hud/status_line.h"
#include "support/display_text_compare.h"

namespace {

TEST(HudTexts, TimeLeftOfAState) {
    struct Case {
        int steps;
        const char* text;
    };
    // Seconds round up, so 20 steps read 2s, but a full minute of 1080 steps already reads 2m.
    for (const Case& state : {Case{-1, "1s"}, Case{18, "1s"}, Case{20, "2s"}, Case{1079, "60s"}, Case{1080, "2m"},
                              Case{64'799, "60m"}, Case{64'800, "2h"}, Case{1'555'200, "2d"}}) {
        EXPECT_EQ(StateTimeText(state.steps), state.text) << state.steps;
    }
}

TEST(HudTexts, TheClockKeepsTheGamesZone) {
    constexpr int64_t k173005 = (17 * 60 + 30) * 60 + 5;  // on the first day of 1970, UTC
    // Seven hours ahead of UTC, 17:30:05 becomes 24:30:05 and wraps to 00:30:05.
    EXPECT_EQ(ClockText(k173005), "00:30:05");
    EXPECT_EQ(ClockText(0), "07:00:00");
}

TEST(HudTexts, PingColours) {
    EXPECT_EQ(PingColor(199), engine::kGreen);
    EXPECT_EQ(PingColor(200), engine::kYellow);
    EXPECT_EQ(PingColor(999), engine::kYellow);
    EXPECT_EQ(PingColor(1000), engine::kRed);
}

TEST(HudTexts, DirectionsOfTheAim) {
    struct Case {
        float degrees;
        int direction;
    };
    // A turn has 64 directions, shifted by 16: 270 degrees give 48 + 16 = 64, which wraps to 0.
    for (const Case& aim : {Case{0, 16}, Case{90, 32}, Case{180, 48}, Case{270, 0}, Case{359, 15}, Case{360, 16}}) {
        EXPECT_EQ(convertDir360ToDir64(aim.degrees), aim.direction) << aim.degrees;
    }
}

}  // namespace
