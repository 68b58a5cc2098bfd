// The NPC shop, the storage chest, another player's stall and the cash shop, by touch against the sandbox.
#include <gmock/gmock.h>

#include <string>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/item/item_views.h"
#include "engine/label.h"
#include "engine/widgets/edit_box.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/npc_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "support/scenario.h"
#include "ui/base/input_pad.h"
#include "ui/item/bag_window.h"
#include "ui/item/cash_shop.h"
#include "ui/item/item_desc.h"
#include "ui/item/npc_shop.h"
#include "ui/item/player_shop.h"
#include "ui/item/store_box.h"

namespace {

using sample::kArmorRivet;
using sample::kLifePotion;
using sample::kMallCoin;
using sample::kWhetstone;
using testing::Each;
using testing::IsEmpty;

class Shops : public support::Scenario {
protected:
    void Greet(sample::NpcId npc) {
        Server().Get<sandbox::Talk>().Greet(Session(), npc);
        RunFrames(2);
    }

    // A node of a window by its name, such as a cell's "item_7_color".
    static support::Target Named(const std::string& name) {
        return {"the node named " + name, [name](const engine::Node& node) { return node.Name() == name; }};
    }
    // A node whose name is the stem and a number.
    static support::Target NamedWithNumber(const std::string& stem) {
        return {"a node named " + stem + "N", [stem](const engine::Node& node) {
                    const std::string_view name = node.Name();
                    return name.starts_with(stem) && name.size() > stem.size() &&
                           name.find_first_not_of("0123456789", stem.size()) == std::string_view::npos;
                }};
    }

    // The cell of one of the hero's items in the bag or the chest.
    support::Target CellOf(const sample::ItemKind& kind, int place = POS_BAG) {
        const sandbox::Item* item = sandbox::FindItem(Hero(), kind, place);
        EXPECT_TRUE(item);
        return Named("item_" + std::to_string(item ? item->id : 0) + "_color");
    }

    // The red squares over the cells of the chest, shown over a box that the player has not opened.
    static support::Target CoverCells() {
        return {"a covered cell of the chest", [](const engine::Node& node) {
                    // Tagged column + 8 * row.
                    return node.FindAncestor<KuiStoreBox>() && node.Tag() >= 0 &&
                           node.Tag() < 8 * KuiStoreBox::kRowsPerBox && node.GetColor() == engine::Color{128, 0, 0};
                }};
    }
    int Covers() const { return Count(CoverCells()); }

    // The number of a shop's goods in the goods table, counted from 1.
    static int GoodsNumber(int shop, int slot) { return BuySell.GetItemIndex(shop, slot) + 1; }

