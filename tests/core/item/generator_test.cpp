// Items from fixed seeds, on tables small enough to follow every draw.
#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <string>

#include "base/random.h"
#include "core/item/buy_sell.h"
#include "core/item/item_generator.h"
#include "core/item/item_set.h"
#include "engine/clock.h"
#include "engine/message_box.h"
#include "support/home.h"
#include "support/message_boxes.h"

namespace {

using testing::ElementsAre;

// A table row with runs of numbers that start at the given columns.
std::string Row(std::initializer_list<std::pair<int, std::string>> runs) {
    // Columns count from 1. A space inside a run moves on to the next cell, so a cell cannot
    // contain one. For {1, "a b"} and {4, "c"} the first run ends in column 2, two tabs follow,
    // and c lands in column 4.
    std::string row;
    int column = 1;
    for (const auto& [start, cells] : runs) {
        // Runs must be given in rising order without overlap: a start left of the current column
        // makes the count negative, which turns into a huge size.
        row.append(start - column, '\t');
        column = start;
        for (const char c : cells) {
            row += c == ' ' ? '\t' : c;
            column += c == ' ';
        }
    }
    return row + "\r\n";
}

// Names the first and last columns only, which is enough to give the table its width.
std::string Header(int width) { return Row({{1, "first"}, {width, "last"}}); }

// The triples from column 15 on are an attribute id with its lowest and highest value: 28 rolls 10
// to 20 for the minimum damage, 29 rolls 30 to 40 for the maximum, and 31 is fixed at 50, the
// durability. The triple at column 30 gives attribute 85 a value from 100 to 200. The expected
// results of the tests below lie in these ranges.
std::string Sword(const std::string& requirements) {
    return Row({{1, "Sword 0 0 0 sword.spr 10"},
                {11, "1000 1 0 5 28 10 20 29 30 40 31 50 50"},
                {30, "85 100 200"},
                {45, requirements},
                {60, "1 1"}});
}

// Weighted for melee weapons of series 1 only.
std::string RandomAttrib(const std::string& fromLevel, int weight) {
    return Row({{1, "name"}, {4, fromLevel}, {33, std::to_string(weight)}});
}

// Writes a full set of small item tables and loads them anew for every test. A test may rewrite a
// table afterwards, but has to call the matching Init() again for the change to count.
class ItemGenerator : public support::HomeTest {
protected:
    ItemGenerator() {
        // Two rows that differ in their requirement. MakeSword() reaches the second with level 2,
        // and only the first gets random attributes.
        Write("MeleeWeapon.txt", Header(71) + Sword("37 1") + Sword("36 9"));
        Write("potion.txt", Header(20) + Row({{1, "Potion 1 0 2"}, {11, "10 3 20 2 153 70 5"}}));
        Write("General.txt", Header(15) + Row({{1, "Letter 4 1 2"}, {10, "80 1"}, {13, "letter.lua 1 0"}}));
        Write("magicattrib_0.txt", Header(54) + RandomAttrib("1 135 1 1 1 1 1", 100) +
                                       RandomAttrib("1 97 1 5 1 2 3 2 4 1 1 1", 100) +
                                       RandomAttrib("1 98 1 10 1 1 1", 50) + RandomAttrib("4 85 10 20 1 1 1", 100) +
                                       RandomAttrib("1 97 7 7 1 1 1", 100));
        Write("orangeattrib.txt", Header(28) + Row({{1, "7 Old-"}, {5, "97 5 9"}, {10, "43 20 30"}, {20, "98 1 1"}}));
        Write("SuiteAttrib.txt", Header(22) + Row({{1, "Suite 1"}}));
        Write("EnhanceAttrib.txt", Header(15) + Row({{1, "1 28 1 2 3 4 5 6 7 8 9 10 11 12 Sharp"}}) +
                                       Row({{1, "1 85 10 10 10 10 10 10 10 10 10 10 10 10 Unused"}}) +
                                       Row({{1, "2 29 5 5 5 5 5 5 5 5 5 5 5 5 Heavy"}}));
        Write("Compound.txt",
              Header(30) + Row({{1, "1 0 2 0.3.1.2(1,2)[5] 4.0.7.10"}, {14, "Recipe"}, {16, "7 0 3 50 60"}}));
        // The pool is set up before the generator, and a failure of the generator here fails the
        // test that is about to run.
        ItemSet.Init();
        EXPECT_TRUE(ItemGen.Init());
    }
    // A test that makes the tables fail leaves the failure's box waiting for a player who is not there.
    ~ItemGenerator() override { support::TakeMessageBoxes(); }

