/*
 * Sets the player's targets to wolves spawned for the test and checks what the target panel shows
 * after a refresh. The panel and the body's target fields act on each other: a target opens the
 * panel, and hiding the panel clears the target it was showing.
 */
#include <gmock/gmock.h>

#include "core/player/player.h"
#include "engine/label.h"
#include "game/hud/target_panel.h"
#include "hud_fixture.h"
#include "sample/npc_ids.h"

namespace {

using namespace sample;

// Tags of the panel's labels, by which TextOf finds them.
constexpr int kLifeTextTag = 4;
constexpr int kNameTag = 5;
constexpr int kLevelTag = 6;

class TargetPanelTest : public support::HudFixture {
protected:
    static TargetPanel& Panel() { return TheHud().Target(); }
    static void Refresh() { TheHud().Show(Body(), true); }

    static std::string TextOf(int tag) {
        std::string text;
        Panel().Walk([&](engine::Node& node) {
            // The cast skips nodes of another kind that carry the same tag; with no match the
            // result is empty.
            if (node.Tag() == tag && dynamic_cast<engine::Label*>(&node)) text = node.ShownText();
            return text.empty();
        });
        return text;
    }

    int Wolf(std::string_view name) {
        return Spawn({.settingIndex = kNpcWolf, .at = wild::kWolfClearing, .name = GameText(name), .life = 300});
    }
};

TEST_F(TargetPanelTest, ShowsTheSelectedCharacterWithItsLife) {
    const int wolf = Wolf("Grey");
    Npc[wolf].m_nLife = 120;
    Body().m_Target.selected = wolf;
    Refresh();
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Panel().ShownNpc(), wolf);
    EXPECT_EQ(TextOf(kNameTag), "Grey");
    EXPECT_EQ(TextOf(kLevelTag), "10");
    // The maximum is read from the wolf, as the core works it out itself.
    EXPECT_EQ(TextOf(kLifeTextTag), "120/" + std::to_string(Npc[wolf].m_Cur.lifeMax));

    Npc[wolf].m_nLife = 60;
    Refresh();
    EXPECT_EQ(TextOf(kLifeTextTag), "60/" + std::to_string(Npc[wolf].m_Cur.lifeMax));
}

TEST_F(TargetPanelTest, AKilledTargetHidesThePanelAndLetsGo) {
    const int wolf = Wolf("Grey");
    Body().m_Target.selected = wolf;
    Refresh();
    // The death is set directly, so the index still names a wolf and only its state tells that it
    // is gone.
    Npc[wolf].SetDoing(DO_DEATH);
    Refresh();
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(Panel().ShownNpc(), 0);
    EXPECT_EQ(Body().m_Target.selected, 0);
}

TEST_F(TargetPanelTest, TheLockedTargetComesFirstAndSwitchesThePanel) {
    const int grey = Wolf("Grey");
    const int black = Wolf("Black");
    Body().m_Target.selected = grey;
    Body().m_Target.locked = black;
    Refresh();
    // Both targets are set, and the locked one wins.
    EXPECT_EQ(Panel().ShownNpc(), black);
    Body().m_Target.locked = grey;
    Refresh();
    EXPECT_EQ(TextOf(kNameTag), "Grey");

    // Hiding lets go of the locked one first.
    Panel().Hide();
    // Only the lock is cleared by one Hide; the selection is left.
    EXPECT_EQ(Body().m_Target.locked, 0);
    EXPECT_EQ(Body().m_Target.selected, grey);
}

TEST_F(TargetPanelTest, ASlotTakenByAnotherCharacterHidesThePanel) {
    const int wolf = Wolf("Grey");
    Body().m_Target.selected = wolf;
    Refresh();
    // A new name under the same index stands for another character in the slot, so the index alone
    // must not keep the panel open.
    Npc[wolf].m_strName = "Someone else";
    Refresh();
    EXPECT_FALSE(Panel().IsShown());
}

}  // namespace
