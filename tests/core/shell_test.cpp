/*
 * Calls the core through its numbered shell interface and compares the answers, the packets sent
 * and the changed state with exact values. The fixture enters the world without a server, so tests
 * put items, trades, shops and teams straight into the global state of the local player. `Give`
 * places an item and returns the region a window would pass back, and `Sends` issues one request
 * and returns its packet. The first checks need no world: which argument types a request accepts,
 * how handlers are registered, and the bounds of the option tables.
 */
#include <gmock/gmock.h>

#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/item/item_views.h"
#include "core/options.h"
#include "core/player/script_action.h"
#include "sample/item_ids.h"
#include "sample/npc_ids.h"
#include "support/core_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The requires-expression sits in a template so that a call with wrong arguments yields false
// instead of stopping the build.
template <typename Code, typename... Args>
constexpr bool kAccepted = requires(iCoreShell& shell, Code code, Args... args) {
    shell.OperationRequest(code, args...);
};
// A purchase takes a region with its container and a count. A player record in its place is turned
// down, and so is a query code such as `GD_BAG_MONEY` in an operation request.
static_assert(kAccepted<decltype(OP_SHOP_BUY), KUiObjAtContRegion, int>);
static_assert(!kAccepted<decltype(OP_SHOP_BUY), KUiPlayerItem, int>);
static_assert(!kAccepted<decltype(GD_BAG_MONEY)>);

// Several windows of one family may follow the same notification.
TEST(ShellHandlers, RunEveryHandlerOfANotificationAndTheLastOfAQuery) {
    NotificationHandlers notifications;
    std::vector<int> calls;
    notifications.On(NTF_OPEN_TREASURE_CHEST, [&](const int& slot) { calls.push_back(slot); });
    notifications.On(NTF_OPEN_TREASURE_CHEST, [&](const int& slot) { calls.push_back(slot + 100); });
    notifications.Dispatch(CoreNotification(NTF_OPEN_TREASURE_CHEST, 3));
    EXPECT_THAT(calls, ElementsAre(3, 103));

    ShellHandlers<QueryFamily> queries;
    // A query has a single result to return, so the second registration replaces the first and the
    // answer is 2.
    queries.On(GD_BAG_MONEY, [] { return 1; });
    queries.On(GD_BAG_MONEY, [] { return 2; });
    EXPECT_EQ(UnpackShellResult<int>(queries.Dispatch(ShellCall<QueryFamily>(GD_BAG_MONEY))), 2);
}

TEST(CoreOptions, IgnoreIndicesOutOfRange) {
    // Index 16 is the last valid option and 7 the last valid chat room. Writes beyond either end
    // are dropped and reads there give 0. Core option 7 stays 0 although chat room 7 is set, so
    // the two tables are separate.
    for (const int index : {-1, 16, 17}) SetCoreOption(index, 5);
    for (const int room : {-1, 7, 8}) SetChatSettingOption(room, 6);
    EXPECT_THAT((std::array{GetCoreOption(-1), GetCoreOption(7), GetCoreOption(16), GetCoreOption(17)}),
                ElementsAre(0, 0, 5, 0));
    EXPECT_THAT((std::array{GetChatSettingOption(-1), GetChatSettingOption(7), GetChatSettingOption(8)}),
                ElementsAre(0, 6, 0));
}

class Shell : public support::CoreFixture {
protected:
    // Near enough to the spawn point to be in view and to be reached within 30 steps.
    static constexpr MapPoint kBeside{sample::town::kSpawn.x + 150, sample::town::kSpawn.y};

