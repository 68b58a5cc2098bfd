// The detail popup of items, by touch, against the sandbox: comparing with the worn item, and buying, selling,
// repairing and splitting through its confirmations.
#include <gmock/gmock.h>

#include "base/format.h"
#include "core/item/item.h"
#include "core/item/item_link.h"
#include "core/options.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "net/protocol/item_messages.h"
#include "sample/item_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/state.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/item_desc.h"
#include "ui/item/npc_shop.h"
#include "ui/item/split_confirm.h"
#include "ui/item/store_box.h"
#include "ui/item/trade_confirm.h"

namespace {

using sample::Gear;

// Each scenario prepares the hero on the sandbox's side, then taps through the client's windows.
// Checks on Hero() read the sandbox's character, so they wait with WaitUntil until the request has
// been handled, while checks on windows read the client straight after a tap.
class ItemDesc : public support::Scenario {
protected:
    // The option is set once the world is entered, so a scenario that needs the comparison off has
    // to turn it off after this call.
    void Play(std::function<void(sandbox::Character&)> prepare) {
        EnterWorld({.prepare = std::move(prepare)});
        SetCoreOption(OPTION_COMPARE_EQUIPMENT, 1);
    }

    // Waiting for the window matters, as the callers go on to look up cells inside
    // Find<KuiItem>().
    void OpenBag() {
        Tap(Pic("ui/game_play/control/tui-do.png"));
        WaitFor(OfType<KuiItem>());
    }

    // As the player does it: the merchant's menu, then its trade entry.
    void OpenGeneralStore() {
        // The greeting goes straight to the sandbox, so the hero need not stand near the merchant.
        // The two frames let the menu appear before its entry is tapped.
        Server().Get<sandbox::Talk>().Greet(Session(), sample::kNpcMerchant);
        RunFrames(2);
        Tap("Mua bán");
        WaitFor(OfType<KuiShop>());
    }

    // Taps a cell of a window, then a button of the popup that it opens.
    template <class Window>
    void Choose(const support::Target& cell, std::string_view button) {
        // The search is bound to one window because the same picture can stand in two: after a
        // purchase the potion is in both the shop and the bag. Nothing is awaited after the
        // button, so the caller waits for whatever that button opens.
        Tap(cell.In(Find<Window>()));
        WaitFor(OfType<KuiDesc>());
        Tap(support::Target(button).In(Find<KuiDesc>()));
    }

