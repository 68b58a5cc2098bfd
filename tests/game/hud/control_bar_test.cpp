/*
 * Taps the buttons of the control bar and checks the pictures shown, the options set, the packets
 * sent and the notices given. Buttons are found by tag in the tree under the bar's controls and
 * pressed by touches at their centres, so a tap takes the way of a finger on the screen. Tags
 * repeat between the bar and its PK panel, and a flag tells which of the two is meant.
 */
#include <gmock/gmock.h>

#include "core/autoplay/player_ai.h"
#include "core/options.h"
#include "core/player/player.h"
#include "engine/widgets/button.h"
#include "game/hud/control_bar.h"
#include "game/hud/skill_pad.h"
#include "game/window_stack.h"
#include "hud_fixture.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testing::IsEmpty;

constexpr int kPkButton = 2;
constexpr int kAutoPlay = 10;
constexpr int kHorse = 12;
constexpr int kPageSwitch = 15;
constexpr int kTopSwitch = 17;
constexpr int kPlayersToggle = 31;
constexpr int kRoleSheet = 0;
constexpr int kSuperShop = 7;
// Serves both as the tag of a button in the PK panel and as the mode expected in the packet.
constexpr int kHighestPkMode = 5;

class ControlBarTest : public support::HudFixture {
protected:
    // The button of that tag among the control bar's, or the PK panel's; those of the PK panel come last.
    static engine::Button& ButtonOf(int tag, bool pkPanel = false) {
        engine::Button* found = nullptr;
        // Hidden buttons are gathered too, so a test can ask whether one is shown. Tag 0, for
        // example, is both the role sheet's and a PK mode's: front gives the first, back the
        // second. At least one button must bear the tag.
        std::vector<engine::Button*> all;
        TheHud().Controls().Walk([&](engine::Node& node) {
            if (auto* button = dynamic_cast<engine::Button*>(&node); button && node.Tag() == tag) all.push_back(button);
            return true;
        });
        found = pkPanel ? all.back() : all.front();
        return *found;
    }

    void TapButton(int tag, bool pkPanel = false) {
        const Vec2 at = ButtonOf(tag, pkPanel).WorldBounds().Center();
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
};

TEST_F(ControlBarTest, ThePlayersToggleShowsWhatItsNextPressDoes) {
    EXPECT_EQ(ButtonOf(kPlayersToggle).ShownPicture(), "ui/game_play/control/hide_player.png");
    TapButton(kPlayersToggle);
    EXPECT_EQ(GetCoreOption(OPTION_HIDE_PLAYERS), 1);
    EXPECT_EQ(ButtonOf(kPlayersToggle).ShownPicture(), "ui/game_play/control/show_player.png");
    TapButton(kPlayersToggle);
    EXPECT_EQ(GetCoreOption(OPTION_HIDE_PLAYERS), 0);
    EXPECT_EQ(ButtonOf(kPlayersToggle).ShownPicture(), "ui/game_play/control/hide_player.png");
}

TEST_F(ControlBarTest, ThePkPanelOpensAboveItsButtonAndSendsTheChosenMode) {
    TapButton(kPkButton);
    const engine::Button& mode = ButtonOf(kHighestPkMode, true);
    ASSERT_TRUE(mode.IsShown());
    // The parent of a mode button is the panel itself, whose place is measured from the button
    // that opens it.
    EXPECT_EQ(mode.Parent()->Position(), ButtonOf(kPkButton).Position() + Vec2(0, 120));
    TapButton(kHighestPkMode, true);
    ASSERT_EQ(Sent<SetPKStatePacket>().size(), 1u);
    EXPECT_EQ(Sent<SetPKStatePacket>()[0].mode, kHighestPkMode);
    EXPECT_FALSE(mode.IsShown());

    // A touch on the map puts the panel away too.
    TapButton(kPkButton);
    EXPECT_TRUE(ButtonOf(0, true).IsShown());
    TheHud().TakeTouch({640, 400});
    EXPECT_FALSE(ButtonOf(0, true).IsShown());
}

TEST_F(ControlBarTest, SwitchesShowOneGroupOrTheOther) {
    const engine::Button& roleSheet = ButtonOf(kRoleSheet);
    const engine::Button& turnPage = ButtonOf(kSkillPageTag);
    EXPECT_TRUE(roleSheet.IsShown());
    EXPECT_FALSE(turnPage.IsShown());
    TapButton(kPageSwitch);
    EXPECT_FALSE(roleSheet.IsShown());
    EXPECT_TRUE(turnPage.IsShown());

    TapButton(kTopSwitch);
    EXPECT_FALSE(ButtonOf(kSuperShop).IsShown());
    EXPECT_EQ(ButtonOf(kTopSwitch).ShownPicture(), "ui/game_play/control/in-icon-out.png");
    TapButton(kTopSwitch);
    EXPECT_TRUE(ButtonOf(kSuperShop).IsShown());
    EXPECT_EQ(ButtonOf(kTopSwitch).ShownPicture(), "ui/game_play/control/in-icon.png");
}

TEST_F(ControlBarTest, ABlockedSceneLeavesOnlyTheSkillPageAtHand) {
    // The button that turns the skill page is hidden at first, so this switch must come before
    // touches are disabled.
    TapButton(kPageSwitch);
    g_pGameWorld->Windows().EnableTouch(false);
    TapButton(kHorse);
    TapButton(kLockTargetTag);
    TapButton(kSkillPageTag);
    EXPECT_THAT(Sent<RidePacket>(), IsEmpty());
    EXPECT_THAT(Notified(NTF_LOCK_TARGET), IsEmpty());
    // One tap on the page button got through the block and led to page 2.
    EXPECT_EQ(TheHud().Skills().ShownPage(), 2);

    // The same taps now give exactly one packet and one notice, so the earlier silence came from
    // the block, and the blocked taps were not kept for later.
    g_pGameWorld->Windows().EnableTouch(true);
    TapButton(kHorse);
    TapButton(kLockTargetTag);
    EXPECT_EQ(Sent<RidePacket>().size(), 1u);
    EXPECT_EQ(Notified(NTF_LOCK_TARGET).size(), 1u);
}

TEST_F(ControlBarTest, TheAutoButtonSwitchesAutomaticPlayAndShowsIt) {
    TapButton(kAutoPlay);
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    EXPECT_EQ(ButtonOf(kAutoPlay).ShownPicture(), "ui/game_play/control/auto-click.png");
    TapButton(kAutoPlay);
    EXPECT_FALSE(LocalPlayer().m_cAI.IsActiving());
    EXPECT_EQ(ButtonOf(kAutoPlay).ShownPicture(), "ui/game_play/control/auto.png");
}

}  // namespace