    int Pieces(const sample::ItemKind& kind, int place = POS_BAG) { return sandbox::CountItems(Hero(), kind, place); }
    int Money() { return Hero().bagMoney; }
    int Savings() { return Hero().storeMoney; }
};

TEST_F(Shops, TheShopShowsTenGoodsAPage) {
    EnterGame();
    Greet(sample::kNpcMerchant);
    Tap("Mua bán");
    auto& shop = Find<KuiShop>();
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_TRUE(Shows("Thuốc Hồi Lực"));
    EXPECT_TRUE(Shows("Đèn Hội"));
    EXPECT_FALSE(Shows("Hộp Quà"));
    RunFrames(10);  // the bag beside it fills in
    Screenshot("shop");

    Tap(Pic("ui/common/chuyen-trang-len-normal.png").Nth(1));
    EXPECT_EQ(shop.CurrentPage(), 1);
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_TRUE(Shows("Hộp Quà"));
    EXPECT_FALSE(Shows("Thuốc Hồi Lực"));
    Tap(Pic("ui/common/chuyen-trang-len-normal.png").Nth(1));
    EXPECT_EQ(shop.CurrentPage(), 1);
    Tap(Pic("ui/common/chuyen-trang-len-normal.png").Nth(0));
    EXPECT_TRUE(Shows("1/2"));
}

// Each good's name fits on the one line of its 150 by 30 box, on every page of both townspeople's shops.
TEST_F(Shops, EveryNameFitsItsBox) {
    EnterGame();
    int names = 0;
    for (const sample::NpcId seller : {sample::kNpcMerchant, sample::kNpcSmith}) {
        Greet(seller);
        Tap("Mua bán");
        auto& shop = Find<KuiShop>();
        RunFrames(2);
        for (int page = 0; page < 2; ++page) {  // ten goods a page
            // A good's tab holds its name first, then its price.
            for (engine::Node* tab : NamedWithNumber("tab_").In(shop).FindAll()) {
                for (const auto& child : tab->Children()) {
                    const auto* label = dynamic_cast<const engine::Label*>(child.get());
                    if (!label) continue;
                    ++names;
                    // A label shows as many lines as its box holds: the whole name, on one line, is the measure.
                    engine::TextStyle whole = label->Style();
                    whole.box = {};
                    EXPECT_LE(engine::MeasureText(label->Text(), whole).width, 150) << label->Text().str();
                    break;
                }
            }
            Screenshot(Format("%s-%d", seller == sample::kNpcSmith ? "smithy" : "general-store", page + 1));
            Tap(Pic("ui/common/chuyen-trang-len-normal.png").Nth(1));
        }
        Tap(Pic("ui/common/btn_close.png").In(shop));
        WaitUntilGone(OfType<KuiShop>());
    }
    EXPECT_GE(names, 20);
}

TEST_F(Shops, BuysThreeAndSellsThem) {
    EnterGame({.prepare = [](sandbox::Character& hero) { hero.bagMoney = 10'000; }});
    constexpr int kPrice = 40;
    Greet(sample::kNpcMerchant);
    Tap("Mua bán");
    WaitFor(OfType<KuiShop>());

    Tap(Named("color_1"));
    Tap("Mua");
    Tap(Pic("ui/common/increase-btn.png"));
    Tap(Pic("ui/common/increase-btn.png"));
    Tap("Xác nhận");
    WaitUntil([&] { return Pieces(kLifePotion) == 3; });
    EXPECT_EQ(Money(), 10'000 - 3 * kPrice);

    // The shop buys for a quarter of the price.
    WaitFor(CellOf(kLifePotion));
    Tap(CellOf(kLifePotion));
    Tap("Bán");
    Tap("Xác nhận");
    WaitUntil([&] { return Pieces(kLifePotion) == 0; });
    EXPECT_EQ(Money(), 10'000 - 3 * kPrice + 3 * kPrice / 4);
}

TEST_F(Shops, TheStorageChestTakesAndGivesMoney) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.bagMoney = 5'000;
        hero.storeMoney = 120'034;
    }});
    Greet(sample::kNpcStorekeeper);
    Tap("Mở rương");
    WaitFor(OfType<KuiStoreBox>());
    EXPECT_TRUE(Shows("12V 34 tiền"));

    Tap("Gửi tiền");
    Fill(OfType<engine::EditBox>(), "1000");
    Tap("Xác nhận");
    WaitUntil([&] { return Savings() == 121'034; });
    EXPECT_EQ(Money(), 4'000);
    EXPECT_TRUE(Shows("12V 1034 tiền"));

    // A cancelled pad moves nothing, and a withdrawal is bounded by the savings.
    Tap("Rút tiền");
    Fill(OfType<engine::EditBox>(), "2034");
    Tap("Huỷ bỏ");
    RunFrames(5);
    EXPECT_EQ(Savings(), 121'034);
    Tap("Rút tiền");
    Fill(OfType<engine::EditBox>(), "2034");
    Tap("Xác nhận");
    WaitUntil([&] { return Savings() == 119'000; });
    EXPECT_EQ(Money(), 6'034);
    EXPECT_EQ(Money() + Savings(), 125'034);
}

TEST_F(Shops, TheStorageChestHoldsAtMostAThousandMillion) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.bagMoney = 500'000'000;
        hero.storeMoney = 700'000'000;
    }});
    Greet(sample::kNpcStorekeeper);
    Tap("Mở rương");
    Tap("Gửi tiền");
    Fill(OfType<engine::EditBox>(), "400000000");
    Tap("Xác nhận");
    WaitUntil([&] { return Savings() == 1'000'000'000; });
    EXPECT_EQ(Money(), 200'000'000);

    // With the chest full, or nothing in the bag, there is nothing to deposit.
    Tap("Gửi tiền");
    EXPECT_FALSE(Shows<KuiGetString>());
    Tap("Rút tiền");
    Fill(OfType<engine::EditBox>(), "1000000000");
    Tap("Xác nhận");
    WaitUntil([&] { return Money() == 1'200'000'000; });
    Hero().bagMoney = 0;
    sandbox::SyncMoney(Hero());
    RunFrames(2);
    Tap("Gửi tiền");
    EXPECT_FALSE(Shows<KuiGetString>());
}

TEST_F(Shops, ItemsGoIntoTheChestAndComeBackAndTheChestIsTidied) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        sandbox::PutItem(hero, sandbox::MakeItem(kWhetstone, 5), {POS_BAG, 2, 1});
        sandbox::PutItem(hero, sandbox::MakeItem(kArmorRivet, 7), {POS_REPOSITORY, 5, 6});
        sandbox::PutItem(hero, sandbox::MakeItem(kLifePotion, 3), {POS_REPOSITORY, 2, 3});
    }});
    Greet(sample::kNpcStorekeeper);
    Tap("Mở rương");
    WaitFor(OfType<KuiStoreBox>());

    // What arrives in another box than the one shown brings that box up.
    auto& chest = Find<KuiStoreBox>();
    Tap("Rương 2");
    Tap(CellOf(kWhetstone));
    Tap("Cất vào");
    WaitUntil([&] { return Pieces(kWhetstone, POS_REPOSITORY) == 5; });
    EXPECT_EQ(Pieces(kWhetstone), 0);
    WaitFor(CellOf(kWhetstone, POS_REPOSITORY));
    EXPECT_EQ(chest.CurrentBox(), 0);
    EXPECT_EQ(Find("Rương 2").GetColor(), engine::kYellow);

    Tap(CellOf(kArmorRivet, POS_REPOSITORY));
    Tap("Lấy ra");
    WaitUntil([&] { return Pieces(kArmorRivet) == 7; });
    EXPECT_EQ(Pieces(kArmorRivet, POS_REPOSITORY), 0);

    Tap("Chỉnh lý");
    const auto packed = [&] {
        for (const sandbox::Item& item : Hero().items) {
            if (item.at.nPlace == POS_REPOSITORY && (item.at.nY != 0 || item.at.nX > 1)) return false;
        }
        return true;
    };
    WaitUntil(packed);
    EXPECT_EQ(Pieces(kWhetstone, POS_REPOSITORY), 5);
    EXPECT_EQ(Pieces(kLifePotion, POS_REPOSITORY), 3);
    WaitFor(CellOf(kLifePotion, POS_REPOSITORY));
}

TEST_F(Shops, TheStorageChestShowsItsBoxes) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.storeExpansion = 1;
        sandbox::PutItem(hero, sandbox::MakeItem(kWhetstone, 25), {POS_REPOSITORY, 3, 2});
        sandbox::PutItem(hero, sandbox::MakeItem(kArmorRivet, 2), {POS_REPOSITORY, 4, 9});
    }});
    Greet(sample::kNpcStorekeeper);
    Tap("Mở rương");
    auto& chest = Find<KuiStoreBox>();
    const support::Target whetstones = CellOf(kWhetstone, POS_REPOSITORY);
    const support::Target rivets = CellOf(kArmorRivet, POS_REPOSITORY);
    EXPECT_EQ(chest.CurrentBox(), 0);
    EXPECT_TRUE(Shows(whetstones));
    EXPECT_FALSE(Shows(rivets));
    EXPECT_TRUE(Shows("25"));
    RunFrames(10);  // the bag beside it fills in
    Screenshot("storage");

    // The money lies inside its box.
    const engine::Rect box = Find(Pic("ui/store_box/box.png")).WorldBounds();
    const auto& money = static_cast<const engine::Label&>(Find("1V 5000 tiền"));
    const engine::Rect text{money.WorldBounds().Center() - Vec2(money.TextSize().width, money.TextSize().height) / 2,
                            money.TextSize()};
    EXPECT_TRUE(box.Intersection(text) == text) << text.width << " x " << text.height;

    EXPECT_EQ(Covers(), 0);

    // One box beyond the first is open.
    Tap("Rương 2");
    EXPECT_EQ(chest.CurrentBox(), 1);
    EXPECT_TRUE(Shows(rivets));
    EXPECT_FALSE(Shows(whetstones));
    EXPECT_EQ(Covers(), 0);
    Tap("Rương 3");
    EXPECT_EQ(chest.CurrentBox(), 2);
    EXPECT_FALSE(Shows(rivets));
    EXPECT_EQ(Covers(), 48);

    // Every cell of a box lies inside the chest's frame, clear of its border.
    const engine::Rect frame = Find(Pic("ui/store_box/frame-items.png")).WorldBounds();
    EXPECT_TRUE(Find(Pic("ui/store_box/bg.png")).WorldBounds().Intersection(frame) == frame);
    constexpr float kBorder = 3;
    for (const engine::Node* cell : CoverCells().FindAll()) {
        const engine::Rect at = cell->WorldBounds();
        EXPECT_GE(at.x, frame.x + kBorder) << cell->Tag();
        EXPECT_GE(at.y, frame.y + kBorder) << cell->Tag();
        EXPECT_LE(at.Right(), frame.Right() - kBorder) << cell->Tag();
        EXPECT_LE(at.Top(), frame.Top() - kBorder) << cell->Tag();
    }
}

TEST_F(Shops, TheStallOpensByItsNotificationAndEmptiesOnClosingWithTheBag) {
    EnterGame();
    const MagicLevels levels{};
    const int rivets = ItemSet.Add(sample::kArmorRivet.nature, sample::kArmorRivet.genre, sample::kArmorRivet.level, 0,
                                   sample::kArmorRivet.detail, sample::kArmorRivet.particular, &levels, 1, 1);
    ASSERT_NE(rivets, 0);
    Item[rivets].m_dwID = 0x7001;
    Item[rivets].m_nStackCount = 12;
    g_cStoreItem.m_Items[2 * KStoreItem::kColumns + 4] = rivets;
    CoreDataChanged(NTF_OPEN_PLAYER_SHOP, KUiPlayerItem{.name = "Bà Ba Bán Dạo"_tcvn});
    RunFrames();

    ASSERT_TRUE(Shows<KuiPlayerShop>());
    EXPECT_TRUE(Shows<KuiItem>());
    EXPECT_TRUE(Shows("Bà Ba Bán Dạo"));
    EXPECT_TRUE(Shows("12"));
    RunFrames(10);  // the bag beside it fills in
    Screenshot("stall");

    // Its popup offers buying, which no request of the protocol carries.
    Tap(Named("item_28673_color"));
    WaitFor("Mua");
    Server().ForgetReceived();
    Tap("Mua");
    EXPECT_THAT(Received<BuyPacket>(), IsEmpty());
    TapAt({1200, 360});  // closes the popup
    Tap(Spr("\\spr\\Ui3\\状态与装备\\装备和属性－关闭.spr"_gbk));
    EXPECT_FALSE(Shows<KuiPlayerShop>());
    EXPECT_FALSE(Shows<KuiItem>());
    EXPECT_THAT(g_cStoreItem.m_Items, Each(0));
    EXPECT_FALSE(IsItemIndex(ItemSet.SearchID(0x7001)));
}

TEST_F(Shops, TheCashShopSellsForCoinsAndExchangesMoneyForThem) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.bagMoney = 25'000;
        sandbox::GiveItem(hero, sandbox::MakeItem(kMallCoin, 25), false);
    }});
    Tap("Kỳ trân các");
    WaitFor(OfType<KuiSuperShop>());
    auto& shop = Find<KuiSuperShop>();
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_TRUE(Shows("25"));
    Tap(Pic("ui/common/chuyen-trang-xuong-normal.png"));
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_EQ(Count("Mua"), 4);

    // A shop comes only from the server, and the shown tab asks for nothing.
    Tap("Tạp phẩm");
    WaitFor("Đá Mài");
    EXPECT_EQ(shop.CurrentTab(), 1);
    EXPECT_TRUE(Shows("1/1"));
    Server().ForgetReceived();
    Tap("Tạp phẩm");
    EXPECT_THAT(Received<NotifyPacket>(), IsEmpty());

    // The goods' picture shows its details without buying.
    Tap(Named("item_" + std::to_string(GoodsNumber(sample::kShopMallSundries, 0))));
    ASSERT_TRUE(Shows<KuiDesc>());
    EXPECT_EQ(Count("Mua"), 3);
    TapAt({640, 700});

    Tap(support::Target("Mua").Nth(0));
    Tap("Xác nhận");
    WaitUntil([&] { return Pieces(kWhetstone) == 1; });
    EXPECT_EQ(Pieces(kMallCoin), 23);

    Tap("Đổi đồng");
    WaitUntil([&] { return Pieces(kMallCoin) == 33; });
    EXPECT_EQ(Money(), 24'000);
    WaitFor("33");
    Screenshot("cash-shop");
}