    // Detail 2 and particular 3 give "\spr\item\gear02_3.spr". The level takes no part in the
    // name, so pieces that differ by level alone share a picture and cannot be told apart by it.
    static std::string GearPicture(const sample::ItemKind& kind) {
        return Format("\\spr\\item\\gear%02d_%d.spr", kind.detail, kind.particular);
    }
};

TEST_F(ItemDesc, ABagItemComparesWithTheWornOne) {
    const sample::ItemKind worn = Gear(EQUIP_ARMOR);
    const sample::ItemKind better = Gear(EQUIP_ARMOR, sample::kGearWarrior, 5);
    Play([&](sandbox::Character& hero) {
        hero.body.level = 30;
        sandbox::GiveItem(hero, sandbox::MakeItem(worn), false);
        sandbox::Equip(hero, *sandbox::FindItem(hero, worn));
        sandbox::Item enhanced = sandbox::MakeItem(better);
        enhanced.enhanceKind = sample::kEnhanceArmor;
        enhanced.enhanceLevel = 6;
        enhanced.magicLevels = {5, 4, 25600, 3, 0};
        sandbox::GiveItem(hero, enhanced, false);
    });
    OpenBag();
    Tap(Spr(GearPicture(better)).In(Find<KuiItem>()));
    WaitFor(OfType<KuiDesc>());
    // This mark stands on the card of the worn armour; the "6 lần" below comes from the
    // enhancement level of the bag's armour, so together they show that both cards are up.
    EXPECT_TRUE(Shows(TextWith("(Đã trang bị)")));
    EXPECT_TRUE(Shows(TextWith("6 lần")));
    Screenshot("item-detail");

    // A touch on the item's card keeps the popup; one on the worn card closes it.
    Tap("Giáp Giáp sĩ 5");
    // Coordinates grow upwards, so this point lies 60 below the enhancement line.
    TapAt(CenterOf(TextWith("6 lần")) - Vec2(0, 60));
    EXPECT_TRUE(Shows<KuiDesc>());
    Tap(TextWith("(Đã trang bị)"));
    EXPECT_FALSE(Shows<KuiDesc>());

    Tap(Spr(GearPicture(better)).In(Find<KuiItem>()));
    WaitFor(OfType<KuiDesc>());
    Tap(support::Target("Trang bị").In(Find<KuiDesc>()));
    // The popup closes on the tap itself, before the sandbox has moved the armour; the swap is
    // awaited separately below.
    EXPECT_FALSE(Shows<KuiDesc>());
    WaitUntil([&] { return sandbox::FindItem(Hero(), better, POS_EQUIP) != nullptr; });
    EXPECT_EQ(sandbox::FindItem(Hero(), worn)->at.nPlace, POS_BAG);
}

TEST_F(ItemDesc, AQuickSlotRemembersTheKindOfItem) {
    const sample::ItemKind potion = sample::kLargeManaPotion;
    Play([&](sandbox::Character& hero) { sandbox::GiveItem(hero, sandbox::MakeItem(potion, 5), false); });
    OpenBag();
    Choose<KuiItem>(Spr("\\spr\\item\\goods1_04.spr"), "Phím tắt");
    WaitFor(Pic("ui/popup_layer/select_item_btn.png"));
    // The slots are offered from the fourth to the first: the second button is the third slot.
    Tap(Pic("ui/popup_layer/select_item_btn.png").Nth(1));
    EXPECT_FALSE(Shows<KuiDesc>());
    // The wait watches 2125 and 2124 is read right after it, so this relies on 2124 arriving no
    // later than 2125.
    WaitUntil([&] { return Hero().taskValues.contains(2125); });
    // The kind is packed in decimal: 1 * 1'000'000 + 1 * 1'000 + 2. The detail is kept apart in
    // the next value, and neither holds the item's id, so the slot is not tied to this one stack.
    EXPECT_EQ(Hero().taskValues[2124], 1'001'002);  // genre 1, particular 1, level 2
    EXPECT_EQ(Hero().taskValues[2125], potion.detail);
}

TEST_F(ItemDesc, BuyThreeSellRepairAndSplit) {
    const sample::ItemKind armor = Gear(EQUIP_ARMOR, sample::kGearCommon, 4);
    const sample::ItemKind herb = sample::kWildHerb;
    Play([&](sandbox::Character& hero) {
        hero.bagMoney = 10'000;
        sandbox::Item worn = sandbox::MakeItem(armor);
        worn.durability = 30;
        sandbox::GiveItem(hero, worn, false);
        sandbox::GiveItem(hero, sandbox::MakeItem(herb, 5), false);
    });
    // Bag and shop stay open side by side until the split, since selling and repairing start from
    // the bag's cells while the shop is there.
    OpenBag();
    OpenGeneralStore();
    const std::string potion = "\\spr\\item\\goods1_00.spr";

    // Three potions at 40 each.
    Choose<KuiShop>(Spr(potion), "Mua");
    WaitFor(OfType<KuiNewTradeConfirm>());
    // The quantity starts at 1 here, so two taps make 3, and the total shown is 3 * 40 = 120.
    Tap(Pic("ui/common/increase-btn.png"));
    Tap(Pic("ui/common/increase-btn.png"));
    EXPECT_TRUE(Shows("120"));
    Tap(support::Target("Xác nhận").In(Find<KuiNewTradeConfirm>()));
    WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kLifePotion) == 3; });
    EXPECT_EQ(Hero().bagMoney, 10'000 - 3 * 40);
    EXPECT_EQ(Count(OfType<KuiDesc>()), 0) << "a confirmed purchase closes the popup";

    // The armour sells for a quarter of its price; cancelling first leaves the popup open.
    const int sold = sample::ItemPrice(armor) / 4;
    Choose<KuiItem>(Spr(GearPicture(armor)), "Bán");
    WaitFor(OfType<KuiNewTradeConfirm>());
    Tap(support::Target("Huỷ bỏ").In(Find<KuiNewTradeConfirm>()));
    EXPECT_TRUE(Shows<KuiDesc>());
    EXPECT_FALSE(Shows<KuiNewTradeConfirm>());
    // Tapped directly and not through Choose, because the popup left open by the cancelled sale is
    // the one being reused.
    Tap(support::Target("Sửa").In(Find<KuiDesc>()));
    WaitFor(OfType<KuiNewTradeConfirm>());
    Advance(8000);  // until the notices over the window have gone
    Screenshot("item-repair");
    // The integer steps run from left to right, and their order decides the rounding: a price of
    // 1'003 gives 501, then 15'030, then 250.
    const int repair = sample::ItemPrice(armor) / 2 * 30 / 60;
    EXPECT_TRUE(Shows(std::to_string(repair)));
    Tap(support::Target("Xác nhận").In(Find<KuiNewTradeConfirm>()));
    // The result of FindItem is dereferenced unchecked, which holds because the armour stays with
    // the hero until the sale further down.
    WaitUntil([&] { return sandbox::FindItem(Hero(), armor)->durability == sample::kGearDurability; });
    EXPECT_EQ(Hero().bagMoney, 10'000 - 3 * 40 - repair);
    // The wait above ends on the sandbox's state; these frames give the client time to catch up
    // before the same cell is tapped again.
    RunFrames(2);

    Choose<KuiItem>(Spr(GearPicture(armor)), "Bán");
    WaitFor(OfType<KuiNewTradeConfirm>());
    EXPECT_TRUE(Shows(std::to_string(sold)));
    Tap(support::Target("Xác nhận").In(Find<KuiNewTradeConfirm>()));
    WaitUntil([&] { return sandbox::FindItem(Hero(), armor) == nullptr; });
    EXPECT_EQ(Hero().bagMoney, 10'000 - 3 * 40 - repair + sold);

    // Away from the shop the herbs split: the stack less one at most.
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiShop>()));
    WaitUntilGone(OfType<KuiShop>());
    Choose<KuiItem>(Spr("\\spr\\item\\goods3_03.spr"), "Tách");
    WaitFor(OfType<KuiTradeConfirm>());
    // More taps than the stack allows: with 5 herbs the count stops at 4, so at least one stays
    // behind.
    for (int i = 0; i < 6; ++i) Tap(Pic("ui/for_sale/bt.png"));
    EXPECT_EQ(Find<KuiTradeConfirm>().Count(), 4);
    // One step back, from 4 to 3. Splitting off 3 leaves 2 in the old stack, which is the count
    // awaited below, and the total over both stacks remains 5.
    Tap(Pic("ui/for_sale/bt_2.png"));
    Advance(8000);  // until the notices over the window have gone
    Screenshot("item-split");
    Tap(support::Target("Xác nhận").In(Find<KuiTradeConfirm>()));
    WaitUntil([&] { return sandbox::FindItem(Hero(), herb) && sandbox::FindItem(Hero(), herb)->count == 2; });
    EXPECT_EQ(sandbox::CountItems(Hero(), herb), 5);
    EXPECT_EQ(Count(OfType<KuiDesc>()), 0);
}

