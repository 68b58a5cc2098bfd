/*
 * Tests the player's item list together with the windows that show it. Give(), Take() and Wear()
 * of the fixture, or server messages passed to Receive(), change the list; the tests then compare
 * the recorded notifications, the cells of the rooms, the values of the player's body and the free
 * slots of the item pool. Forget() drops earlier notifications, so a test calls it between its
 * setup and the step it checks. The last part sorts the bag, with the test itself playing the
 * server that answers each move.
 */
#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "core/item/item_views.h"
#include "core/private_settings.h"
#include "engine/clock.h"
#include "support/item_fixture.h"

namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using ItemList = support::ItemFixture;

// Builds one expected NTF_ITEM_CHANGED record. Item 0 stands for an empty region. The size is 1 by
// default, but taking an item out of the list reports its region with size 0.
auto Change(int item, UiContainer container, int column, int row, bool added, int size = 1) {
    const KUiObjAtRegion object{item ? UOK_ITEM : UOK_NONE, item, column, row, size, size};
    return std::tuple(KUiObjAtContRegion{object, container}, added);
}

TEST_F(ItemList, PlacesAndRemovesItemsAndTellsTheWindows) {
    // The cells are the last ones of the bag and the repository. The bag accepts row 13 although
    // that row is not yet usable for the player: usable rows limit the search for room, not a
    // place that is named outright. Places with a single index report it as the row, with column
    // 0.
    const struct {
        ItemPos at;
        UiContainer container;
        int column, row;
    } cases[] = {
        {{POS_BAG, 4, 13}, UOC_BAG, 4, 13},
        {{POS_REPOSITORY, 5, 31}, UOC_STORE_BOX, 5, 31},
        {{POS_EQUIP, PLACE_BOOTS}, UOC_EQUIPMENT, 0, 9},
        {{POS_ENCHASE, 8}, UOC_ENCHASE, 0, 8},
        {{POS_RUNE, 5}, UOC_RUNE, 0, 5},
    };
    for (const auto& [at, container, column, row] : cases) {
        Forget();
        const int item = Give(Gear(EQUIP_BOOTS), at);
        Take(item);
        EXPECT_THAT(Notified(NTF_ITEM_CHANGED), ElementsAre(Change(item, container, column, row, true),
                                                            Change(item, container, column, row, false, 0)));
        // Taking the item must also give its pool slot back, which makes it the next free one.
        EXPECT_EQ(ItemSet.FindFree(), item);
    }
    EXPECT_THAT(List().Items(), IsEmpty());
}

TEST_F(ItemList, RefusesPlacesThatDoNotExistOrAreTaken) {
    // These places hold a single item and have no neighbouring cell to fall back on, so a second
    // item is refused there, unlike in the bag.
    const ItemPos taken[] = {{POS_HAND}, {POS_EQUIP, PLACE_BOOTS}, {POS_ENCHASE, 0}, {POS_RUNE, 0}};
    for (const ItemPos at : taken) ASSERT_NE(Give(Gear(EQUIP_BOOTS), at), 0);
    Forget();

    for (const ItemPos at : taken) EXPECT_EQ(Give(Gear(EQUIP_BOOTS), at), 0);
    // The first index past the end of each place, then places that cannot be given an item this
    // way.
    for (const ItemPos at : {ItemPos{POS_BAG, 5, 0},
                             {POS_BAG, 0, 14},
                             {POS_EQUIP, 16},
                             {POS_ENCHASE, 9},
                             {POS_RUNE, 6},
                             {POS_TRADE},
                             {POS_TRADE_PARTNER},
                             {POS_IMMEDIATE},
                             {POS_NONE},
                             {10}}) {
        EXPECT_EQ(Give(Gear(EQUIP_BOOTS), at), 0) << at.nPlace;
    }
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED), IsEmpty());
    // The four items in place hold slots 1 to 4. Each refused gift must have returned its slot, or
    // the next free one would be higher than 5.
    EXPECT_EQ(ItemSet.FindFree(), 5);
}

