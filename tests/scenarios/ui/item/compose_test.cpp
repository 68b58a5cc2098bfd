// Composing at the smith's, the elder's lottery wheel and a hand-in, by touch, against the sandbox.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/window_stack.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/lottery.h"
#include "sandbox/game/talk.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/compose_window.h"
#include "ui/item/hand_in_box.h"
#include "ui/item/lottery_wheel.h"

namespace {

using testing::ElementsAre;

class ComposeScenario : public support::Scenario {
protected:
    void TalkTo(sample::NpcId npc, std::string_view topic) {
        Server().Get<sandbox::Talk>().Greet(Session(), npc);
        WaitFor(topic);
        Tap(topic);
    }

    // The server's item of a kind, wherever it lies.
    sandbox::Item& HeroItem(const sample::ItemKind& kind) {
        const auto found = std::ranges::find(Hero().items, kind, &sandbox::Item::kind);
        EXPECT_NE(found, Hero().items.end());
        return *found;
    }
    static int ClientIndex(const sandbox::Item& item) { return LocalPlayer().m_ItemList.SearchID(item.id); }

    // Taps the item's cell in the bag, then a button of its detail popup.
    void ActOnBagItem(const sandbox::Item& item, std::string_view action) {
        const int index = ClientIndex(item);
        ASSERT_GT(index, 0);
        Tap(*Find<KuiItem>().Cells()->Square(index));
        WaitFor(action);
        Tap(action);
    }

    // Apart from what the hero wears.
    int BagItems() {
        return static_cast<int>(
            std::ranges::count(Hero().items, POS_BAG, [](const sandbox::Item& item) { return item.at.nPlace; }));
    }

    static bool ShownInBag(int index) {
        const auto* icon = g_pGameWorld->Items().Bag()->Cells()->Icon(index);
        return icon && icon->IsVisible();
    }
};

TEST_F(ComposeScenario, AWhetstoneSharpensASwordAtTheSmiths) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.bagMoney = 1000;
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_MELEE_WEAPON)), false);
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::kWhetstone, 2), false);
    }});
    TalkTo(sample::kNpcSmith, "Hợp thành");
    WaitFor(OfType<KuiEnchase>());
    EXPECT_TRUE(Shows<KuiItem>());

    const int swordBefore = ClientIndex(HeroItem(sample::Gear(EQUIP_MELEE_WEAPON)));
    ActOnBagItem(HeroItem(sample::Gear(EQUIP_MELEE_WEAPON)), "Đặt vào");
    WaitFor(ENCHASE_VALIDATE_ERROR);
    // It has left the bag for the slots, on the server and on the screen.
    EXPECT_EQ(HeroItem(sample::Gear(EQUIP_MELEE_WEAPON)).at.nPlace, POS_ENCHASE);
    EXPECT_EQ(Find<KuiItem>().Cells()->Icon(swordBefore), nullptr);
    ActOnBagItem(HeroItem(sample::kWhetstone), "Đặt vào");
    WaitFor(ENCHASE_VALIDATE_SUCCESS);
    EXPECT_TRUE(Shows("100 Tien dong"));
    const KuiEnchase& window = Find<KuiEnchase>();
    EXPECT_EQ(window.Cells().Entries().size(), 2u);

    // A tap on a cell opens its popup, through which the item goes back to the bag.
    const int stone = ClientIndex(HeroItem(sample::kWhetstone));
    Tap(*window.Cells().Square(stone));
    WaitFor("Lấy ra");
    Tap("Lấy ra");
    WaitFor(ENCHASE_VALIDATE_ERROR);
    EXPECT_EQ(HeroItem(sample::kWhetstone).at.nPlace, POS_BAG);
    ActOnBagItem(HeroItem(sample::kWhetstone), "Đặt vào");
    WaitFor(ENCHASE_VALIDATE_SUCCESS);
    Screenshot("compose");

    Tap(ENCHASE_START_ACTION);
    WaitUntil([&] { return HeroItem(sample::Gear(EQUIP_MELEE_WEAPON)).enhanceLevel == 1; });
    EXPECT_EQ(Hero().bagMoney, 900);
    EXPECT_EQ(HeroItem(sample::kWhetstone).count, 1);
    const int sword = ClientIndex(HeroItem(sample::Gear(EQUIP_MELEE_WEAPON)));
    WaitUntil([&] { return Item[sword].m_nEnhanceLevel == 1; });
    EXPECT_TRUE(Shows("Hợp thành thành công!"));

    // What is left comes back to the bag when the window closes.
    Tap(Pic("ui/popup/popup-close-btn.png"));
    WaitUntil([&] { return BagItems() == 2; });
    RunFrames(3);
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kWhetstone, POS_ENCHASE), 0);
    EXPECT_TRUE(ShownInBag(sword));
    EXPECT_TRUE(ShownInBag(ClientIndex(HeroItem(sample::kWhetstone))));
    EXPECT_FALSE(g_pGameWorld->Windows().IsTouchBlocked());
}

