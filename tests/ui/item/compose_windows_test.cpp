// The compose window, the lottery wheel and the hand-in box in the running game, opened by the core's notifications.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/client_callback.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/trade_windows.h"
#include "game/window_stack.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/compose_window.h"
#include "ui/item/hand_in_box.h"
#include "ui/item/lottery_wheel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the server would say goes in through Send, and what the client answers is read with
// Received. The packets stay readable after a call, so counts and lists run from the start of the
// game and not from the last check.
class ComposeWindows : public support::Scenario {
protected:
    // A beginner with a few things in the bag.
    void EnterWithItems(int count = 4) {
        EnterGame({.prepare = [count](sandbox::Character& hero) {
            const sample::ItemKind kinds[] = {sample::Gear(EQUIP_MELEE_WEAPON), sample::kWhetstone,
                                              sample::Gear(EQUIP_ARMOR), sample::kArmorRivet, sample::kWildHerb};
            // The kinds are taken in turn: the default of four gives the weapon, the whetstone,
            // the armour and the rivet, and a sixth item would start again with the weapon.
            for (int i = 0; i < count; ++i) {
                sandbox::GiveItem(hero, sandbox::MakeItem(kinds[i % std::size(kinds)]), false);
            }
        }});
        RunFrames(5);
    }

    // The pool indices of the bag's items, in the order of the core's list.
    static std::vector<int> BagItems() {
        std::vector<int> items;
        for (const KUiObjAtRegion& item : g_pCoreShell->GetGameData(GD_BAG_ITEMS)) items.push_back(item.index);
        return items;
    }

    // Returns a copy, which the caller may change without touching the core's list. An unknown
    // item fails the test and gives an empty record.
    static KUiObjAtRegion BagRecord(int item) {
        for (const KUiObjAtRegion& record : g_pCoreShell->GetGameData(GD_BAG_ITEMS)) {
            if (record.index == item) return record;
        }
        ADD_FAILURE() << "no such bag item";
        return {};
    }

    // The values in the order of sending: 1 tells the server that the compose window opened, 0
    // that it closed.
    std::vector<int> EnchaseNotices() {
        std::vector<int> values;
        for (const NotifyPacket& packet : Received<NotifyPacket>()) {
            // The value is first copied into a temporary, so that push_back binds its reference to
            // the copy and not to the message's own field.
            if (packet.id == NOTIFY_ENCHASE_WINDOW) values.push_back(decltype(packet.value){packet.value});
        }
        return values;
    }

    int Notices(ClientNotice id) {
        const auto packets = Received<NotifyPacket>();
        return static_cast<int>(std::ranges::count(packets, id, &NotifyPacket::id));
    }

    static WindowStack& Windows() { return g_pGameWorld->Windows(); }
};

// ---- The compose window

class Compose : public ComposeWindows {
protected:
    // The window is opened by the server's notice, as nothing in the client is tapped for it. The
    // reference is good only until the window closes.
    KuiEnchase& OpenCompose() {
        Send(NotifyClientMessage{.kind = ServerNotice::kOpenEnchase, .value = 0});
        return Find<KuiEnchase>();
    }

    // The bag's record with its place rewritten: the compose window reads the slot from the row,
    // so slot 3 is column 0, row 3.
    static KUiObjAtRegion InSlot(int item, int slot) {
        KUiObjAtRegion record = BagRecord(item);
        record.column = 0;
        record.row = slot;
        return record;
    }

    // An item has several nodes in the window whose names share a start, so they are counted by
    // that start. A shown item has three; more would mean that a move left old ones behind, and 0
    // that the item is gone.
    static int NodesOf(const KuiEnchase& window, int item) {
        const std::string icon = "item_" + std::to_string(Item[item].m_dwID);
        int nodes = 0;
        for (const auto& child : window.Content().Children()) nodes += child->Name().starts_with(icon) ? 1 : 0;
        return nodes;
    }
};