    // The world is entered before a test body runs, because the helpers below work on the local
    // player.
    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld();
        shell = g_pCoreShell;
    }

    // Creates the item in the global set and puts it into the player's list, with no server
    // involved. The id is what packets carry, while the returned region carries the index, so
    // tests choose ids they can recognise in the bytes. The target cells must be free, otherwise
    // the list refuses the item and the expectation fails.
    static KUiObjAtRegion Give(const sample::ItemKind& kind, uint32_t id, ItemPos at, int pieces = 1) {
        const int index =
            ItemSet.Add(kind.nature, kind.genre, kind.level, 0, kind.detail, kind.particular, nullptr, 1, 1);
        Item[index].m_dwID = id;
        Item[index].m_nStackCount = pieces;
        EXPECT_TRUE(LocalPlayer().m_ItemList.Add(index, at.nPlace, at.nX, at.nY));
        return {UOK_ITEM, index, at.nX, at.nY, Item[index].m_nWidth, Item[index].m_nHeight};
    }

    // The trade and the player's menu state are separate records, so both are set. Neither side is
    // locked yet.
    static void BeginTrade() {
        LocalPlayer().m_cTrade.StartTrade(100, false);
        LocalPlayer().m_cMenuState.SetTradeState(true);
    }

    // What one request sends; the server's answer then frees the item list.
    template <typename Code, typename... Args>
    Packet Sends(Code code, Args... args) {
        shell->OperationRequest(code, args...);
        // No server answers here, so a list locked by one request would make the next item request
        // in the same test fail.
        LocalPlayer().m_ItemList.UnlockOperation();
        EXPECT_LE(m_sent.size(), 1u);
        // An empty packet stands for a request that sent nothing, which is what `IsEmpty` checks
        // in the tests. `TakeSent` clears the record, so the next call starts from zero.
        return m_sent.empty() ? Packet() : TakeSent().front();
    }

    iCoreShell* shell = nullptr;
};

TEST_F(Shell, PlainOperationsSendTheirPackets) {
    EXPECT_THAT(Sends(OP_REVIVE, REVIVE_IN_TOWN), ElementsAre(0x6B, 1, 0, 0, 0));
    EXPECT_THAT(Sends(OP_PLAYER_ACTION, PlayerAction::Ride), ElementsAre(0x72));
    // The value goes first in four bytes and the task number after it in two, low byte first:
    // 0x102 becomes 2, 1.
    EXPECT_THAT(Sends(OP_SET_TASK_VALUE, 0x102, 9), ElementsAre(0x7B, 9, 0, 0, 0, 2, 1));
    EXPECT_THAT(Sends(OP_PET_GUARD), ElementsAre(0x73, 18, 0, 0, 0, 0));
    EXPECT_THAT(Sends(OP_SET_TITLE, 4), ElementsAre(0x73, 11, 4, 0, 0, 0));
    EXPECT_THAT(Sends(OP_ENCHASE_WINDOW, true), ElementsAre(0x73, 8, 1, 0, 0, 0));
    EXPECT_THAT(Sends(OP_FRIEND_REPLY, "An", false), ElementsAre(252, 11, 0, 1, 2, 0, 0, 0, 2, 'A', 'n', 0));
    // A name that looks like a format specifier must come out unchanged, both in the packet and in
    // the message shown.
    EXPECT_THAT(Sends(OP_FRIEND_APPLY, "%s"), ElementsAre(252, 11, 0, 0, 0, 0, 0, 0, 2, '%', 's', 0));
    EXPECT_THAT(SystemMessages(), ElementsAre("Bạn đến %s xin phép được kết giao"));

    EXPECT_THAT(Sends(OP_SORT_ITEMS, SortedRoom::Bag), IsEmpty());
    // `MAX_NPC` is one past the last valid index, so nothing may be sent.
    EXPECT_THAT(Sends(OP_ENMITY_PK, MAX_NPC), IsEmpty());
    EXPECT_THAT(Sends(OP_LADDER_OPEN), IsEmpty());
    EXPECT_FALSE(shell->TongOperation(TONGOP_GET_INFO));

    g_bUISelIntelActiveWithServer = true;
    EXPECT_THAT(Sends(OP_DIALOG_ANSWER, 2), IsEmpty()) << "the question had no answers";
    // An answer is sent once the question is known to have answers. With three of them, number 2
    // is in range.
    g_bUISelLastSelCount = 3;
    EXPECT_THAT(Sends(OP_DIALOG_ANSWER, 2), ElementsAre(0x5D, 2, 0, 0, 0, 1, 0, 0, 0));
}

