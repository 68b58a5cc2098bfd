// The view of another player's equipment, as the sandbox answers for the town's scripted players.
#include <gmock/gmock.h>

#include <string>

#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "net/protocol/item_messages.h"
#include "sample/item_ids.h"
#include "sandbox/game/items.h"
#include "sandbox/game/town.h"
#include "support/scenario.h"
#include "ui/item/equipment_view.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The oldest scripted player, whose weapon is forged to the full.
constexpr DisplayView kViewed = "Trang";

// Box numbers of the sheet.
constexpr int kWeaponBox = 1;
constexpr int kNecklaceBox = 2;
constexpr int kCapBox = 0;

// Each test starts in the game with `viewed` holding the server's own record of the character. The
// tests read the client's sheet and never write to it; to change what it shows, they change that
// record and ask again.
class EquipmentView : public support::Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterGame();
        viewed = Server().Get<sandbox::Town>().FindPlayer(utf2tcvn(kViewed));
    }

    // Asks the server anew on each call, so a change to `viewed` has to come before it. The two
    // frames run before the wait because a sheet left open by an earlier call already meets the
    // wait's condition. The name goes out in TCVN, the encoding in which SetUp looks the player up
    // too.
    KuiParadeItem& View(DisplayView name = kViewed) {
        g_pCoreShell->OperationRequest(OP_VIEW_EQUIP, utf2tcvn(DisplayView(name)));
        RunFrames(2);
        WaitFor(OfType<KuiParadeItem>());
        return Find<KuiParadeItem>();
    }

    std::string Value(KuiParadeItem::Row row) { return View().Value(row)->Text().str(); }

    sandbox::Character* viewed = nullptr;
};

TEST_F(EquipmentView, ShowsTheSheetAndWhatIsWorn) {
    KuiParadeItem& sheet = View();
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_NAME)->Text(), " Trang ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_TITLE)->Text(), "---");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_TERRITORY)->Text(), " Bến Liễu ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_SPOUSE)->Text(), "---");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_PK)->Text(), " 0 ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_RANKING)->Text(), " 11 ");  // her place, below the ladder's ten rows
    EXPECT_FALSE(sheet.IsMale());

    const EquipmentBoxes& boxes = *sheet.Boxes();
    EXPECT_GT(boxes.ItemAt(kWeaponBox), 0);
    EXPECT_TRUE(boxes.Icon(kWeaponBox));
    EXPECT_TRUE(boxes.Icon(kCapBox));
    // The amulet is worn, but the necklace has no box.
    EXPECT_EQ(boxes.ItemAt(kNecklaceBox), 0);
    EXPECT_FALSE(sheet.Page()->FindByName("Necklace"));
    EXPECT_TRUE(Shows(Pic("ui/character_info/head.png")));
    EXPECT_TRUE(Shows("Thú cưỡi"));
}

TEST_F(EquipmentView, OnlyAnEnhancementAboveElevenIsMarked) {
    // This is the server's item, not the client's copy, so a new level reaches the sheet only with
    // the next View().
    sandbox::Item& weapon = *sandbox::ItemAt(*viewed, {POS_EQUIP, PLACE_WEAPON, 0});
    // Level 12 goes first: the second pass then also shows that a mark from the earlier answer
    // does not stay on when the same weapon comes back at 11.
    for (const auto& [level, marked] : {std::pair(12, true), std::pair(11, false)}) {
        weapon.enhanceLevel = level;
        EXPECT_EQ(View().Boxes()->Mark(kWeaponBox, true) != nullptr, marked) << level;
        // The second answer must not stack another sheet on the first.
        EXPECT_EQ(Count(OfType<KuiParadeItem>()), 1);
    }
}

// Each text of the server's is read within its field, however it ends.
TEST_F(EquipmentView, ReadsTheServersTextsWithinTheirFields) {
    // The message is sent without a request before it, so the sheet has to open from the message
    // alone. The fields not named here stay zero, which is why the territory reads as "---".
    ViewDataMessage message{.parade = {.ranking = 7, .pkValue = 3}};
    // Filling the whole array leaves no terminating zero. A reader that looked for one would run
    // on into the next field; the expected text stops at the field's 32 characters.
    std::fill(std::begin(message.parade.name), std::end(message.parade.name), 'N');
    std::fill(std::begin(message.parade.spouse), std::end(message.parade.spouse), 'S');
    Send(message);
    KuiParadeItem& sheet = Find<KuiParadeItem>();
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_NAME)->Text(), " " + std::string(32, 'N') + " ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_SPOUSE)->Text(), " " + std::string(32, 'S') + " ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_TERRITORY)->Text(), "---");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_RANKING)->Text(), " 7 ");
    EXPECT_EQ(sheet.Value(KuiParadeItem::ROW_PK)->Text(), " 3 ");
}

TEST_F(EquipmentView, ATouchPressesTheBoxOfTheItemUnderIt) {
    KuiParadeItem& sheet = View();
    const EquipmentBoxes& boxes = *sheet.Boxes();
    const engine::Rect weapon = boxes.TouchRect(kWeaponBox);
    const engine::Node* normal = sheet.Page()->FindByName("box_Weapon");
    const engine::Node* pressed = sheet.Page()->FindByName("box_click_Weapon");
    // These pointers are dereferenced below, so a missing node has to end the test here.
    ASSERT_TRUE(normal && pressed && boxes.Icon(kWeaponBox));
    TapAt(weapon.Center());
    EXPECT_EQ(boxes.Icon(kWeaponBox)->GetColor(), engine::kYellow);
    EXPECT_FALSE(normal->IsVisible());
    EXPECT_TRUE(pressed->IsVisible());

    g_pGameWorld->Windows().Remove(WindowTag::Description);  // the touch opened the item's popup
    // A point 80 units above the cap's centre is off the weapon, so this touch lets the weapon go:
    // the white icon returns and the two box pictures swap back.
    TapAt(sheet.Page()->FindByName("box_Cap")->WorldBounds().Center() + engine::Vec2(0, 80));
    EXPECT_EQ(boxes.Icon(kWeaponBox)->GetColor(), engine::kWhite);
    EXPECT_TRUE(normal->IsVisible());
    EXPECT_FALSE(pressed->IsVisible());
}

// The two action buttons are found by their captions and must leave the sheet open; the close
// button has no caption here and is found by its picture.
TEST_F(EquipmentView, TheActionButtonsDoNothingAndTheCloseButtonCloses) {
    View();
    Tap("Nhắn tin");
    Tap("Thêm hảo hữu");
    EXPECT_TRUE(Shows<KuiParadeItem>());
    Tap(Pic("ui/equip/btt-close-normal.png"));
    EXPECT_FALSE(Shows<KuiParadeItem>());
}

}  // namespace