TEST_F(ItemList, AnItemSentOntoATakenCellGoesToAFreeOneOfItsRoom) {
    const struct {
        ItemRoom room;
        ItemPos taken, free;
        UiContainer container;
    } cases[] = {
        {ROOM_BAG, {POS_BAG, 0, 0}, {POS_BAG, 1, 0}, UOC_BAG},
        {ROOM_REPOSITORY, {POS_REPOSITORY, 0, 0}, {POS_REPOSITORY, 1, 0}, UOC_STORE_BOX},
    };
    for (const auto& [room, taken, free, container] : cases) {
        const int first = Give(kWolfPelt, taken);
        Forget();
        const int second = Give(kLifePotion, taken);
        // The list entry, the room's cell and the notification must all name the new cell (1, 0)
        // and not the one asked for; the first item stays where it was.
        ASSERT_NE(second, 0);
        EXPECT_THAT(*List().FindSame(second), testing::FieldsAre(second, free.nPlace, free.nX, free.nY));
        EXPECT_EQ(List().Room(room).FindItem(taken.nX, taken.nY), first);
        EXPECT_EQ(List().Room(room).FindItem(free.nX, free.nY), second);
        EXPECT_THAT(Notified(NTF_ITEM_CHANGED), ElementsAre(Change(second, container, free.nX, free.nY, true)));
        List().RemoveAll();
    }

    // With the usable rows of the bag full it is refused, and its slot in the pool is free again.
    for (int cell = 0; cell < 5 * kBaseBagRows; ++cell) Give(kWolfPelt, {POS_BAG, cell % 5, cell / 5});
    const int corner = List().Room(ROOM_BAG).FindItem(0, 0);
    const int free = ItemSet.FindFree();
    Forget();
    EXPECT_EQ(Give(kLifePotion, {POS_BAG, 0, 0}), 0);
    EXPECT_EQ(ItemSet.FindFree(), free);
    EXPECT_EQ(List().Room(ROOM_BAG).FindItem(0, 0), corner);
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED), IsEmpty());
}

TEST_F(ItemList, SwapsAndMoves) {
    const int potion = Give(kLifePotion, {POS_BAG, 0, 0});
    const int pelt = Give(kWolfPelt, {POS_BAG, 2, 1});
    Forget();

    // Both items are reported as removed before either is added, so no window holds two items in
    // one cell in between.
    List().ExchangeItem({kSwapInBag, 0, 0}, {kSwapInBag, 2, 1});
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED),
                ElementsAre(Change(potion, UOC_BAG, 0, 0, false), Change(pelt, UOC_BAG, 2, 1, false),
                            Change(potion, UOC_BAG, 2, 1, true), Change(pelt, UOC_BAG, 0, 0, true)));
    Forget();

    // None of these may change anything: a column outside the bag, a place code that is not one
    // for swaps, a target that is taken, a column outside the repository, and a source cell that
    // is empty. After the swap the pelt is in (0, 0) and the potion in (2, 1), which is what the
    // third and the last move below rely on.
    List().ExchangeItem({kSwapInBag, 0, 0}, {kSwapInBag, 5, 0});
    List().ExchangeItem({POS_BAG, 0, 0}, {POS_BAG, 1, 0});
    EXPECT_FALSE(List().AutoMoveItem({POS_BAG, 0, 0}, {POS_BAG, 2, 1}));
    EXPECT_FALSE(List().AutoMoveItem({POS_BAG, 0, 0}, {POS_REPOSITORY, 6, 0}));
    EXPECT_FALSE(List().AutoMoveItem({POS_BAG, 1, 1}, {POS_REPOSITORY, 0, 0}));
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED), IsEmpty());

    EXPECT_TRUE(List().AutoMoveItem({POS_BAG, 0, 0}, {POS_REPOSITORY, 3, 2}));
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED),
                ElementsAre(Change(pelt, UOC_BAG, 0, 0, false), Change(pelt, UOC_STORE_BOX, 3, 2, true)));
    EXPECT_THAT(*List().FindSame(pelt), testing::FieldsAre(pelt, POS_REPOSITORY, 3, 2));
    EXPECT_EQ(List().Room(ROOM_BAG).FindItem(0, 0), 0);
    EXPECT_EQ(List().Room(ROOM_BAG).FindItem(2, 1), potion);
}