// At a price the server sets above 255 percent, the popup still reads what the shop window reads.
TEST_F(ItemDesc, ThePopupPricesGoodsAsTheShopWindowDoes) {
    Play({});
    OpenGeneralStore();
    // The potion costs 40 * 300 / 100 = 120. A percentage cut to one byte would be 300 - 256 = 44
    // and give a price of 17, so a narrow copy on either path would show up here.
    Send(OpenShopMessage{
        .info = {.shopIndex = sample::kShopGeneralStore, .moneyKind = CURRENCY_MONEY, .pricePercent = 300}});
    WaitFor(OfType<KuiShop>());
    constexpr int kPotionPrice = 40;
    const std::string price = std::to_string(kPotionPrice * 3);
    EXPECT_TRUE(Shows(support::Target(price).In(Find<KuiShop>())));

    Tap(Spr("\\spr\\item\\goods1_00.spr").In(Find<KuiShop>()));
    WaitFor(OfType<KuiDesc>());
    EXPECT_TRUE(Shows(support::Target("Giá: " + price + " tiền").In(Find<KuiDesc>())));
    RunFrames(2);
    Screenshot("shop-goods-detail");
}

// Less money than one piece costs: the quantity starts at 0, and confirming it buys nothing and closes the popup, as
// any confirmation does.
TEST_F(ItemDesc, ConfirmingNoPiecesBuysNothingAndClosesThePopup) {
    Play([](sandbox::Character& hero) { hero.bagMoney = 10; });
    OpenGeneralStore();
    Choose<KuiShop>(Spr("\\spr\\item\\goods1_00.spr"), "Mua");
    WaitFor(OfType<KuiNewTradeConfirm>());
    // An assertion that stops the scenario, since with any other quantity the checks below would
    // say nothing about an empty purchase.
    ASSERT_EQ(Find<KuiNewTradeConfirm>().Quantity(), 0);
    Tap(support::Target("Xác nhận").In(Find<KuiNewTradeConfirm>()));
    EXPECT_FALSE(Shows<KuiNewTradeConfirm>());
    EXPECT_FALSE(Shows<KuiDesc>());
    // Gives a wrongly sent purchase time to reach the sandbox; without these frames the empty list
    // could just mean that it was looked at too early.
    RunFrames(2);
    EXPECT_TRUE(Received<BuyPacket>().empty());
    EXPECT_EQ(Hero().bagMoney, 10);
}