TEST_F(Compose, ItemsLieOnTheirSlotsCellsAndMoveWhenAddedAgain) {
    EnterWithItems();
    KuiEnchase& window = OpenCompose();
    const std::vector<int> items = BagItems();
    ASSERT_GE(items.size(), 3u);

    // The centre, then clockwise from the top.
    for (const auto& [slot, item] : {std::pair(0, items[0]), std::pair(1, items[1]), std::pair(3, items[2])}) {
        const KUiObjAtRegion record = InSlot(item, slot);
        // With true the item is put on its slot, with false it is taken off, and a null record
        // further down clears every slot.
        window.UpdateItem(&record, true);
        EXPECT_EQ(window.Cells().Icon(item)->Position(), window.SlotCenter(slot)) << slot;
        EXPECT_EQ(window.Cells().Square(item)->GetSize(), engine::Size(68, 68));
        EXPECT_EQ(NodesOf(window, item), 3);
    }
    // The offsets count down from the top of the content while positions count up from the bottom.
    // Slot 1 therefore lies 178 - 67 = 111 above the centre.
    EXPECT_EQ(window.SlotCenter(0), Vec2(377, window.Content().Height() - 178));
    EXPECT_EQ(window.SlotCenter(1), Vec2(377, window.Content().Height() - 67));

    // The item still lies on slot 0. Adding it to slot 5 moves it, so the number of entries stays
    // at three.
    const KUiObjAtRegion moved = InSlot(items[0], 5);
    window.UpdateItem(&moved, true);
    EXPECT_EQ(NodesOf(window, items[0]), 3);
    EXPECT_EQ(window.Cells().Icon(items[0])->Position(), window.SlotCenter(5));
    EXPECT_EQ(window.Cells().Entries().size(), 3u);

    // A slot that has no cell shows nothing.
    const KUiObjAtRegion nowhere = InSlot(items[1], 9);
    // This item was on slot 1 until now, so its old nodes must go as well when the new slot has no
    // cell.
    window.UpdateItem(&nowhere, true);
    EXPECT_EQ(NodesOf(window, items[1]), 0);

    const KUiObjAtRegion gone = InSlot(items[2], 3);
    window.UpdateItem(&gone, false);
    EXPECT_EQ(NodesOf(window, items[2]), 0);

    window.UpdateItem(nullptr, false);
    EXPECT_THAT(window.Cells().Entries(), IsEmpty());
    EXPECT_EQ(NodesOf(window, items[0]), 0);
}

TEST_F(Compose, AnIndexOutsideThePoolIsReportedAndChangesNothing) {
    EnterWithItems();
    KuiEnchase& window = OpenCompose();
    const KUiObjAtRegion kept = InSlot(BagItems()[0], 0);
    window.UpdateItem(&kept, true);
    // Index 0 is refused just like 512, so it does not stand for an item. Taking the message boxes
    // empties them, and each round sees only its own.
    for (const int index : {0, 512}) {
        const KUiObjAtRegion bad{.kind = UOK_ITEM, .index = index, .row = 1, .width = 1, .height = 1};
        window.UpdateItem(&bad, true);
        EXPECT_THAT(TakeMessageBoxes(), ElementsAre(engine::MessageBox{"数据有误", "物品"})) << index;
    }
    EXPECT_EQ(window.Cells().Entries().size(), 1u);
}