TEST_F(ItemList, CountsPiecesAndWeight) {
    Give(kLifePotion, {POS_BAG, 1, 0}, {.count = 7});
    Give(kLifePotion, {POS_BAG, 0, 3}, {.count = 5});
    Give(kLargeLifePotion, {POS_BAG, 2, 0}, {.count = 2});
    Give(kLifePotion, {POS_REPOSITORY, 0, 0}, {.count = 30});
    const int sword = Give(Gear(EQUIP_MELEE_WEAPON), {POS_HAND}, {.count = 9});

    // A -1 matches anything. The three medicine stacks in the bag give 7 + 5 + 2 = 14, and the 30
    // in the repository do not count. The sword counts as one piece although it was given with a
    // count of 9.
    EXPECT_EQ(List().CountCommonItem(0, GENRE_MEDICINE, -1, 0, -1, POS_BAG), 14);
    EXPECT_EQ(List().CountCommonItem(-1, -1, -1, -1, -1, POS_HAND), 1);
    // The 14 pieces in the bag weigh 1 each, and the item in the hand adds its own weight. The
    // repository adds nothing.
    EXPECT_THAT(List().GetItemWeight(), testing::FieldsAre(14 + Item[sword].m_nWeight, 1000));

    // A shortcut is a pool item of its own that stands for a kind. Its number is 7 + 5 = 12,
    // without the larger potion and without the repository; a slot with no shortcut gives 0.
    const int shortcut = g_cImeItem.Create(3, GENRE_MEDICINE, kLifePotion.detail, 0, 1);
    EXPECT_EQ(List().GetSameDetailItemNum(3), 12);
    EXPECT_EQ(List().GetSameDetailItemNum(4), 0);
    EXPECT_EQ(List().FindSameItem(shortcut)->cell, (GridCell{1, 0}));

    Forget();
    // Slot 9 does not exist and yields 0. Filling slot 3 again frees the old shortcut first, so
    // the new one gets the same pool index and the windows hear of the removal.
    EXPECT_EQ(g_cImeItem.Create(9, GENRE_MEDICINE, 1, 1, 1), 0);
    EXPECT_EQ(g_cImeItem.Create(3, GENRE_MEDICINE, 1, 1, 1), shortcut);
    EXPECT_THAT(Notified(NTF_ITEM_CHANGED), ElementsAre(Change(shortcut, UOC_QUICK_USE, 3, 0, false, 0)));
}

TEST_F(ItemList, FindsRoomOnlyInUsableRows) {
    // The search goes along each row before the next one, and each pelt takes the cell just found.
    // It gives up once the base rows are full, although the bag itself has more cells.
    for (int cell = 0; cell < 5 * kBaseBagRows; ++cell) {
        ASSERT_EQ(List().SearchPosition(1, 1), (ItemPos{POS_BAG, cell % 5, cell / 5}));
        Give(kWolfPelt, {POS_BAG, cell % 5, cell / 5});
    }
    EXPECT_FALSE(List().SearchPosition(1, 1));
    // The expansion opens further rows without moving anything, so the search goes on at the start
    // of row 7.
    LocalPlayer().SetEquipExpand(1);
    EXPECT_EQ(List().SearchPosition(1, 1), (ItemPos{POS_BAG, 0, 7}));
    EXPECT_TRUE(List().CheckCanPlaceExpandBox(7));
    EXPECT_FALSE(List().CheckCanPlaceExpandBox(8));
}

TEST_F(ItemList, SaysWhatCanBeWorn) {
    int column = 0;
    // Puts each item into the repository, one row further down than the last, so that no two gifts
    // meet in one cell.
    const auto inBag = [&](ItemKind kind, int durability = 60) {
        return Give(kind, {POS_REPOSITORY, 0, column++}, {.durability = durability});
    };
    // One helm that fits, then one reason for refusal at a time: the wrong place, gear of another
    // kind, a requirement that is too high, no durability left, and an item that is not equipment.
    EXPECT_TRUE(List().CanEquip(inBag(Gear(EQUIP_HELM, kGearWarrior, 2)), PLACE_HELM));
    EXPECT_FALSE(List().CanEquip(inBag(Gear(EQUIP_HELM)), PLACE_ARMOR));
    EXPECT_FALSE(List().CanEquip(inBag(Gear(EQUIP_HELM, kGearMage))));
    EXPECT_FALSE(List().CanEquip(inBag(Gear(EQUIP_HELM, kGearCommon, 3))));
    EXPECT_FALSE(List().CanEquip(inBag(Gear(EQUIP_HELM), 0)));
    EXPECT_FALSE(List().CanEquip(inBag(kLifePotion)));

    Wear(Gear(EQUIP_RING));
    const int twin = inBag(Gear(EQUIP_RING));
    // By index, a second ring of the kind already worn is refused. The overload that takes the
    // item itself does not make this check, and a ring of another kind passes.
    EXPECT_FALSE(List().CanEquip(twin, PLACE_RING2));
    EXPECT_TRUE(List().CanEquip(Item[twin], PLACE_RING2));
    EXPECT_TRUE(List().CanEquip(inBag(Gear(EQUIP_RING, kGearWarrior)), PLACE_RING2));

    const int horse = inBag(Gear(EQUIP_HORSE));
    EXPECT_TRUE(List().CanEquip(horse, PLACE_HORSE));
    // The same horse was accepted just before, so sitting alone is the reason for the refusal.
    Body().SetDoing(DO_SIT);
    EXPECT_FALSE(List().CanEquip(horse, PLACE_HORSE));
}