TEST_F(ComposeScenario, TheWheelStopsOnTheEldersDrawAndItIsPaid) {
    EnterGame({.prepare = [](sandbox::Character& hero) { hero.bagMoney = 100; }});
    TalkTo(sample::kNpcElder, "Xin quẻ Thái Tuế");
    WaitFor(OfType<KuiTreasureChest>());
    auto& wheel = Find<KuiTreasureChest>();
    const int drawn = wheel.Spin().Target();
    EXPECT_EQ(Hero().bagMoney, 100 - sandbox::kLotteryTicket);
    RunFrames(40);
    Screenshot("lottery");

    RunFrames(20);
    Tap(*wheel.StopButton());
    WaitUntilGone(OfType<KuiTreasureChest>());
    WaitUntil([&] { return Hero().bagMoney == 100 - sandbox::kLotteryTicket + sandbox::LotteryPrize(drawn); });
    WaitFor(TextWith("Quẻ tốt!"));
    // The prize's banner lasts a second; the chat keeps it.
    Advance(5000);
    EXPECT_TRUE(Shows(TextWith(Format("Quẻ Thái Tuế: Quẻ tốt! Bạn được %d tiền", sandbox::LotteryPrize(drawn)))));
}

// The name of a touched slot is shown beside the wheel, and goes when the wheel closes.
TEST_F(ComposeScenario, ASlotsNameGoesWithTheWheel) {
    EnterGame({.prepare = [](sandbox::Character& hero) { hero.bagMoney = 100; }});
    TalkTo(sample::kNpcElder, "Xin quẻ Thái Tuế");
    WaitFor(OfType<KuiTreasureChest>());
    auto& wheel = Find<KuiTreasureChest>();
    constexpr int kSlot = 5;
    const KuiTreasureChest::SlotRecord& slot = KuiTreasureChest::kSlots[kSlot];
    // Where the marker stands on the slot, in the wheel's space.
    const Vec2 marker{static_cast<float>(slot.x) + 18, wheel.Wheel().Height() - 48 - static_cast<float>(slot.y)};
    TapAt(wheel.Wheel().ToWorld(marker));
    const support::Target name(slot.name);
    EXPECT_TRUE(Shows(name));
    RunFrames(60);  // up to full speed
    Screenshot("lottery-slot-name");

    Tap(*wheel.StopButton());
    WaitUntilGone(OfType<KuiTreasureChest>());
    EXPECT_FALSE(Shows(name));
}

// No message of the server opens the box: the core's notification does.
TEST_F(ComposeScenario, ThreeItemsAreHandedInFromTheBag) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_RING)), false);
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::kWildHerb, 5), false);
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_ARMOR)), false);
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::kLifePotion, 2), false);
    }});
    RunFrames(5);
    CoreDataChanged(NTF_OPEN_EXCHANGE_ITEM, "Trưởng làng cần ba món đồ"_tcvn, 3);
    WaitFor(OfType<KuiExchangeItem>());
    WaitFor(OfType<KuiItem>());

    const sample::ItemKind kinds[] = {sample::Gear(EQUIP_RING), sample::kWildHerb, sample::Gear(EQUIP_ARMOR),
                                      sample::kLifePotion};
    for (const auto& kind : kinds) ActOnBagItem(HeroItem(kind), "Giao");
    const auto& box = Find<KuiExchangeItem>();
    EXPECT_EQ(box.Count(), 3);
    EXPECT_TRUE(Shows("Số lượng 3/3"));
    EXPECT_TRUE(ShownInBag(ClientIndex(HeroItem(sample::kLifePotion))));
    EXPECT_FALSE(ShownInBag(ClientIndex(HeroItem(sample::kWildHerb))));
    Screenshot("hand-in");

    // Taken out through its popup in the box.
    const int herb = ClientIndex(HeroItem(sample::kWildHerb));
    Tap(*box.Cells().Square(herb));
    WaitFor("Xóa");
    Tap("Xóa");
    EXPECT_EQ(box.Count(), 2);
    EXPECT_TRUE(ShownInBag(herb));

    Tap(Spr("\\Spr\\Ui3\\给予界面\\确定.spr"_gbk));
    EXPECT_FALSE(Shows<KuiExchangeItem>());
    for (const auto& kind : kinds) EXPECT_TRUE(ShownInBag(ClientIndex(HeroItem(kind))));
    EXPECT_EQ(BagItems(), 4);
}

}  // namespace