TEST_F(Compose, TheVerdictAndTheCostFollowTheCore) {
    EnterWithItems();
    KuiEnchase& window = OpenCompose();
    struct Case {
        int recipe, cost;
        DisplayView verdict;
        std::string cost_text;
    };
    // 53,000 is split into 5 times 10,000 and a rest of 3,000. With 50,000 the rest is 0 and is
    // left out, while 10,000 itself is still written in full. Recipe 0 is a valid one; the error
    // comes with -1.
    const Case cases[] = {
        {0, 53'000, ENCHASE_VALIDATE_SUCCESS, " 5V  3000 Tien dong "},
        {2, 50'000, ENCHASE_VALIDATE_SUCCESS, " 5V  Tien dong "},
        {1, 10'000, ENCHASE_VALIDATE_SUCCESS, " 10000 Tien dong "},
        {-1, 0, ENCHASE_VALIDATE_ERROR, " 0 Tien dong "},
    };
    for (const Case& c : cases) {
        window.UpdateEnchaseInfo(c.recipe, c.cost);
        EXPECT_EQ(window.VerdictLabel().Text(), c.verdict) << c.cost;
        EXPECT_EQ(window.CostLabel().Text(), c.cost_text);
        EXPECT_EQ(window.Recipe(), c.recipe);
    }
}

TEST_F(Compose, StartAsksForTheRecipeOnlyWhenOneFits) {
    EnterWithItems();
    KuiEnchase& window = OpenCompose();
    window.UpdateEnchaseInfo(KuiEnchase::kNoRecipe, 0);
    Tap(ENCHASE_START_ACTION);
    EXPECT_EQ(Notices(NOTIFY_ENCHASE), 0);

    // Recipe and cost differ, so the check on the packet shows that the recipe's number is sent
    // and not the cost.
    window.UpdateEnchaseInfo(1, 300);
    Tap(ENCHASE_START_ACTION);
    const auto packets = Received<NotifyPacket>();
    const auto asked = std::ranges::find(packets, NOTIFY_ENCHASE, &NotifyPacket::id);
    // Fatal, because the iterator is dereferenced next and must not be the end.
    ASSERT_NE(asked, packets.end());
    EXPECT_EQ(asked->value, 1);
}

TEST_F(Compose, ATapOpensTheCellThatIsDrawnThere) {
    EnterWithItems();
    KuiEnchase& window = OpenCompose();
    const int item = BagItems()[0];
    const KUiObjAtRegion record = InSlot(item, 3);
    window.UpdateItem(&record, true);
    const engine::Sprite& square = *window.Cells().Square(item);

    // Where a cell's touch area would lie if it were taken twice its width to the right: nothing is hit there.
    TapAt(square.ToWorld({68 * 2 + 34, 34}));
    // White and ordinal 0 are the state of a cell that was not touched. The tap went to x = 170 in
    // a square only 68 wide.
    EXPECT_EQ(window.Cells().Icon(item)->GetColor(), engine::kWhite);
    EXPECT_EQ(window.Cells().Entries().begin()->second.ordinal, 0);

    TapAt(square.ToWorld({34, 34}));
    // One item was added, so the first entry is the touched one. The touch writes into it where
    // the item lies: the container, the row that stands for the slot, and the square's bounds in
    // world coordinates.
    const KUiItemdObject& touched = window.Cells().Entries().begin()->second;
    EXPECT_EQ(window.Cells().Icon(item)->GetColor(), engine::kYellow);
    EXPECT_EQ(touched.ordinal, -1);
    EXPECT_EQ(touched.container, UOC_ENCHASE);
    EXPECT_EQ(touched.row, 3);
    EXPECT_EQ(touched.rect, square.WorldBounds());
}

TEST_F(Compose, TheServerHearsOfTheOpeningOnceAndOfTheClosingTwice) {
    EnterWithItems();
    OpenCompose();
    EXPECT_THAT(EnchaseNotices(), ElementsAre(1));
    EXPECT_TRUE(Windows().IsOpen(WindowTag::Bag));
    EXPECT_TRUE(Windows().IsTouchBlocked());

    Tap(Pic("ui/popup/popup-close-btn.png"));
    EXPECT_FALSE(Windows().IsOpen(WindowTag::Enchase));
    // The close button makes the window report its end twice. Closing it by way of the bag, as in
    // the next test, reports it once.
    EXPECT_THAT(EnchaseNotices(), ElementsAre(1, 0, 0));
}

TEST_F(Compose, ClosingTheBagEndsTheComposeWindow) {
    EnterWithItems();
    OpenCompose();
    // Only the bag is closed here; the compose window, which opened together with it, has to
    // follow by itself.
    Find<KuiItem>().closePopLayer();
    RunFrames();
    EXPECT_FALSE(Windows().IsOpen(WindowTag::Enchase));
    EXPECT_THAT(EnchaseNotices(), ElementsAre(1, 0));
}

// ---- The lottery wheel

class Lottery : public ComposeWindows {
protected:
    // The notice's value is the slot on which the wheel has to end.
    KuiTreasureChest& OpenWheel(int slot) {
        Send(NotifyClientMessage{.kind = ServerNotice::kOpenTreasureChest, .value = slot});
        return Find<KuiTreasureChest>();
    }

    // The slot records count y downwards from the top of the wheel, whereas nodes count upwards,
    // hence the height minus 48 minus y. The point is then turned into world coordinates for a
    // tap.
    static Vec2 SlotPoint(const KuiTreasureChest& wheel, int slot) {
        const KuiTreasureChest::SlotRecord& record = KuiTreasureChest::kSlots[slot];
        return wheel.Wheel().ToWorld({record.x + 18, wheel.Wheel().Height() - 48 - record.y});
    }
};

TEST_F(Lottery, StopWaitsForFullSpeedAndTheWheelEndsOnTheDraw) {
    EnterGame();
    KuiTreasureChest& wheel = OpenWheel(5);
    ASSERT_NE(wheel.StopButton(), nullptr);
    EXPECT_FALSE(wheel.StopButton()->IsEnabled());
    // The button is still disabled, so this tap must not change the phase.
    Tap(*wheel.StopButton());
    EXPECT_EQ(wheel.Spin().Phase(), KTreasureSpin::SPIN_RUNNING);

    // Enough frames for the wheel to reach full speed, which is what enables the button.
    RunFrames(60);
    EXPECT_TRUE(wheel.StopButton()->IsEnabled());
    Tap(*wheel.StopButton());
    EXPECT_NE(wheel.Spin().Phase(), KTreasureSpin::SPIN_RUNNING);
    EXPECT_FALSE(wheel.StopButton()->IsEnabled());

    // The wheel runs out and closes by itself. The reference to it must not be used after this
    // line.
    WaitUntilGone(OfType<KuiTreasureChest>());
    EXPECT_EQ(Notices(NOTIFY_CHEST_DONE), 1);
    EXPECT_FALSE(Windows().IsOpen(WindowTag::TreasureChest));
}

TEST_F(Lottery, ATouchOnASlotShowsItsNameAndOneBetweenSlotsShowsNothing) {
    EnterGame();
    KuiTreasureChest& wheel = OpenWheel(0);
    // Slot 5 is hit up to just under 20 to the side of its middle: 19.5 still counts, while 20
    // gives -1.
    EXPECT_EQ(wheel.GetPointAtPos(188 + 18 + 19.5F, wheel.Wheel().Height() - 48 - 218), 5);
    EXPECT_EQ(wheel.GetPointAtPos(188 + 18 + 20, wheel.Wheel().Height() - 48 - 218), -1);

    TapAt(SlotPoint(wheel, 5));
    EXPECT_TRUE(Shows("Tử Vi"));

    // The description from the first touch is removed, as otherwise the check below would find it
    // still open.
    Windows().Remove(WindowTag::Description);
    TapAt(wheel.Wheel().ToWorld(wheel.Wheel().GetSize().Center()));
    EXPECT_FALSE(Windows().IsOpen(WindowTag::Description));
}

TEST_F(Lottery, ANewDrawReplacesARunningWheelWithoutAWord) {
    EnterGame();
    OpenWheel(3);
    RunFrames(20);
    KuiTreasureChest& second = OpenWheel(7);
    // The frames let the first wheel leave before the count. It must go without reporting itself
    // done, since its draw was never finished.
    RunFrames();
    EXPECT_EQ(Count(OfType<KuiTreasureChest>()), 1);
    EXPECT_EQ(second.Spin().Target(), 7);
    EXPECT_EQ(Notices(NOTIFY_CHEST_DONE), 0);
}

// ---- The hand-in box

class HandIn : public ComposeWindows {
protected:
    // Opened through the core's own notification and not by a server message. The text is passed
    // in TCVN, and the capacity goes along with it.
    KuiExchangeItem& OpenBox(int capacity) {
        CoreDataChanged(NTF_OPEN_EXCHANGE_ITEM, "Nộp vật phẩm cho trưởng làng"_tcvn, capacity);
        RunFrames();
        return Find<KuiExchangeItem>();
    }

    // The bag's own record of the item, as its detail popup hands it on.
    static KUiItemdObject BagCell(int item) {
        // Searches the cells of the bag window and not the core's list. The result is a copy, so
        // it stays usable when the bag changes.
        for (const auto& [key, cell] : g_pGameWorld->Items().Bag()->Cells()->Entries()) {
            if (cell.index == item) return cell;
        }
        ADD_FAILURE() << "the bag does not show the item";
        return {};
    }

    // An item in the box keeps its icon in the bag; the icon is only made invisible.
    static bool ShownInBag(int item) { return g_pGameWorld->Items().Bag()->Cells()->Icon(item)->IsVisible(); }
};

TEST_F(HandIn, AFullBoxRefusesMoreAndTheBagHidesWhatLiesInIt) {
    EnterWithItems(4);
    KuiExchangeItem& box = OpenBox(3);
    EXPECT_TRUE(Shows("Nộp vật phẩm cho trưởng làng"));
    EXPECT_TRUE(Shows("Số lượng 0/3"));
    EXPECT_TRUE(Windows().IsOpen(WindowTag::Bag));

    const std::vector<int> items = BagItems();
    ASSERT_EQ(items.size(), 4u);
    // Four items are offered to a box for three, so the last one is turned away and stays visible
    // in the bag.
    for (const int item : items) g_pGameWorld->Trade().AddExchangeItem(BagCell(item));
    EXPECT_EQ(box.Count(), 3);
    EXPECT_TRUE(Shows("Số lượng 3/3"));
    EXPECT_FALSE(ShownInBag(items[0]));
    EXPECT_FALSE(ShownInBag(items[2]));
    EXPECT_TRUE(ShownInBag(items[3]));

    // Taking out what is not there changes nothing; taking out what is there shows it in the bag again.
    g_pGameWorld->Trade().RemoveExchangeItem(BagCell(items[3]));
    EXPECT_EQ(box.Count(), 3);
    g_pGameWorld->Trade().RemoveExchangeItem(BagCell(items[1]));
    EXPECT_EQ(box.Count(), 2);
    EXPECT_TRUE(Shows("Số lượng 2/3"));
    EXPECT_TRUE(ShownInBag(items[1]));
    EXPECT_EQ(box.Cells().Icon(items[1]), nullptr);
}

TEST_F(HandIn, ItemsLieInTheOrderOfTheirKeysText) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        // Fixed ids whose order as numbers is the reverse of their order as text, because "1"
        // sorts before "2".
        for (const uint32_t id : {20u, 100u}) {
            sandbox::Item item = sandbox::MakeItem(sample::Gear(EQUIP_RING));
            item.id = id;
            sandbox::GiveItem(hero, item, false);
        }
    }});
    RunFrames(5);
    KuiExchangeItem& box = OpenBox(3);
    const int twenty = LocalPlayer().m_ItemList.SearchID(20), hundred = LocalPlayer().m_ItemList.SearchID(100);
    // The item with id 20 goes in first, so neither the order of adding nor that of the numbers
    // can explain the result below.
    g_pGameWorld->Trade().AddExchangeItem(BagCell(twenty));
    g_pGameWorld->Trade().AddExchangeItem(BagCell(hundred));

    // "item_100" comes before "item_20".
    const float firstX = 14 + 25;  // the middle of a cell one wide in the first column
    EXPECT_EQ(box.Cells().Icon(hundred)->Position().x, firstX);
    EXPECT_EQ(box.Cells().Icon(twenty)->Position().x, firstX + 56);
    // The list to submit holds the items' ids, not their pool indices, and follows the same order
    // as the cells.
    EXPECT_THAT(box.SubmitList(), ElementsAre(100u, 20u));
}