TEST_F(ItemList, WearingAndRemovingRestoresEveryValue) {
    // A full snapshot of what equipment can change, so one comparison finds any value left over.
    const auto values = [] {
        const KPlayer& player = LocalPlayer();
        return std::tuple(Body().m_Cur, Body().m_Bonus, Body().m_Damage, Body().m_Looks.riding, player.m_nCurStrength,
                          player.m_nCurDexterity, player.m_nCurVitality, player.m_nCurEngergy);
    };
    const auto bare = values();

    std::vector<int> worn;
    for (int detail = 0; detail < EQUIP_DETAIL_COUNT; ++detail) {
        if (detail == EQUIP_RANGE_WEAPON) continue;
        const auto kind = static_cast<EquipDetail>(detail);
        const auto before = values();
        worn.push_back(Wear(Gear(kind, kind <= EQUIP_HORSE ? kGearWarrior : kGearCommon), {.magicLevels = {9, 9, 9}}));
        // Every piece must change something, or a piece without any effect would pass the final
        // comparison unnoticed.
        EXPECT_NE(values(), before) << detail;
    }
    EXPECT_TRUE(Body().m_Looks.riding);
    EXPECT_GT(List().GetPlayerFortune(), 0);

    // The pieces come off in the order they were put on, while the later ones are still worn, so
    // each has to take back exactly its own share.
    for (const int item : worn) Take(item);
    EXPECT_EQ(values(), bare);
}

TEST_F(ItemList, WeaponDamageAndWear) {
    // Packs an attribute id and a fixed value into one magic level, the id in the low 16 bits and
    // the value above, so that nothing about it is random.
    const auto outright = [](int id, int value) { return id + value * 65536; };
    const int sword = Wear(Gear(EQUIP_MELEE_WEAPON), {.durability = 5,
                                                      .magicLevels = {outright(magic::weapondamagemax_v, 4),
                                                                      outright(magic::weapondamageenhance_p, 100),
                                                                      outright(magic::strength_v, 50)}});
    const auto& base = Item[sword].m_aryBaseAttrib;
    // Strength adds 20 to 40 percent of itself.
    EXPECT_EQ(Body().m_Damage.physics, (DamageRange{2 * base[0].nValue[0] + 20, 0, 2 * (base[1].nValue[0] + 4) + 40}));
    // The limit is exclusive: a durability of 5 is found below 6 but not below 5.
    EXPECT_EQ(List().HaveDamageItem(6), sword);
    EXPECT_EQ(List().HaveDamageItem(5), 0);

    // At durability 0 the sword is still worn but gives nothing, its strength included. The
    // player's own 50 remain and yield 10 to 20.
    Receive(ItemDurabilityMessage{.itemId = Item[sword].m_dwID, .change = -5});
    EXPECT_EQ(Body().m_Damage.physics, (DamageRange{10, 0, 20}));
}

TEST_F(ItemList, SuiteBonusesCountOnceAndByPieces) {
    const NpcValues bare = Body().m_Cur;
    std::vector<int> worn, manaBonus, resistBonus;
    for (const EquipDetail piece : kSuitePieces) {
        worn.push_back(Wear(Gear(piece, kGearSuite)));
        manaBonus.push_back(Body().m_Cur.manaMax - bare.manaMax);
        resistBonus.push_back(Body().m_Cur.resist.fire);
    }
    // The mana bonus starts with the third piece and stays at 50, where adding it again for each
    // further piece would give 100 and 150. The resistance needs all five.
    EXPECT_THAT(manaBonus, ElementsAre(0, 0, 50, 50, 50));
    EXPECT_THAT(resistBonus, ElementsAre(0, 0, 0, 0, 10));
    EXPECT_EQ(List().GetSuiteActiveByIdx(worn[1]), 10);

    // Wears the fifth piece down to 0. It stays in place but no longer counts, and the answer
    // falls from 10 to 3. Taking the broken piece off afterwards must not subtract its values a
    // second time.
    Receive(ItemDurabilityMessage{.itemId = Item[worn[4]].m_dwID, .change = -kGearDurability});
    EXPECT_EQ(List().GetSuiteActiveByIdx(worn[1]), 3);
    for (const int item : worn) Take(item);
    EXPECT_EQ(Body().m_Cur, bare);
}