TEST_F(Shell, ListsItemsWhereTheyLie) {
    const auto potions = Give(sample::kLifePotion, 1, {POS_BAG, 2, 1}, 5);
    const auto coins = Give(sample::kMallCoin, 2, {POS_BAG, 0, 0}, 30);
    const auto stored = Give(sample::kMallCoin, 3, {POS_REPOSITORY, 1, 3}, 4);
    const auto weapon = Give(sample::Gear(EQUIP_MELEE_WEAPON), 4, {POS_EQUIP, PLACE_WEAPON, 0});

    // The list follows the cells and not the order of adding: the coins at 0, 0 come before the
    // potions at 2, 1.
    EXPECT_THAT(shell->GetGameData(GD_BAG_ITEMS), ElementsAre(coins, potions));
    EXPECT_THAT(shell->GetGameData(GD_STORE_ITEMS), ElementsAre(stored));
    // The 30 coins in the bag count, the 4 in the store do not.
    EXPECT_EQ(shell->GetOwnValue(CURRENCY_COINS), 30);

    const KUiEquipment worn = shell->GetGameData(GD_EQUIPMENTS);
    EXPECT_EQ(worn[PLACE_WEAPON], (KUiObjAtRegion{UOK_ITEM, weapon.index, 0, 1, weapon.width, weapon.height}));
    // An empty slot keeps its row, 4 for the armour, with its other fields at their defaults.
    EXPECT_EQ(worn[PLACE_ARMOR], (KUiObjAtRegion{.row = 4}));

    const auto tooGood = Give(sample::Gear(EQUIP_HELM, sample::kGearCommon, 9), 5, {POS_BAG, 3, 3});
    // True means that the item can't be worn. Potions get false although they are not equipment.
    // The last argument names a slot, and the same weapon is accepted for slot 1 but not for slot
    // 0.
    EXPECT_TRUE(shell->GetGameData(GD_ITEM_CANNOT_EQUIP, tooGood, std::nullopt));
    EXPECT_FALSE(shell->GetGameData(GD_ITEM_CANNOT_EQUIP, potions, std::nullopt));
    EXPECT_FALSE(shell->GetGameData(GD_ITEM_CANNOT_EQUIP, weapon, 1));
    EXPECT_TRUE(shell->GetGameData(GD_ITEM_CANNOT_EQUIP, weapon, 0));
}

TEST_F(Shell, ItemOperationsNameTheItemAndItsPlace) {
    const auto potions = Give(sample::kLifePotion, 9, {POS_BAG, 2, 1}, 5);
    Give(sample::Gear(EQUIP_MELEE_WEAPON), 4, {POS_EQUIP, PLACE_WEAPON, 0});
    // The region comes from the equipment query and not from `Give`, because the query fills in
    // the row of the slot as a window would see it.
    const KUiObjAtContRegion worn{shell->GetGameData(GD_EQUIPMENTS)[PLACE_WEAPON], UOC_EQUIPMENT};
    const auto [genre, detail, particular, level, nature] = sample::kLifePotion;
    // A quick slot shows a stand-alone item that is not in the player's list. Using it must
    // therefore lead to the matching stack in the bag, which is why the packet further down
    // carries id 9 and cell 2, 1.
    const KUiObjAtContRegion quick{{UOK_ITEM, g_cImeItem.Create(0, genre, detail, particular, level)}, UOC_QUICK_USE};
    const KUiObjAtContRegion inBag{potions, UOC_BAG};

    EXPECT_THAT(Sends(OP_MOVE_ITEM, worn, inBag), ElementsAre(0x59, POS_EQUIP, PLACE_WEAPON, 0, POS_EQUIP, 2, 1));
    // After the id come the source place, the target place and the source cell.
    EXPECT_THAT(Sends(OP_USE_ITEM, inBag, UOC_STORE_BOX), ElementsAre(0x57, 9, 0, 0, 0, POS_BAG, POS_REPOSITORY, 2, 1));
    EXPECT_THAT(Sends(OP_USE_ITEM, quick, UOC_NONE), ElementsAre(0x57, 9, 0, 0, 0, POS_BAG, 0, 2, 1));
    // Four of five pieces can be split off. Taking five would leave nothing behind, so that
    // request is refused.
    EXPECT_THAT(Sends(OP_SPLIT_ITEM, potions, 4), ElementsAre(0x75, 9, 0, 0, 0, 4, 0, 0, 0));
    EXPECT_THAT(Sends(OP_SPLIT_ITEM, potions, 5), IsEmpty());
    EXPECT_THAT(Sends(OP_SHOP_SELL, potions), ElementsAre(0x5A, 9, 0, 0, 0));
    // `MAX_ITEM` lies one past the last item index, and the request has to fail.
    EXPECT_FALSE(shell->OperationRequest(OP_SHOP_SELL, {UOK_ITEM, MAX_ITEM}));
}

