/*
 * Checks the two halves of an item's description: the coloured text rows that DescribeItem writes,
 * and the buttons that ChooseDescButtons offers. Rows depend on the local player, on what is worn
 * and on where the item is seen, so most row tests use a fixture with a live player and pass that
 * setting in a DescRowSource. The buttons and the expiry text are worked out from their arguments
 * alone and are tested without a fixture. Items come either from the pool, by index, or as bare
 * KItem values with just the fields that a case needs.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/item/item.h"
#include "core/player/player.h"
#include "sample/item_ids.h"
#include "support/item_fixture.h"
#include "ui/item/item_desc_actions.h"
#include "ui/item/item_desc_rows.h"

namespace {

using engine::Color;
using sample::Gear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGrey{120, 120, 120};

// Keeps only what the player sees of a row. Tests that need the row's kind or its maximum flag
// read the DescRow itself.
struct ShownRow {
    DisplayText text;
    Color color;
};

std::vector<ShownRow> Shown(const std::vector<DescRow>& rows) {
    std::vector<ShownRow> shown;
    for (const DescRow& row : rows) shown.push_back({row.text, row.color});
    return shown;
}

// The first row whose text holds the piece.
const ShownRow* RowWith(const std::vector<ShownRow>& rows, DisplayView piece) {
    const auto found = std::ranges::find_if(
        rows, [&](const ShownRow& row) { return row.text.view().find(piece.view()) != std::string_view::npos; });
    // The result points into `rows`. When the vector is a temporary, as in several tests below, it
    // may only be compared with null within the same expression.
    return found == rows.end() ? nullptr : &*found;
}

// Describe runs the real DescribeItem for the local player. The overload for a bare KItem passes
// index 0, the number that stands for no item in the pool.
class DescRows : public support::ItemFixture {
protected:
    static std::vector<ShownRow> Describe(int item, const DescRowSource& source = {}) {
        return Shown(DescribeItem(LocalPlayer(), Item[item], item, source));
    }
    // An item outside the pool, as shop goods are.
    static std::vector<ShownRow> Describe(const KItem& item, const DescRowSource& source = {}) {
        return Shown(DescribeItem(LocalPlayer(), item, 0, source));
    }
};

TEST_F(DescRows, DurabilityLeadsTheBaseBlock) {
    const struct {
        int durability;
        DisplayText text;
    } cases[] = {{kIndestructible, "Không thể phá hủy"}, {0, "Trang bị hư hỏng hoàn toàn"}, {57, "Độ bền:  57 /  60"}};
    for (const auto& test : cases) {
        const int armor = Give(Gear(EQUIP_ARMOR), {POS_BAG, 0, 0}, {.durability = test.durability});
        const auto rows = Describe(armor);
        ASSERT_GE(rows.size(), 2u);
        // The intro is stored in TCVN and the rows are UTF-8, so it is converted before the
        // comparison.
        EXPECT_EQ(rows[0].text, tcvn2utf8(Item[armor].m_szIntro));
        const ShownRow* base = RowWith(rows, test.text);
        ASSERT_TRUE(base) << test.text;
        // Comparing addresses proves the position as well as the text: the row that holds the
        // durability must be the second one.
        EXPECT_EQ(base, &rows[1]) << "the base attributes follow the intro as one row";
        EXPECT_EQ(base->text.view().back(), '\n');
        // The first line break is not the closing one, so the row holds at least two lines.
        EXPECT_NE(base->text.view().find('\n'), base->text.size() - 1) << "the armour's defence shares the row";
        // Frees bag cell 0, 0, which the next case uses again.
        Take(armor);
    }
}

TEST_F(DescRows, OnlyUnmetRequirementsAreRed) {
    // Level 3 gear asks for level 11 of a player of level 10; the warrior's class is the player's.
    const int armor = Give(Gear(EQUIP_ARMOR, sample::kGearWarrior, 3), {POS_BAG, 0, 0});
    const auto rows = Describe(armor);
    const ShownRow* level = RowWith(rows, "Cần đẳng cấp");
    const ShownRow* series = RowWith(rows, "Chỉ dành cho phái");
    ASSERT_TRUE(level && series);
    EXPECT_EQ(level->color, kRed);
    EXPECT_EQ(series->color, kWhite);
}

// The three slots cover both ways to reach the maximum and one miss: slot 0 by its level of 25600,
// slot 1 by its flag, slot 2 by neither, with level 3. Those at the maximum also take a deeper
// blue.
TEST_F(DescRows, MagicAttributesAtTheirMaximumGetAStar) {
    KItem item;
    item.m_aryMagicAttrib[0] = {.nAttribType = magic::strength_v, .nValue = {5}};
    item.m_nMagicLevels[0] = 25600;
    item.m_aryMagicAttrib[1] = {.nAttribType = magic::dexterity_v, .nValue = {3}, .nAtMaximum = 1};
    item.m_aryMagicAttrib[2] = {.nAttribType = magic::energy_v, .nValue = {2}};
    item.m_nMagicLevels[2] = 3;
    // From here on `magic` names this vector and hides the namespace of the attribute types, so
    // the item has to be filled in before it.
    std::vector<DescRow> magic;
    for (const DescRow& row : DescribeItem(LocalPlayer(), item, 0, {})) {
        if (row.kind == DescRowKind::Magic) magic.push_back(row);
    }
    ASSERT_EQ(magic.size(), 3u);
    EXPECT_TRUE(magic[0].atMaximum && magic[1].atMaximum);
    EXPECT_FALSE(magic[2].atMaximum);
    EXPECT_EQ(magic[0].color, (Color{60, 60, 255}));
    EXPECT_EQ(magic[2].color, (Color{100, 100, 255}));
    EXPECT_EQ(magic[2].text.view().front(), ' ');
    EXPECT_EQ(magic[2].text.view().back(), ' ');
}

// The five rows of the suite light up by how many pieces are worn, and only on the card of a worn piece.
TEST_F(DescRows, SuiteRowsLightUpByThePiecesWorn) {
    // Collects the suite rows in their order on the card. They are recognised by colour alone, so
    // the "Công lực" row is left out by its text; any other yellow or grey row would be counted as
    // well.
    const auto suiteColors = [](int item, int context) {
        std::vector<Color> colors;
        for (const ShownRow& row : Describe(item, {.context = context})) {
            if ((row.color == kYellow || row.color == kGrey) && !RowWith({row}, "Công lực"))
                colors.push_back(row.color);
        }
        return colors;
    };
    std::vector<int> worn;
    for (const EquipDetail piece : {EQUIP_HELM, EQUIP_ARMOR}) worn.push_back(Wear(Gear(piece, sample::kGearSuite)));
    // Two pieces light nothing. With the belt there are three and the first three rows turn
    // yellow; with all five every row does.
    EXPECT_THAT(suiteColors(worn[0], DESC_WORN), ElementsAre(kGrey, kGrey, kGrey, kGrey, kGrey));
    for (const EquipDetail piece : {EQUIP_BELT}) worn.push_back(Wear(Gear(piece, sample::kGearSuite)));
    EXPECT_THAT(suiteColors(worn[0], DESC_WORN), ElementsAre(kYellow, kYellow, kYellow, kGrey, kGrey));
    // The helm is still worn with two more pieces, but the card is asked for as one from the bag,
    // so its rows stay grey.
    EXPECT_THAT(suiteColors(worn[0], DESC_BAG), ElementsAre(kGrey, kGrey, kGrey, kGrey, kGrey));
    for (const EquipDetail piece : {EQUIP_BOOTS, EQUIP_PENDANT}) worn.push_back(Wear(Gear(piece, sample::kGearSuite)));
    EXPECT_THAT(suiteColors(worn[0], DESC_WORN), ElementsAre(kYellow, kYellow, kYellow, kYellow, kYellow));
}

// The shop's price is the core's, as the shop window shows it; the rows only write it out.
TEST_F(DescRows, ThePriceIsShownOnlyWhileAShopIsOpen) {
    // One V is 10000. An item of 100000 in the bag sells for 25000, written as 2V 5000; 120000
    // gives 30000, where the zero remainder is dropped; 39996 gives 9999, which has no V part. The
    // shop's own price is not divided: 15000 is 1V 5000.
    const struct {
        UiContainer container;
        int price;  // of the item in the tables, or what the shop asks for it
        int currency;
        DisplayText text;
    } cases[] = {
        {UOC_BAG, 100000, CURRENCY_MONEY, "Giá: 2V 5000 tiền"},  // sells for a quarter
        {UOC_BAG, 120000, CURRENCY_MONEY, "Giá: 3V tiền"},
        {UOC_BAG, 39996, CURRENCY_MONEY, "Giá: 9999 tiền"},
        {UOC_SHOP, 1500, CURRENCY_COINS, "Giá: 1500 Xu"},
        {UOC_SHOP, 3000, CURRENCY_REPUTATION, "Giá: 3000 danh vọng"},
        {UOC_SHOP, 1500, CURRENCY_POINTS, "Giá: 1500"},
        {UOC_SHOP, 15000, CURRENCY_MONEY, "Giá: 1V 5000 tiền"},
        {UOC_STORE_BOX, 1000, CURRENCY_MONEY, ""},
    };
    for (const auto& test : cases) {
        KItem item;
        item.m_nPrice = test.price;
        item.m_nStackCount = 1;
        // The same number goes into the item's price and the shop's, so the container alone
        // decides which one is read.
        const KUiItemBuySelInfo shopPrice{.tradePrice = test.price, .currency = test.currency};
        const auto rows = Describe(item, {.container = test.container, .npcShopOpen = true, .shopPrice = shopPrice});
        ASSERT_FALSE(rows.empty());
        // The price has the last row, and that row is there with an empty text when no price
        // applies. The tests can therefore always look at the back.
        EXPECT_EQ(rows.back().text, test.text);
        EXPECT_EQ(Describe(item, {.container = test.container, .shopPrice = shopPrice}).back().text, "");
    }
    // Goods that the core does not price, while a purchase awaits the server's answer.
    EXPECT_EQ(Describe(KItem{}, {.container = UOC_SHOP, .npcShopOpen = true}).back().text, "");
}

// Each context reads its own field: the shop shows m_nShopValue as a number of days, the bag shows
// m_nExpireTime as a date. Zero in either means no limit and no row.
TEST_F(DescRows, TimeLimitsOfGoodsAndOfItems) {
    KItem item;
    item.m_nShopValue = 30;
    item.m_nExpireTime = 1609533000;  // 2021-01-01 20:30:00 UTC
    EXPECT_TRUE(RowWith(Describe(item, {.context = DESC_NPC_SHOP}), "Thời hạn: 30 ngày"));
    EXPECT_TRUE(RowWith(Describe(item, {.context = DESC_BAG}), "Hạn sử dụng: 2021-01-02 03:30:00"));
    item.m_nShopValue = 0;
    item.m_nExpireTime = 0;
    EXPECT_FALSE(RowWith(Describe(item, {.context = DESC_NPC_SHOP}), "Thời hạn"));
    EXPECT_FALSE(RowWith(Describe(item, {.context = DESC_BAG}), "Hạn sử dụng"));
}

// The seven hours are added to UTC whatever the machine's time zone. The cases are chosen so that
// the shift crosses the end of a year, of a plain day and of February in a leap year.
TEST(DescExpiry, ReadsTheClockAtUtcPlusSeven) {
    EXPECT_EQ(DescExpiryText(1609434000), "2021-01-01 00:00:00");  // 2020-12-31 17:00:00 UTC
    EXPECT_EQ(DescExpiryText(1609533000), "2021-01-02 03:30:00");
    EXPECT_EQ(DescExpiryText(1709227800), "2024-03-01 00:30:00");  // a leap year's last day of February
}

TEST_F(DescRows, AScriptDescribesTheGiftBox) {
    const int box = Give(sample::kGiftBox, {POS_BAG, 0, 0});
    ASSERT_NE(box, 0);
    // The script puts this number into its sentence, which comes out as a green row.
    Item[box].m_nScriptParam = 3;
    const auto rows = Describe(box);
    const ShownRow* script = RowWith(rows, "Bên trong có 3 món quà.");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->color, (Color{0, 255, 0}));
}

// ---- The buttons

std::vector<int> Tags(const KItem& item, int context, const DescSituation& situation) {
    // Keeps the order in which the buttons are chosen, so the expected lists below check the order
    // too.
    std::vector<int> tags;
    for (const DescButton& button : ChooseDescButtons(item, context, situation)) tags.push_back(button.tag);
    return tags;
}

// The durability attribute gives a full value of 60 and the argument is what is left: 60 is whole,
// 30 is worn, 0 is broken. The genre stays at its default, and such an item is offered DBT_EQUIP
// rather than DBT_USE.
KItem Wearable(int durability) {
    KItem item;
    item.m_aryBaseAttrib[0] = {.nAttribType = magic::durability_v, .nValue = {60, 60}};
    item.m_nDurability = durability;
    return item;
}

// Splitting needs both more than one piece and a stack limit above one, so `count` and `maxStack`
// are set apart.
KItem Goods(int count, int maxStack) {
    KItem item;
    item.m_nGenre = GENRE_MEDICINE;
    item.m_nStackCount = count;
    item.m_nMaxStack = maxStack;
    return item;
}

// The context says where the item is seen, the situation which windows are open, and some windows
// outrank others: with the hand-in box and a shop both open, the bag offers only DBT_HAND_IN.
// Repair is offered at 30 of 60, but neither at 60 nor at 0. Locking one's own offer in a trade
// takes all the buttons away, both from the offered item and from the bag.
TEST(DescButtons, FollowTheContextAndTheOpenWindows) {
    const DescSituation plain{};
    const DescSituation shop{.npcShopOpen = true};
    const struct {
        const char* name;
        KItem item;
        int context;
        DescSituation situation;
        std::vector<int> tags;
    } cases[] = {
        {"a stack", Goods(5, 50), DESC_BAG, plain, {DBT_USE, DBT_SPLIT, DBT_SHORTCUT, DBT_ADVERTISE}},
        {"five that do not stack", Goods(5, 1), DESC_BAG, plain, {DBT_USE, DBT_SHORTCUT, DBT_ADVERTISE}},
        {"one of a stack", Goods(1, 50), DESC_BAG, plain, {DBT_USE, DBT_SHORTCUT, DBT_ADVERTISE}},
        {"equipment", Wearable(60), DESC_BAG, plain, {DBT_EQUIP, DBT_SHORTCUT, DBT_ADVERTISE}},
        {"worn", Wearable(60), DESC_WORN, plain, {DBT_TAKE_OFF}},
        {"worn, whole, at a shop", Wearable(60), DESC_WORN, shop, {}},
        {"worn, worn out, at a shop", Wearable(30), DESC_WORN, shop, {DBT_REPAIR}},
        {"broken, at a shop", Wearable(0), DESC_WORN, shop, {}},
        {"in the bag at a shop", Wearable(30), DESC_BAG, shop, {DBT_SELL, DBT_REPAIR}},
        {"beside the storage chest", Goods(5, 50), DESC_BAG, {.storeBoxOpen = true}, {DBT_USE}},
        {"beside the hand-in box", Goods(5, 50), DESC_BAG, {.npcShopOpen = true, .handInOpen = true}, {DBT_HAND_IN}},
        {"beside the enchasing", Goods(5, 50), DESC_BAG, {.enchaseOpen = true}, {DBT_ENCHASE}},
        {"in the chest", Goods(5, 50), DESC_STORE_BOX, plain, {DBT_TAKE_OUT}},
        {"shop goods", Goods(1, 50), DESC_NPC_SHOP, plain, {DBT_BUY}},
        {"offered", Goods(1, 50), DESC_OWN_OFFER, {.trading = true, .tradeOpen = true}, {DBT_TAKE_BACK}},
        {"offered and locked", Goods(1, 50), DESC_OWN_OFFER, {.trading = true, .ownOfferLocked = true}, {}},
        {"trading", Goods(5, 50), DESC_BAG, {.trading = true, .tradeOpen = true}, {DBT_OFFER}},
        {"trading, locked", Goods(5, 50), DESC_BAG, {.trading = true, .tradeOpen = true, .ownOfferLocked = true}, {}},
        {"trading, the chest", Goods(5, 50), DESC_STORE_BOX, {.trading = true, .tradeOpen = true}, {}},
        {"a stall's item", Goods(1, 50), DESC_STALL, {.stallOpen = true}, {DBT_STALL_BUY}},
        {"the bag beside a stall", Goods(5, 50), DESC_BAG, {.stallOpen = true}, {}},
        {"the partner's", Goods(1, 50), DESC_PARTNER_OFFER, plain, {}},
        {"a chat link", Goods(5, 50), DESC_CHAT_LINK, plain, {}},
        {"the cash shop", Goods(1, 50), DESC_CASH_SHOP, plain, {}},
        {"asked for", Goods(1, 50), DESC_MOUSE_GET, plain, {DBT_SEND}},
        {"handed in", Goods(1, 50), DESC_HAND_IN, plain, {DBT_REMOVE_HAND_IN}},
    };
    for (const auto& test : cases) {
        // The match is exact in number and order, so an empty list demands that no button is
        // offered.
        EXPECT_THAT(Tags(test.item, test.context, test.situation), ElementsAreArray(test.tags)) << test.name;
    }
}

}  // namespace