TEST_F(ItemDesc, ItemsGoIntoTheChestAndComeOutAgain) {
    Play([](sandbox::Character& hero) { sandbox::GiveItem(hero, sandbox::MakeItem(sample::kWildHerb, 4), false); });
    OpenBag();
    Server().Get<sandbox::Talk>().Greet(Session(), sample::kNpcStorekeeper);
    RunFrames(2);
    Tap("Mở rương");
    WaitFor(OfType<KuiStoreBox>());
    const std::string herb = "\\spr\\item\\goods3_03.spr";

    Tap(Spr(herb).In(Find<KuiItem>()));
    WaitFor(OfType<KuiDesc>());
    // Beside the chest the popup has this single button. Its tag stays DBT_USE although its
    // caption is "Cất vào", so code that handles the tag must look at the context as well.
    EXPECT_EQ(Find<KuiDesc>().ButtonTags(), std::vector<int>{DBT_USE});
    Tap(support::Target("Cất vào").In(Find<KuiDesc>()));
    WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kWildHerb, POS_REPOSITORY) == 4; });

    Choose<KuiStoreBox>(Spr(herb), "Lấy ra");
    WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kWildHerb) == 4; });
    EXPECT_FALSE(Shows<KuiDesc>());
}

// The popup's item leaves and another takes its slot of the pool: a button then does nothing to that one.
TEST_F(ItemDesc, AButtonNeverActsOnAnotherItem) {
    Play([](sandbox::Character& hero) { sandbox::GiveItem(hero, sandbox::MakeItem(sample::kLifePotion, 5), false); });
    OpenBag();
    // The client's index in its own item pool, found through the id that the sandbox gave the
    // item.
    const int before = LocalPlayer().m_ItemList.SearchID(sandbox::FindItem(Hero(), sample::kLifePotion)->id);
    Tap(Spr("\\spr\\item\\goods1_00.spr").In(Find<KuiItem>()));
    WaitFor(OfType<KuiDesc>());

    sandbox::TakeItem(Hero(), *sandbox::FindItem(Hero(), sample::kLifePotion));
    sandbox::GiveItem(Hero(), sandbox::MakeItem(sample::kWildHerb, 5));
    // The client has to take in both the removal and the new item before their indices can be
    // compared.
    RunFrames(2);
    // The premise of the scenario: if the herbs had landed at another index, a button acting on
    // the stale index would go unnoticed.
    ASSERT_EQ(LocalPlayer().m_ItemList.SearchID(sandbox::FindItem(Hero(), sample::kWildHerb)->id), before);
    // Clears earlier packets, so that whatever is found below can only come from the tap.
    Server().ForgetReceived();
    Tap(support::Target("Sử dụng").In(Find<KuiDesc>()));
    EXPECT_FALSE(Shows<KuiDesc>());
    RunFrames(2);
    EXPECT_TRUE(Received<UseItemPacket>().empty());
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kWildHerb), 5);
}

// The linked item lives only while the popup is built.
TEST_F(ItemDesc, AChatLinkShowsItsItemWithoutButtons) {
    const sample::ItemKind armor = Gear(EQUIP_ARMOR, sample::kGearWarrior, 3);
    Play([&](sandbox::Character& hero) { sandbox::GiveItem(hero, sandbox::MakeItem(armor), false); });
    const int own = LocalPlayer().m_ItemList.SearchID(sandbox::FindItem(Hero(), armor)->id);
    {
        // The inner block ends this object before the next frame runs, so the popup must have
        // taken all it shows from the item during the call and may not go back to its index later.
        const LinkedItem linked(MakeItemLinkData(Item[own]));
        ASSERT_NE(linked.Index(), 0);
        g_pGameWorld->Items().OpenLinkedItemDesc(linked.Index());
    }
    RunFrames();
    const KuiDesc& desc = Find<KuiDesc>();
    EXPECT_EQ(desc.Context(), DESC_CHAT_LINK);
    EXPECT_TRUE(desc.ButtonTags().empty());
    // Compared with the hero's own armour, which still exists, and not with the linked copy. The
    // stored name is in TCVN and needs converting before it can match the shown text.
    EXPECT_TRUE(Shows(tcvn2utf8(Item[own].m_szName)));
    EXPECT_TRUE(Shows(TextWith("Cần đẳng cấp: 11")));
}

