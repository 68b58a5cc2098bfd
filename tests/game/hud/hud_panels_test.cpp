/*
 * Puts values into the player's globals or straight into the HUD's parts, refreshes the HUD and
 * reads back what is on the screen. Most checks gather the texts of the visible nodes of the whole
 * scene, so they don't depend on which label holds a text. A change to the player shows only after
 * a refresh, which is why one stands between such a change and its check.
 */
#include <gmock/gmock.h>

#include "core/item/item_views.h"
#include "core/player/player.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "game/hud/notice_board.h"
#include "game/hud/quick_item_bar.h"
#include "game/hud/state_icons.h"
#include "hud_fixture.h"
#include "sample/item_ids.h"
#include "sample/skill_ids.h"

namespace {

using namespace sample;
using testing::Contains;
using testing::Not;

class HudPanelsTest : public support::HudFixture {
protected:
    static void Refresh() { TheHud().Show(Body(), true); }

    // The texts of the whole scene, as UTF-8.
    static std::vector<std::string> Texts() {
        // Returning false for a hidden node keeps the walk out of its children, so a text under a
        // closed panel does not count as shown.
        std::vector<std::string> texts;
        g_pGameWorld->Walk([&](engine::Node& node) {
            if (!node.IsVisible()) return false;
            if (!node.ShownText().empty()) texts.push_back(node.ShownText());
            return true;
        });
        return texts;
    }

    // The time is in game steps, 18 to a second, so 20 steps show as "2s".
    static void AddState(int skillId, int steps) {
        Body().m_StateList.push_back(KStateNode{.m_nSkillId = skillId, .m_nLevel = 1, .m_nTime = steps});
    }

    // The marker for further states is a child of the row too, but has no tag, so it is left out
    // of the count.
    static int ShownIcons(const StateIcons& icons) {
        int shown = 0;
        for (const auto& child : icons.Children()) shown += child->IsVisible() && child->Tag() != engine::kNoTag;
        return shown;
    }
};

TEST_F(HudPanelsTest, TheRoleStatePanelShowsThePlayersValues) {
    Body().m_nLife = 130;
    Body().m_Cur.lifeMax = 260;
    LocalPlayer().m_nExp = 0;
    // With nothing needed for the next level there is nothing to divide by, and the panel must
    // still show 0.000%.
    LocalPlayer().m_nNextLevelExp = 0;
    Refresh();
    EXPECT_THAT(Texts(), Contains("130/260"));
    EXPECT_THAT(Texts(), Contains("0.000%"));
    EXPECT_THAT(Texts(), Contains("Hạng: ?"));

    // 12 of 48 is a quarter, shown with three decimals.
    LocalPlayer().m_nExp = 12;
    LocalPlayer().m_nNextLevelExp = 48;
    NpcPlayerInfo info = Body().GetPlayerInfo();
    info.rank = 3;
    Body().SetPlayerInfo(info);
    Refresh();
    EXPECT_THAT(Texts(), Contains("25.000%"));
    EXPECT_THAT(Texts(), Contains("Hạng: 3"));
}

TEST_F(HudPanelsTest, FiveStateIconsAndAMarkerForMore) {
    const StateIcons* row = &TheHud().States();

    for (const int skill : {kSkillFireball, kSkillFireWall, kSkillFrostRing, kSkillIceField, kSkillThunder}) {
        AddState(skill, 20);
    }
    Refresh();
    EXPECT_EQ(ShownIcons(*row), 5);
    EXPECT_THAT(Texts(), Contains("2s"));

    // The sixth state gets no icon of its own but brings up the marker.
    AddState(kSkillIceVolley, 1080);
    Refresh();
    EXPECT_EQ(ShownIcons(*row), 5);
    // The marker stands after the fifth icon, and a tap on it opens no state.
    const engine::Node* marker = nullptr;
    for (const auto& child : row->Children()) {
        if (child->Tag() == engine::kNoTag && child->IsVisible()) marker = child.get();
    }
    ASSERT_TRUE(marker);
    // Icons stand 45 apart, so the marker is at 225, where a sixth icon would be.
    EXPECT_EQ(marker->Position().x, 5 * 45);
    EXPECT_FALSE(row->IconAt(marker->WorldBounds().Center()));
    const auto first = row->IconAt(row->ToWorld({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->skillId, kSkillFireball);
}

TEST_F(HudPanelsTest, TheCountdownAndTheServersText) {
    NoticeBoard& board = TheHud().Notices();
    // 3725 seconds are 3600 + 2 * 60 + 5, and the colour marks must not appear in the shown text.
    board.UpdateImmediaText("Cổng thành <color=255,0,0>mở<color> sau"_tcvn, 3725);
    Refresh();
    EXPECT_THAT(Texts(), Contains("Thời gian: 01:02:05"));
    EXPECT_THAT(Texts(), Contains("Cổng thành mở sau"));

    // A negative count keeps the countdown; 0 ends it and empties its label.
    board.UpdateImmediaText("Còn chút nữa"_tcvn, -1);
    Refresh();
    EXPECT_THAT(Texts(), Contains("Còn chút nữa"));
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("Thời gian: ")));
    board.UpdateImmediaText({}, 0);
    Refresh();
    EXPECT_THAT(Texts(), Not(Contains(testing::StartsWith("Thời gian: "))));
    EXPECT_THAT(Texts(), Not(Contains("Còn chút nữa")));
}

TEST_F(HudPanelsTest, QuickUseCellsShowTheirItemAndEmpty) {
    QuickItemBar& bar = TheHud().QuickItems();
    const int item =
        g_cImeItem.Create(1, kLifePotion.genre, kLifePotion.detail, kLifePotion.particular, kLifePotion.level);
    // Index 0 means that no item was created.
    ASSERT_NE(item, 0);
    Refresh();
    // No call has put the item into the bar yet: the refresh alone fills cell 1.
    ASSERT_TRUE(bar.StackOf(1));
    EXPECT_EQ(bar.StackOf(1)->Text(), "0");
    EXPECT_FALSE(bar.StackOf(0));

    // Item 0 empties the cell at once, without a refresh.
    bar.UpdateImmediaItem(1, 0);
    EXPECT_FALSE(bar.StackOf(1));
    // One cell before the first and one past the last must be ignored.
    for (const int cell : {-1, kQuickItemCells}) bar.UpdateImmediaItem(cell, item);
}

}  // namespace