TEST_F(Shell, RepairsOnlyWhatIsWornOutAndAffordable) {
    const auto sword = Give(sample::Gear(EQUIP_MELEE_WEAPON), 4, {POS_BAG, 0, 0});
    // A sword at full durability has no repair price, and asking for its repair sends nothing.
    EXPECT_THAT(Sends(OP_ITEM_REPAIR, sword), IsEmpty());
    EXPECT_FALSE(shell->GetGameData(GD_ITEM_REPAIR_INFO, {sword, UOC_BAG}));

    Item[sword.index].SetDurability(1);
    const int price = shell->GetGameData(GD_ITEM_REPAIR_INFO, {sword, UOC_BAG}).value().tradePrice;
    // One coin short is refused with a message, and the exact price is enough.
    LocalPlayer().m_ItemList.SetRoomMoney(ROOM_BAG, price - 1);
    EXPECT_THAT(Sends(OP_ITEM_REPAIR, sword), IsEmpty());
    EXPECT_THAT(SystemMessages(), ElementsAre("Bạn không có đủ tiền"));
    LocalPlayer().m_ItemList.SetRoomMoney(ROOM_BAG, price);
    EXPECT_THAT(Sends(OP_ITEM_REPAIR, sword), ElementsAre(0x71, 4, 0, 0, 0));
}