TEST_F(ItemList, ReuseTimers) {
    EXPECT_TRUE(List().SetNextTimeUse(0));
    // The timer runs for 5000. One short of that the use is refused, and the refused attempt does
    // not start the time anew, or the check after the last step would fail. Timer 1 is not
    // affected by timer 0.
    engine::clock::Advance(4999);
    EXPECT_FALSE(List().SetNextTimeUse(0));
    EXPECT_TRUE(List().CheckNextTimeUse(1));
    engine::clock::Advance(1);
    EXPECT_TRUE(List().CheckNextTimeUse(0));
    // There is no timer 3: it cannot be started, but it does not block a use either.
    EXPECT_FALSE(List().SetNextTimeUse(3));
    EXPECT_TRUE(List().CheckNextTimeUse(3));
}

TEST_F(ItemList, FindsTheRecipeOfTheEnchasingSlots) {
    struct Slotted {
        ItemKind kind;
        support::ItemGift gift{};
    };
    const Slotted armor{Gear(EQUIP_ARMOR)}, rivet{kArmorRivet}, stone{kWhetstone};
    const auto sword = [](int kind, int level) {
        return Slotted{Gear(EQUIP_MELEE_WEAPON), {.enhanceKind = kind, .enhanceLevel = level}};
    };
    // A recipe must be met by all the filled slots together. An extra item spoils it, while two
    // stacks of the same item add up, so two rivets suffice where one was too few. The price can
    // depend on the enhancement level of the item, and a level without a price means that no
    // recipe applies. No match is reported as -1 with price 0.
    const struct {
        const char* name;
        std::vector<Slotted> slots;
        int recipe, price;
    } cases[] = {
        {"priced by level", {stone, sword(kEnhanceWeapon, 4)}, kRecipeSharpen, 500},
        {"level not in the list", {stone, sword(kEnhanceWeapon, 12)}, -1, 0},
        {"another enhancement", {stone, sword(kEnhanceArmor, 1)}, -1, 0},
        {"an extra item", {stone, sword(0, 0), rivet}, -1, 0},
        {"too few pieces", {armor, rivet}, -1, 0},
        {"two stacks are one source", {rivet, armor, rivet}, kRecipeReinforce, 100},
    };
    for (const auto& [name, slots, recipe, price] : cases) {
        List().RemoveAll();
        int slot = 0;
        for (const Slotted& item : slots) Give(item.kind, {POS_ENCHASE, slot++}, item.gift);
        // Each gift sends its own notification, so only the last one describes the complete set of
        // slots.
        EXPECT_EQ(Notified(NTF_ENCHASE_INFO).back(), std::tuple(recipe, price)) << name;
    }
    // Taking away one of the two rivets left from the last case must withdraw the recipe at once.
    Take(List().Items().front().nIdx);
    EXPECT_EQ(Notified(NTF_ENCHASE_INFO).back(), std::tuple(-1, 0));
}

TEST_F(ItemList, ViewingAPlayerLeavesNothingOfThePreviousOne) {
    const auto showHelm = [](uint8_t place) {
        Receive(ViewItemMessage{.place = place, .detail = EQUIP_HELM, .level = 1});
    };
    g_cEquipItem.ApplyViewEquip("Lan");
    Packet request = {0x6F, 'L', 'a', 'n'};
    // The name field has a fixed size; resize() fills the rest of the 33 bytes with zeros.
    request.resize(33);
    EXPECT_THAT(TakeSent(), ElementsAre(request));

    // The second helm replaces the first in the same place, and place 16 lies outside the
    // equipment. Both must give their pool slot back, so that one slot stays in use and 2 is the
    // next free one.
    for (const uint8_t place : {0, 0, 16}) showHelm(place);
    Receive(ViewDataMessage{});
    EXPECT_EQ(ItemSet.FindFree(), 2);

    g_cEquipItem.ApplyViewEquip("Minh");
    // Asking for another player keeps the old items until the answer comes. The answer lists none,
    // so every place is emptied and the pool is free again from slot 1.
    EXPECT_EQ(Item[g_cEquipItem.m_Items[PLACE_HELM]].m_nDetailType, EQUIP_HELM);
    Receive(ViewDataMessage{});
    EXPECT_THAT(g_cEquipItem.m_Items, testing::Each(0));
    EXPECT_EQ(ItemSet.FindFree(), 1);
    EXPECT_EQ(Notified(NTF_OPEN_PARADE_ITEM).size(), 2u);
}