// Both kinds of weapon compare with the one weapon place, and a ring with the first ring's place only.
TEST_F(ItemDesc, AnItemComparesWithWhatIsWornInItsPlace) {
    const sample::ItemKind sword = Gear(EQUIP_MELEE_WEAPON), bow = Gear(EQUIP_RANGE_WEAPON);
    const sample::ItemKind ring = Gear(EQUIP_RING), armor = Gear(EQUIP_ARMOR);
    Play([&](sandbox::Character& hero) {
        // In place of the beginner's own weapon.
        sandbox::TakeItem(hero, *sandbox::ItemAt(hero, {POS_EQUIP, PLACE_WEAPON, 0}));
        sandbox::PutItem(hero, sandbox::MakeItem(sword), {POS_EQUIP, PLACE_WEAPON});
        // Worn in the second place on purpose: the first stays empty, so the ring in the bag finds
        // nothing to compare with.
        sandbox::PutItem(hero, sandbox::MakeItem(ring), {POS_EQUIP, PLACE_RING2});
        sandbox::PutItem(hero, sandbox::MakeItem(bow), {POS_BAG, 0, 0});
        sandbox::PutItem(hero, sandbox::MakeItem(ring), {POS_BAG, 1, 0});
        sandbox::PutItem(hero, sandbox::MakeItem(armor), {POS_BAG, 2, 0});
        sandbox::PutItem(hero, sandbox::MakeItem(sample::kWildHerb, 3), {POS_BAG, 3, 0});
    });
    // Opens the popup by a direct call and not by touch, so the context can be chosen freely, even
    // that of the chest for an item in the bag. The place is needed to tell the ring in the bag
    // from the worn one of the same kind.
    const auto compares = [&](const sample::ItemKind& kind, int place, int context) {
        const int item = LocalPlayer().m_ItemList.SearchID(sandbox::FindItem(Hero(), kind, place)->id);
        const KUiItemdObject record{.kind = UOK_ITEM, .index = item, .width = 1, .height = 1, .container = UOC_BAG};
        g_pGameWorld->Items().OpenDesc(0, record, context, FIGURE_MALE);
        return Find<KuiDesc>().Compares();
    };
    EXPECT_TRUE(compares(bow, POS_BAG, DESC_BAG));
    EXPECT_FALSE(compares(ring, POS_BAG, DESC_BAG)) << "the first ring's place is empty";
    EXPECT_FALSE(compares(armor, POS_BAG, DESC_BAG)) << "no armour is worn";
    EXPECT_FALSE(compares(sample::kWildHerb, POS_BAG, DESC_BAG));
    // A worn item would otherwise be compared with itself.
    EXPECT_FALSE(compares(sword, POS_EQUIP, DESC_WORN));
    EXPECT_TRUE(compares(bow, POS_BAG, DESC_STORE_BOX));
    // The option counts when a popup is opened, so the same bow that compared above no longer does
    // in the next one.
    SetCoreOption(OPTION_COMPARE_EQUIPMENT, 0);
    EXPECT_FALSE(compares(bow, POS_BAG, DESC_BAG));
}

// The lottery wheel names its slots this way.
TEST_F(ItemDesc, FreeTextStaysOnTheScreenUntilReplaced) {
    Play({});
    ItemWindows& items = g_pGameWorld->Items();
    const DisplayText text = "Ô thứ ba: Bùa Về Làng";
    items.OpenCustomDesc(text, {5, 300});
    RunFrames();
    const engine::Node* layer = Find(text).Parent();
    EXPECT_EQ(layer->Position(), Vec2(0, 260)) << "not left of the screen, and 40 below the point";

    items.OpenCustomDesc(text, {640, engine::VisibleSize().height - 5});
    RunFrames();
    // Looked up again, as the new text need not be in the layer found before.
    layer = Find(text).Parent();
    // At 40 below the point the layer would start at the screen's height less 45, already past
    // this limit, so it is pushed down until its upper edge is 50 below the top of the screen.
    EXPECT_EQ(layer->Position().y + layer->Height(), engine::VisibleSize().height - 50);
    // Unlike an item's popup, this text is not dismissed by a touch elsewhere; the next call is
    // what takes it away.
    TapAt({100, 100});
    EXPECT_TRUE(Shows(text));

    items.OpenCustomDesc("", {640, 300});
    RunFrames();
    EXPECT_FALSE(Shows(text));
}

}  // namespace