// The mall takes the coins in the bag, which both the mall's boxes and the bag's "đồng" row count.
TEST_F(Shops, TheBagCountsTheCoinsThatTheMallTakes) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        sandbox::GiveItem(hero, sandbox::MakeItem(kMallCoin, 25), false);
    }});
    Tap("Kỳ trân các");
    WaitFor(OfType<KuiSuperShop>());
    auto& shop = Find<KuiSuperShop>();
    Tap("Tạp phẩm");
    WaitFor("Đá Mài");
    Tap(support::Target("Mua").Nth(0));
    Tap("Xác nhận");
    WaitUntil([&] { return Pieces(kWhetstone) == 1; });
    Tap("Đổi đồng");
    WaitUntil([&] { return Pieces(kMallCoin) == 33; });
    WaitUntil([&] { return Count(support::Target("33").In(shop)) == 2; });
    Tap(Pic("ui/common/btn_close.png").In(shop));

    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(TextWith("33 đồng"));
    Screenshot("bag-coins");
}

// A new character has no coins, but the money it starts with buys some, at the rate that the mall's notice names.
TEST_F(Shops, ABeginnerExchangesItsFirstCoinsAtTheRateThatTheMallNames) {
    EnterGame();
    const int money = Money();
    Tap("Kỳ trân các");
    WaitFor(OfType<KuiSuperShop>());
    EXPECT_TRUE(Shows(TextWith("đổi 1000 tiền lấy 10 đồng")));
    EXPECT_FALSE(Shows(TextWith(" xu")));
    Tap("Đổi đồng");
    WaitUntil([&] { return Pieces(kMallCoin) == 10; });
    EXPECT_EQ(Money(), money - 1'000);
    WaitFor(support::Target("10").In(Find<KuiSuperShop>()));
    Screenshot("cash-shop-first-coins");
}

}  // namespace