// Serves as the private settings itself, so the tests can read the flag that the sort leaves
// behind. The base class is private, but inside the class this still converts to the global
// pointer. The destructor resets that pointer, since the settings file goes away with the fixture.
class ItemSort : public support::ItemFixture, IPrivateSettings {
protected:
    ItemSort() { g_pPrivateSettings = this; }
    ~ItemSort() override { g_pPrivateSettings = nullptr; }
    KIniFile* GetPrivateSettingFile() override { return &m_settings; }

    void StartSort() {
        // The flag is set before the sort starts, and it is up to the sort to clear it, however it
        // ends.
        m_settings.WriteInteger("Player", "IsArranging", 1);
        List().InitSortOutItem(POS_BAG);
    }
    bool IsArranging() const { return m_settings.GetInteger("Player", "IsArranging") != 0; }

private:
    KIniFile m_settings;
};

TEST_F(ItemSort, PacksTheBagByKindThenId) {
    // Scattered so that neither the order of giving nor the cells match the result. The first
    // potion lies far behind the second, yet must come before it.
    const int pelt = Give(kWolfPelt, {POS_BAG, 0, 0});
    const int firstPotion = Give(kLifePotion, {POS_BAG, 4, 6});
    const int secondPotion = Give(kLifePotion, {POS_BAG, 1, 0});
    const int mana = Give(kManaPotion, {POS_BAG, 3, 3});
    const int helm = Give(Gear(EQUIP_HELM), {POS_BAG, 2, 2});
    const int sword = Give(Gear(EQUIP_MELEE_WEAPON), {POS_BAG, 0, 1});

    StartSort();
    // While the sort runs, the player cannot throw items away.
    EXPECT_FALSE(LocalPlayer().ThrowAwayItem(pelt));
    // The bound keeps a sort that does not finish from hanging the test.
    for (int step = 0; step < 100 && List().IsSorting(); ++step) {
        Step();
        for (const MoveItemPacket& move : Sent<MoveItemPacket>()) {
            EXPECT_EQ(move.from.place, kMoveInBag);
            // Plays the server: each request is confirmed by a swap of the same two cells, under
            // the swap code and not the move code of the request. The list moves the items on this
            // message, not when it sends the request.
            Receive(MoveItemMessage{.from = {kSwapInBag, move.from.x, move.from.y},
                                    .to = {kSwapInBag, move.to.x, move.to.y}});
        }
        // Empties the record, so that the next round does not answer the same move again.
        TakeSent();
    }

    std::vector<int> order;
    for (int cell = 0; cell < 7; ++cell) order.push_back(List().Room(ROOM_BAG).FindItem(cell % 5, cell / 5));
    EXPECT_THAT(order, ElementsAre(sword, helm, firstPotion, secondPotion, mana, pelt, 0));
    EXPECT_THAT(SystemMessages(), ElementsAre("Bắt đầu sắp xếp", "Hoàn tất sắp xếp"));
    EXPECT_FALSE(IsArranging());
}

TEST_F(ItemSort, EveryEndLetsThePlayerSortAgain) {
    // With nothing to move the sort ends inside the start call and clears the flag. It also shows
    // no message, as the list compared further down holds just the one for the locked state.
    StartSort();
    EXPECT_FALSE(IsArranging()) << "an empty bag";

    Give(kWolfPelt, {POS_BAG, 3, 3});
    LocalPlayer().SetLockState(1);
    StartSort();
    EXPECT_FALSE(IsArranging()) << "locked items";
    EXPECT_THAT(SystemMessages(), ElementsAre("Trạng thái khoá không thể thực hiện"));

    LocalPlayer().SetLockState(0);
    StartSort();
    // One request goes out and is not repeated while its answer is missing. After 60 steps the
    // sort still waits; by 100 it has given up and cleared the flag.
    Step(60);
    EXPECT_TRUE(IsArranging());
    EXPECT_EQ(Sent<MoveItemPacket>().size(), 1u);
    Step(40);
    EXPECT_FALSE(IsArranging() || List().IsSorting()) << "a server that does not answer";

    StartSort();
    // Entering a world in the middle of a sort must end it too, or the flag would stay set with no
    // sort left to clear it.
    EnterWorld();
    EXPECT_FALSE(IsArranging() || List().IsSorting()) << "a new world";
}

}  // namespace