    void Write(const std::string& file, const std::string& content) { home.Write("settings/item/" + file, content); }

    // Returns a reference into the global pool, so it shows later changes to that slot and must
    // not be used once the slot has been removed. Without levels the generator gets a null
    // pointer, which is not the same as a list of levels. For NATURE_ORANGE the luck argument
    // selects the row of orangeattrib.txt by its id.
    static KItem& MakeSword(uint32_t seed, std::optional<MagicLevels> levels = {}, int luck = 0,
                            int nature = NATURE_PLAIN, int level = 1) {
        return Item[ItemSet.Add(nature, GENRE_EQUIPMENT, level, luck, 0, 0, levels ? &*levels : nullptr, 1, seed)];
    }
};

KMagicAttrib Attrib(int id, int first, int second = 0, int atMaximum = 0) {
    return {id, {first, second, 0}, atMaximum};
}

// The final state of the random sequence pins the number of draws.
TEST_F(ItemGenerator, DrawsWhatTheServerDraws) {
    // A level below 65536 asks for a random attribute, with the level in the low byte and a bonus
    // above it, as in 4 + 50 * 256. Otherwise the low 16 bits are an attribute id and the upper
    // ones its value, so 97 - 2 * 65536 states attribute 97 with -2. Stated attributes cost no
    // draws: that case ends in the same state as the one without levels. The orange row has an
    // empty cell in column 15, so its 98 in column 20 is not reached. The last two cases differ in
    // luck alone, which changes the choice but not the number of draws.
    const struct {
        const char* name;
        uint32_t seed;
        std::optional<MagicLevels> levels;
        int luck, nature;
        int minDamage, maxDamage;
        KItem::MagicAttribs magic;
        uint32_t finalState;
    } cases[] = {
        {"no magic levels", 1234, {}, 0, 0, 14, 39, {Attrib(85, 131)}, 855839896},
        {"stops when every id is taken",
         1234,
         MagicLevels{4, 4, 4, 4},
         0,
         0,
         14,
         39,
         {Attrib(85, 16), Attrib(98, 1), Attrib(97, 9, 3)},
         230202696},
        {"marks a maximum", 77, MagicLevels{1, 1}, 0, 0, 15, 38, {Attrib(97, 9, 4), Attrib(98, 10, 0, 1)}, 2313379769},
        {"bonus pulls to the maximum", 99, MagicLevels{4 + 50 * 256}, 0, 0, 15, 38, {Attrib(97, 10, 3)}, 2481529654},
        {"stated outright",
         1234,
         MagicLevels{5 + 50 * 65536, 97 - 2 * 65536},
         0,
         0,
         14,
         39,
         {Attrib(5, 50), Attrib(97, -2)},
         855839896},
        {"orange list ends at id 0",
         1234,
         MagicLevels{1},
         7,
         NATURE_ORANGE,
         14,
         39,
         {Attrib(97, 8), Attrib(43, 29)},
         1194467734},
        {"unknown orange id", 1234, MagicLevels{1}, 8, NATURE_ORANGE, 14, 39, {Attrib(85, 131)}, 855839896},
        {"too rare without luck", 3, MagicLevels{1}, 0, 0, 19, 36, {Attrib(97, 7, 0, 0)}, 1757862486},
        {"luck lets the rare one in", 3, MagicLevels{1}, 5, 0, 19, 36, {Attrib(98, 7, 0, 0)}, 1757862486},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const KItem& item = MakeSword(expected.seed, expected.levels, expected.luck, expected.nature);
        EXPECT_EQ(item.m_aryBaseAttrib[0].nValue[0], expected.minDamage);
        EXPECT_EQ(item.m_aryBaseAttrib[1].nValue[0], expected.maxDamage);
        // Compares the whole list, so an attribute too many fails as well as a wrong value.
        EXPECT_EQ(item.m_aryMagicAttrib, expected.magic);
        EXPECT_EQ(g_GetRandomGenSeed(), expected.finalState);
    }
}

TEST_F(ItemGenerator, SpecialEquipment) {
    const KItem& orange = MakeSword(1234, MagicLevels{1}, 7, NATURE_ORANGE);
    EXPECT_EQ(orange.m_szName, "Old-Sword");
    EXPECT_EQ(orange.m_nDurability, kIndestructible);
    EXPECT_EQ(orange.GetQuality(), 4);

    // Level 2 picks the second sword row, which has no series. The two magic levels then have no
    // effect, and the item keeps the fixed attribute of its row.
    const KItem& withoutSeries = MakeSword(1234, MagicLevels{4, 4}, 0, NATURE_PLAIN, 2);
    EXPECT_EQ(withoutSeries.m_aryMagicAttrib, KItem::MagicAttribs{Attrib(85, 131)});
    EXPECT_EQ(withoutSeries.GetParticularMelee(), 1);

    // Seed 0 means that the item takes its seed from the running sequence. The first sword
    // therefore gets 1234, and the second gets the state in which the first left the sequence, the
    // same 855839896 as in the table of draws.
    g_RandomGenSeed(1234);
    EXPECT_EQ(MakeSword(0).m_uRandomSeed, 1234u);
    EXPECT_EQ(MakeSword(0).m_uRandomSeed, 855839896u);
}

TEST_F(ItemGenerator, GoodsAndItemsThatTheTablesLack) {
    const auto add = [](int genre, int detail, int particular) -> const KItem& {
        return Item[ItemSet.Add(0, genre, 1, 0, detail, particular, nullptr, 1, 1)];
    };
    // Particular 0 and level 1 are asked for, but the item reports the 2 and 3 of its table row.
    const KItem& potion = add(GENRE_MEDICINE, 0, 0);
    EXPECT_EQ(potion.m_aryBaseAttrib[0], Attrib(magic::lifepotion_v, 70, 5));
    EXPECT_THAT((std::array{potion.m_nParticular, potion.m_nLevel, potion.m_nMaxStack, potion.m_nWeight}),
                ElementsAre(2, 3, 20, 2));

    const KItem& letter = add(4, 1, 2);
    EXPECT_EQ(letter.m_szScript, "letter.lua");
    EXPECT_TRUE(letter.m_bNoDrop && !letter.m_bNoTrade);

    // Details outside the known range, a kind whose table was not written, and rows that do not
    // exist all give a placeholder item. INT32_MAX must end there too and not wrap round to a
    // valid row. The placeholder can be neither dropped nor traded.
    for (const auto& [genre, detail, particular] :
         {std::array{0, 16, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, INT32_MAX}, {1, 1, 0}, {4, 1, 3}}) {
        const KItem& missing = add(genre, detail, particular);
        EXPECT_EQ(missing.m_szName, "Vật phẩm lỗi"_tcvn);
        EXPECT_TRUE(missing.m_bNoDrop && missing.m_bNoTrade);
    }
}

TEST_F(ItemGenerator, ReadsRecipesAndReportsAnEmptyTable) {
    const KCOMPOUND_TABFILE& recipe = *ItemGen.GetCompoundRecord(0);
    ASSERT_EQ(recipe.ingredients.size(), 2u);
    EXPECT_THAT(recipe.ingredients[0], testing::FieldsAre(0, 3, 1, 2, ElementsAre(1, 2), ElementsAre(5)));
    EXPECT_THAT(recipe.ingredients[1], testing::FieldsAre(4, 0, 7, 10, ElementsAre(), ElementsAre()));
    EXPECT_THAT((std::array{recipe.kind, recipe.requiredEnhanceKind, recipe.prices[1]}), ElementsAre(7, 3, 60));

    // A table with a header but no rows counts as a failure. Init() then returns false and leaves
    // a message box, which the fixture's destructor takes away.
    Write("SuiteAttrib.txt", Header(22));
    EXPECT_FALSE(ItemGen.Init());
    EXPECT_THAT(engine::PendingMessageBoxes(),
                ElementsAre(engine::MessageBox{"m_BPTLib() error!", "KItemGenerator::Init"}));
}

TEST_F(ItemGenerator, EnhancementMovesAttributesAndFortune) {
    KItem& sword = MakeSword(1234);
    const auto values = [&] {
        return std::array{sword.m_aryBaseAttrib[0].nValue[0], sword.m_aryBaseAttrib[1].nValue[0],
                          sword.m_aryMagicAttrib[0].nValue[0], sword.m_nFortune};
    };
    // The cells of an enhancement row are steps that add up: level 5 gives 1 + 2 + 3 + 4 + 5 = 15
    // minimum damage, and 5 times 10 raises attribute 85 from 131 to 181. The fortune follows the
    // raised values. The shown name comes from the first row of the kind, not from the one that
    // says Unused.
    ASSERT_TRUE(sword.SetEnhance(1, 5));
    EXPECT_THAT(values(), ElementsAre(14 + 15, 39, 181, 39 + 181));
    EXPECT_EQ(sword.m_szEnhanceName, "Sharp");

    // A new level replaces the old one and does not build on it, so 1 + 2 + 3 = 6 remains of the
    // 15. The rows have 12 levels; 13 and -1 are refused and leave everything as it was.
    ASSERT_TRUE(sword.SetEnhance(1, 3));
    EXPECT_FALSE(sword.SetEnhance(1, 13));
    EXPECT_FALSE(sword.SetEnhance(1, -1));
    EXPECT_THAT(values(), ElementsAre(14 + 6, 39, 161, 39 + 161));

    // Changing the kind first takes back all that kind 1 gave, then adds 2 times 5 to the maximum
    // damage.
    ASSERT_TRUE(sword.SetEnhance(2, 2));
    EXPECT_THAT(values(), ElementsAre(14, 49, 131, 49 + 131));
    EXPECT_EQ(sword.m_szEnhanceName, "Heavy");
}

TEST_F(ItemGenerator, Prices) {
    KItem& sword = MakeSword(1234);
    // 30 missing points cost 300, or 10 each, but at durability 0 the 50 missing points cost 1500,
    // or 30 each. Full and indestructible items have nothing to repair.
    for (const auto& [durability, price] : {std::pair{50, 0}, {20, 300}, {0, 1500}, {kIndestructible, 0}}) {
        sword.SetDurability(durability);
        EXPECT_EQ(sword.GetRepairPrice(), price) << durability;
        EXPECT_EQ(sword.CanRepair(), price > 0);
    }

    KItem& potions = Item[ItemSet.Add(0, GENRE_MEDICINE, 1, 0, 0, 0, nullptr, 1, 0)];
    potions.m_nStackCount = 7;
    // The price covers the whole stack, 2 for each of the 7 pieces.
    EXPECT_EQ(potions.GetSellPrice(), 14);
    potions.m_bNoTrade = true;
    EXPECT_EQ(potions.GetSellPrice(), 0);

    // Scales of 0 must give prices of 0, even for a sword that needs repair. The file takes effect
    // through the second ItemSet.Init(), and a new sword is made after it.
    Write("AbradeRate.ini", "[Main]\nBuySellScale=0\nMagicPriceScale=0\n");
    ItemSet.Init();
    KItem& worn = MakeSword(1234);
    worn.SetDurability(1);
    EXPECT_EQ(worn.GetSellPrice(), 0);
    EXPECT_EQ(worn.GetRepairPrice(), 0);
}

// Index 0 stands for no item, so the pool has MAX_ITEM - 1 usable slots, handed out in order from
// 1, and a full pool answers 0.
TEST_F(ItemGenerator, PoolReusesTheLastFreedSlot) {
    const auto add = [] { return ItemSet.Add(0, GENRE_MEDICINE, 1, 0, 0, 0, nullptr, 1, 0); };
    for (int index = 1; index < MAX_ITEM; ++index) ASSERT_EQ(add(), index);
    EXPECT_EQ(add(), 0);

    Item[2].m_dwID = 99;
    EXPECT_EQ(ItemSet.SearchID(99), 2);
    // The second 2, the 0 and MAX_ITEM must change nothing. Were the repeated 2 put on the free
    // list again, one slot would go to two items.
    for (const int index : {5, 2, 2, 0, MAX_ITEM}) ItemSet.Remove(index);
    EXPECT_EQ(ItemSet.SearchID(99), 0);
    // Slots come back last freed first: 2, then 5, then 0 because the pool is full again. Braces
    // evaluate the three calls from left to right. The id 99 must not return with the reused slot.
    EXPECT_THAT((std::array{add(), add(), add()}), ElementsAre(2, 5, 0));
    EXPECT_EQ(ItemSet.SearchID(99), 0);
}

TEST_F(ItemGenerator, ShopGoods) {
    // Keeps the wall clock still, so that the expiry time worked out in Init() can be compared
    // exactly at the end.
    engine::clock::Freeze();
    EXPECT_FALSE(BuySell.Init());
    home.Write("settings/goods.txt",
               Header(10) + Row({{1, "1 1 0 0 0 1 500 4 30 3600"}}) + Row({{1, "2 0 1 0 0 1 0 0 0 -3"}}));
    home.Write("settings/buysell.txt", Header(4) + Row({{1, "2 1 0"}}));
    // Init() generates the goods, so the seed has to be set before it. The first goods row then
    // becomes the sword with the minimum damage of 14 known from seed 1234.
    g_RandomGenSeed(1234);
    ASSERT_TRUE(BuySell.Init());

    // The shop's cells 2, 1 and 0 give goods 1, 0 and 0, counted from 0. The empty fourth column,
    // a slot past the table and a shop without a row all give -1, for which GetItem() returns
    // null.
    for (const auto& [shop, slot, goods] :
         {std::array{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 3, -1}, {0, 4, -1}, {1, 0, -1}}) {
        EXPECT_EQ(BuySell.GetItemIndex(shop, slot), goods) << shop << ", " << slot;
    }
    EXPECT_EQ(BuySell.GetItem(-1), nullptr);

    const KItem& sword = *BuySell.GetItem(0);
    EXPECT_THAT((std::array{sword.m_aryBaseAttrib[0].nValue[0], sword.m_nNature, sword.m_nShopPrice,
                            sword.m_nScriptParam, sword.m_nShopValue, sword.m_nTimeLimitKind}),
                ElementsAre(14, NATURE_SUITE, 500, 4, 30, TIME_LIMIT_EXPIRES));
    EXPECT_EQ(sword.m_nExpireTime, engine::clock::WallSeconds() + 3600);
    // The second row leaves the price at 0, so the 10 from the potion's own table applies. Its
    // time cell of -3 selects a kind of limit and is not a duration, unlike the 3600 seconds of
    // the sword.
    EXPECT_EQ(BuySell.GetItem(1)->m_nShopPrice, 10);
    EXPECT_EQ(BuySell.GetItem(1)->m_nTimeLimitKind, TIME_LIMIT_BOUND);
}

}  // namespace