TEST_F(Shell, PagesAndPricesTheOpenShop) {
    const auto potion = Give(sample::kLifePotion, 1, {POS_BAG, 0, 0});
    EXPECT_THAT(shell->GetSuperShop(10), IsEmpty());
    EXPECT_EQ(shell->GetGameData(GD_ITEM_PRICE, {potion, UOC_BAG}).value().tradePrice, 10) << "needs no shop";

    LocalPlayer().m_BuyInfo = {.shopIndex = sample::kShopSmithy, .moneyKind = CURRENCY_HONOUR, .pricePercent = 150};
    // Five goods fill a page, so index 4 is the last on page 0, index 5 opens page 1 and index 10
    // opens page 2. Below, a size of 0 puts the whole shop on one page, and -1 gives one item per
    // page.
    const auto goods = shell->GetGameData(GD_SHOP_ITEMS, 5);
    ASSERT_EQ(goods.size(), std::size(sample::kSmithyGoods));
    EXPECT_THAT((std::array{goods[4].page, goods[5].page, goods[10].page}), ElementsAre(0, 1, 2));
    EXPECT_EQ(shell->GetSuperShop(0).back().page, 0);
    EXPECT_EQ(shell->GetSuperShop(-1).back().page, std::ssize(sample::kSmithyGoods) - 1);

    // The base price of 200 at 150 percent gives 200 * 150 / 100 = 300, in the currency set for
    // the shop.
    const auto price = shell->GetGameData(GD_ITEM_PRICE, {goods[2], UOC_SHOP}).value();
    EXPECT_THAT((std::array{price.basePrice, price.tradePrice, price.currency}),
                ElementsAre(200, 300, CURRENCY_HONOUR));

    // Called directly and not through `Sends`, which would unlock the item list. The purchase has
    // to stay unanswered for the price check that follows.
    shell->OperationRequest(OP_SHOP_BUY, goods[2], 3);
    EXPECT_THAT(TakeSent(), ElementsAre(Packet{0x5B, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_FALSE(shell->GetGameData(GD_ITEM_PRICE, {goods[2], UOC_SHOP})) << "the answer is still due";

    // The shop window keeps showing its prices meanwhile, and in 64 bits.
    LocalPlayer().m_BuyInfo.pricePercent = 2'000'000'000;
    // 200 * 2,000,000,000 / 100 is 4,000,000,000, more than a signed 32-bit number can hold.
    EXPECT_THAT(shell->GetGameData(GD_GOODS_PRICE, sample::kShopSmithy, goods[2].index).value(),
                testing::FieldsAre(4'000'000'000, CURRENCY_HONOUR));
    EXPECT_FALSE(shell->GetGameData(GD_GOODS_PRICE, sample::kShopSmithy, -1));
}

TEST_F(Shell, ATradeBarsOtherActionsAndIsConfirmedOnlyWhenBothHaveLocked) {
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf, .at = kBeside});
    BeginTrade();
    // During a trade, walking, moving items, inviting, riding and aiming a skill are refused, and
    // none of them may leave a packet behind.
    shell->GotoWhere(0, 0, GOTO_RUN);
    shell->MoveItem(kMoveInBag, 0, 0, 1, 1);
    shell->ApplyInviteTeam(wolf);
    EXPECT_FALSE(shell->OperationRequest(OP_PLAYER_ACTION, PlayerAction::Ride));
    EXPECT_FALSE(shell->LockSomeoneUseSkill(wolf, 1));
    EXPECT_THAT(TakeSent(), IsEmpty());

    LocalPlayer().m_cTrade.m_bLocked = true;
    // The player's own lock is not enough. The confirmation goes out once the partner's flag is
    // set too, and its last byte is the number passed in.
    EXPECT_THAT(Sends(OP_TRADE_CONFIRM, 2), IsEmpty());
    LocalPlayer().m_cTrade.m_bPartnerLocked = true;
    EXPECT_TRUE(shell->GetGameData(GD_TRADE_STATE, TradeFlag::PartnerLocked));
    EXPECT_FALSE(shell->GetGameData(GD_TRADE_STATE, TradeFlag::OwnConfirmed));
    EXPECT_THAT(Sends(OP_TRADE_CONFIRM, 2), ElementsAre(0x61, 1, 2));
    EXPECT_THAT(Sends(OP_TRADE_CANCEL), ElementsAre(0x61, 0, 0xFF));
}

TEST_F(Shell, FindsAndLocksCharactersByTheirRelation) {
    Body().SetFightMode(true);
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf, .at = kBeside});
    const int elder = Spawn({.settingIndex = sample::kNpcElder, .at = sample::town::kElderSpot, .name = "Elder"});
    Step();
    // A reference, so the checks below read the current targets after each call.
    const NpcTargets& target = Body().m_Target;

    const MapPoint view = CurrentWorld().GetLocalPositionByMps(kBeside.x, kBeside.y);
    // A point 20 above the wolf's position in the view still finds it, while 300 to the side finds
    // nothing. Finding does not select, so the selected index stays 0.
    EXPECT_EQ(shell->FindSelectNPC(view.x, view.y - 20, RELATION_ALL, false).value().player.index, wolf);
    EXPECT_EQ(LocalPlayer().m_nSelectedNpc, 0);
    EXPECT_FALSE(shell->FindSelectNPC(view.x + 300, view.y, RELATION_ALL, false));

    FoundNpc found = shell->FindSpecialNPC("Elder").value();
    EXPECT_EQ(found.kind, KIND_DIALOGER);
    EXPECT_TRUE(shell->ChatSpecialPlayer(found.player, "Hello"));
    // The index still points at the elder but the id no longer matches, so the message is refused.
    // This keeps a record of a character that has left from reaching whoever took its slot.
    ++found.player.id;
    EXPECT_FALSE(shell->ChatSpecialPlayer(found.player, "Hello"));
    EXPECT_FALSE(shell->FindSpecialNPC(""));

    // The elder can be selected but is no target for a skill, so the call returns false and the
    // target stays 0. The wolf is the reverse: accepted for a skill, refused for an action. A
    // skill target is also handed to the player's AI.
    EXPECT_FALSE(shell->LockSomeoneUseSkill(elder, 1));
    EXPECT_EQ(std::pair(target.selected, target.npc), std::pair(elder, 0));
    EXPECT_FALSE(shell->LockSomeoneAction(wolf));
    EXPECT_TRUE(shell->LockSomeoneUseSkill(wolf, 1));
    EXPECT_EQ(std::pair(target.npc, LocalPlayer().m_cAI.m_nTargetNpc), std::pair(wolf, wolf));
    EXPECT_TRUE(shell->LockSomeoneAction(elder));
    EXPECT_EQ(target.npc, elder);
    // Index 0 clears the target and counts as success, whereas -1 for a skill is refused.
    EXPECT_TRUE(shell->LockSomeoneAction(0));
    EXPECT_EQ(target.npc, 0);
    EXPECT_FALSE(shell->LockSomeoneUseSkill(-1, 1));
}

TEST_F(Shell, MovesToAViewPointAndQueuesASkillWhileBusy) {
    // The shell takes view coordinates, so the map point is converted first. The arrival is then
    // checked in map coordinates, with 10 units of tolerance.
    const MapPoint view = CurrentWorld().GetLocalPositionByMps(kBeside.x, kBeside.y);
    shell->GotoWhere(view.x, view.y, GOTO_RUN);
    Step(30);
    EXPECT_LE(Distance(Body().GetMpsPos(), kBeside), 10);

    // This leaves the body busy, so the skill isn't cast. The call returns false and the skill
    // waits with its number, the point and the target.
    Body().ClearProcessAI();
    EXPECT_FALSE(shell->UseSkill(5, 6, 77, -1));
    EXPECT_THAT(Body().m_QueuedSkill, testing::FieldsAre(77, 5, 6, -1, false));
}

TEST_F(Shell, DescribesCharacters) {
    const int other = Spawn({.settingIndex = kFemalePlayerTemplate, .at = kBeside, .name = "Lan", .playerClass = 2});
    // The record is a local copy, so it has to be set again for the new rank to take effect.
    NpcPlayerInfo ranked = Npc[other].GetPlayerInfo();
    ranked.rank = 2;
    Npc[other].SetPlayerInfo(ranked);
    const uint32_t id = Npc[other].GetID();
    LocalPlayer().m_cFaction.m_nCurFaction = 1;

    const KUiRoleBaseInfo info = shell->GetGameData(GD_ROLE_BASE_INFO, id);
    EXPECT_EQ(info.rankText, "Hiệp khách"_tcvn);
    // The faction name of another player follows from the class, 2, while the faction number reads
    // -1. For the own character the number is the real one, 1.
    EXPECT_EQ(info.factionName, g_Faction.GetName(2));
    EXPECT_EQ(info.faction, -1);
    EXPECT_EQ(shell->GetGameData(GD_ROLE_BASE_INFO, kOwnCharacter).faction, 1);
    // An unknown id gives a blank record instead of an error.
    EXPECT_EQ(shell->GetGameData(GD_ROLE_BASE_INFO, 555).name, "");
    EXPECT_FALSE(shell->GetGameData(GD_NPC_IS_MALE, id));
    EXPECT_THAT(shell->GetGameData(GD_AROUND_PLAYERS), ElementsAre(testing::Field(&KUiPlayerItem::name, "Lan")));

    // The shown resistance is capped by its maximum: 90 against 75 gives 75. A run speed of 12 is
    // shown as 120%, ten percent per point.
    Body().m_Cur.resist.fire = 90;
    Body().m_Cur.resistMax.fire = 75;
    Body().m_Cur.runSpeed = 12;
    LocalPlayer().m_cTask.SetSaveVal(2053, 31);
    EXPECT_EQ(shell->GetGameData(GD_ATTRIBUTE_INFO).fireResist, 75);
    EXPECT_EQ(shell->GetGameData(GD_ATTRIBUTE_TEXT, 30), "120%");
    EXPECT_EQ(shell->GetGameData(GD_ATTRIBUTE_TEXT, 39), "31");
    EXPECT_EQ(shell->GetGameData(GD_ATTRIBUTE_TEXT, 40), "");
    EXPECT_EQ(shell->GetGameData(GD_LOCK_STATE, true), -1);

    shell->OperationRequest(OP_PLAYER_ACTION, PlayerAction::ToggleRun);
    EXPECT_FALSE(shell->GetGameData(GD_RUNTIME_INFO).running);
    // With running switched off, the shown speed is the walking speed and no longer the 12 set
    // above.
    EXPECT_EQ(shell->GetGameData(GD_ATTRIBUTE_INFO).moveSpeed, Body().m_Cur.walkSpeed);
}

TEST_F(Shell, ListsTheTeam) {
    EXPECT_FALSE(shell->TeamOperation(TEAMOP_GET_INFO));
    EXPECT_THAT(shell->TeamOperation(TEAMOP_GET_MEMBERS), IsEmpty());

    LocalPlayer().m_cTeam.m_bInTeam = true;
    g_Team[0].CreateTeam(kPlayerId, kPlayerName, 3);
    g_Team[0].m_nMember[4] = 100;
    g_Team[0].m_Lines[5].name = "Lan";
    g_Team[0].m_nMemNum = 1;
    // `m_nMemNum` leaves the captain out: 1 member and the captain make 2.
    EXPECT_EQ(shell->TeamOperation(TEAMOP_GET_INFO).value().memberCount, 2);
    EXPECT_EQ(shell->TeamOperation(TEAMOP_GET_MEMBERS_INFO).at(1).name, "Lan");

    shell->TeamOperation(TEAMOP_KICK, shell->TeamOperation(TEAMOP_GET_MEMBERS).at(1));
    EXPECT_THAT(TakeSent(), ElementsAre(Packet{0x54, 100, 0, 0, 0}));
}

}  // namespace