TEST_F(HandIn, ConfirmClosesTheBoxAndTheBagShowsEverythingAgain) {
    EnterWithItems(3);
    OpenBox(3);
    const std::vector<int> items = BagItems();
    for (const int item : items) g_pGameWorld->Trade().AddExchangeItem(BagCell(item));
    Tap(Spr("\\Spr\\Ui3\\给予界面\\确定.spr"_gbk));
    EXPECT_FALSE(Windows().IsOpen(WindowTag::ExchangeItem));
    for (const int item : items) EXPECT_TRUE(ShownInBag(item));
    // Confirming does not itself take anything out of the bag: the three items are still listed by
    // the core.
    EXPECT_EQ(BagItems().size(), 3u);

    // An empty box is confirmed as well.
    OpenBox(2);
    Tap(Spr("\\Spr\\Ui3\\给予界面\\确定.spr"_gbk));
    EXPECT_FALSE(Windows().IsOpen(WindowTag::ExchangeItem));
}

TEST_F(HandIn, ABoxThatIsReplacedLeavesNothingHiddenInTheBag) {
    EnterWithItems(2);
    OpenBox(2);
    const std::vector<int> items = BagItems();
    g_pGameWorld->Trade().AddExchangeItem(BagCell(items[0]));
    // Makes sure that the item really was hidden, since the last check would otherwise prove
    // nothing.
    ASSERT_FALSE(ShownInBag(items[0]));
    const KuiExchangeItem& second = OpenBox(2);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_TRUE(ShownInBag(items[0]));
}

TEST_F(HandIn, TheBoxTakesNoMoreThanOneHandInCarries) {
    EnterWithItems(1);
    // A capacity of 40 is cut to the most that one hand-in carries, and the label shows the
    // reduced number, 15.
    const KuiExchangeItem& box = OpenBox(40);
    EXPECT_EQ(box.Capacity(), KuiExchangeItem::kMostItems);
    EXPECT_TRUE(Shows("Số lượng 0/15"));
}

}  // namespace
