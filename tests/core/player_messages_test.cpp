/*
 * Delivers raw server messages to the client and checks the state, notifications and replies they
 * leave behind. Wire builds a message from its protocol number, its size and fields placed at byte
 * offsets, with the protocol number at offset 0; Hex spells out short messages whole. Sent packets
 * and notifications pile up until TakeSent or Forget clears them, so the place of those calls
 * decides what a later check sees. A second fixture opens a trade with an item on offer and
 * follows that item home. The last test runs through the protocol range with messages cut short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

#include "core/core.h"
#include "engine/clock.h"
#include "net/protocol/message_sizes.h"
#include "net/protocol/trade_messages.h"
#include "sample/item_ids.h"
#include "sample/skill_ids.h"
#include "support/item_fixture.h"
#include "support/message_fixture.h"

namespace {

using support::Hex;
using support::Wire;
using testing::ElementsAre;
using testing::IsEmpty;
using PlayerMessages = support::MessageFixture;

TEST_F(PlayerMessages, EnterAnotherMap) {
    const MapPoint at = sample::wild::kSpawn;
    // A target on the old map, which must not survive the change of map.
    Body().m_Target.npc = Spawn({});
    m_bIsPlayerInGame = false;
    Deliver(Wire(73, 98).I32(1, 40).I32(5, RegionIdAt(at.x, at.y)).I32(10, 5000).I32(14, 2).Text(18, "Moor"));
    const KSubWorld& world = CurrentWorld();
    EXPECT_EQ(std::tie(world.m_nWorldId, world.m_nMapId, world.m_nFrame, world.m_strName),
              std::tuple(40, 2, 5000u, "Moor"));
    EXPECT_EQ(Body().m_Target.npc, 0);
    // The new map alone does not place the character; the position message that follows does.
    EXPECT_FALSE(Body().IsOnMap());

    // The position snaps to the corner of its 32-unit cell, and the two 16-bit offsets are added
    // in units of 1/1024: 1024 gives 1 and 2048 gives 2.
    Deliver(Wire(78, 17).I32(1, kPlayerId).I32(5, at.x).I32(9, at.y).I16(13, 1024).I16(15, 2048));
    EXPECT_EQ(Body().GetMpsPos(), (MapPoint{at.x / 32 * 32 + 1, at.y / 32 * 32 + 2}));

    // The two experience values lie above 32 bits, so a narrowed read would lose them. The byte
    // 0xFF must be read as signed, giving -1 for the first faction.
    Deliver(Wire(68, 79)
                .I32(5, kPlayerId)
                .U8(9, 33)
                .I32(10, 1)
                .I32(16, 700)
                .I32(24, 300)
                .I16(28, 11)
                .I16(34, 14)
                .I64(42, 1LL << 33)
                .I64(50, 1LL << 34)
                .U8(63, 2)
                .U8(64, 0xFF)
                .I32(69, 55)
                .I32(73, 66)
                .U8(77, 3));
    const KPlayer& player = LocalPlayer();
    EXPECT_EQ(std::tie(Body().m_nLevel, Body().m_nSex, Body().m_Base.lifeMax, Body().m_Base.manaMax),
              std::tuple(33, 1, 700, 300));
    EXPECT_EQ(std::tie(player.m_nStrength, player.m_nEngergy, player.m_nEquipExpand), std::tuple(11, 14, 3));
    EXPECT_EQ(std::tie(player.m_nExp, player.m_nNextLevelExp), std::tuple(1LL << 33, 1LL << 34));
    EXPECT_EQ(std::tie(player.m_cFaction.m_nCurFaction, player.m_cFaction.m_nFirstFaction), std::tuple(2, -1));
    EXPECT_EQ(player.m_ItemList.GetRoomMoney(ROOM_REPOSITORY), 66);

    // Leaves only the reply and the notification of the last step, which the checks below count.
    Forget();
    // The server's single byte is echoed back, and only this step marks the player as in the game.
    Receive(Hex("43"));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("43")));
    EXPECT_TRUE(m_bIsPlayerInGame);
    EXPECT_EQ(Notified(NTF_START_GAME).size(), 1u);
}

TEST_F(PlayerMessages, NormalDataAsksForTheTeamOnlyWhenTheStandingChanges) {
    // Varies only the standing, so that differences in the result come from it. The life of -5
    // must be stored as 0.
    const auto normal = [](int standing) {
        return Wire(70, 623)
            .I32(38, -5)
            .I32(42, 80)
            .U8(46, standing)
            .Text(95, "Minh")
            .I32(127, 2)
            .U8(131, 40)
            .U8(132, 75);
    };
    Deliver(normal(2));
    EXPECT_EQ(std::tie(Body().m_nLife, Body().m_nMana), std::tuple(0, 80));
    EXPECT_EQ(g_Team[0].m_Lines[1].name, "");

    // Standing 3 makes the player captain and fills the team line that standing 2 left empty. The
    // second, identical message sends no further request, hence the single packet with the
    // player's id.
    Deliver(normal(3));
    Deliver(normal(3));
    EXPECT_TRUE(LocalPlayer().m_cTeam.IsCaptain());
    const KTeamLine& line = g_Team[0].m_Lines[1];
    EXPECT_EQ(std::tie(line.name, line.playerClass, line.level, line.lifePercent), std::tuple("Minh", 2, 40, 75));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("4e 07000000")));

    // Two of the four messages change the standing, 3 to 1 and 1 to 0, so two requests go out.
    for (const int standing : {1, 1, 0, 0}) Deliver(normal(standing));
    EXPECT_EQ(TakeSent().size(), 2u);
    EXPECT_FALSE(LocalPlayer().m_cTeam.m_bInTeam);
}

TEST_F(PlayerMessages, SkillsAreReplacedAndRaised) {
    const KSkillList& skills = Body().m_SkillList;
    const int id = sample::kSkillFireball;
    // After a three-byte header come records of 12 bytes at offsets 3, 15 and 27. The first stays
    // zero, the second is complete, and the third has only 5 of its bytes and must be left out.
    Deliver(Wire::Variable(69, 3 + 2 * 12 + 5).I16(15, id).U8(17, 2).I32(18, 90).I16(27, sample::kSkillHeal).U8(29, 1));
    EXPECT_EQ(std::tuple(skills.GetLevel(id), skills.GetExp(id)), std::tuple(2, 90));
    EXPECT_EQ(skills.FindSame(sample::kSkillHeal), 0) << "its record is cut short";
    EXPECT_THAT(NotifiedCodes(), ElementsAre(10, 54));

    // Level 4 plus 1 extra gives a current level of 5.
    Deliver(Wire(108, 23).I32(1, id).I32(5, 4).I32(9, 1).I32(13, 7).U8(22, 1));
    // Level 50 is rejected as a whole: level, experience and the blocked flag keep the values of
    // the message before.
    Deliver(Wire(108, 23).I32(1, id).I32(5, 50));
    const KSkillSlot& slot = skills.GetSlot(skills.FindSame(id));
    EXPECT_EQ(std::tie(slot.level, slot.currentLevel, slot.exp, slot.blocked), std::tuple(4, 5, 7, true));

    // The length 2 counts the bytes after the protocol number, so this list has no records. The
    // list replaces the old one rather than adding to it, and the skill is gone.
    Receive(Hex("45 0200"));
    EXPECT_EQ(skills.FindSame(id), 0);
}

TEST_F(PlayerMessages, AStateAppliesItsAttributesUntilItIsRemoved) {
    const int id = sample::kSkillIronSkin;
    // Read before the state arrives, so that the gain of 40 and the exact return to the old value
    // can both be checked.
    const int lifeMax = Body().m_Cur.lifeMax;
    Deliver(Wire::Variable(131, 47)
                .I32(3, id)
                .I32(7, 2)
                .I32(11, 33)
                .I32(15, 500)
                .I32(19, 1)
                .I32(27, magic::lifemax_v)
                .I32(31, 40));
    const KStateNode* state = Body().GetSkillStateNode(id);
    ASSERT_TRUE(state);
    EXPECT_EQ(std::tie(state->m_nLevel, state->m_nValue, state->m_nTime), std::tuple(2, 33, 500));
    EXPECT_EQ(Body().m_Cur.lifeMax, lifeMax + 40);

    Deliver(Wire(132, 6).I32(1, id).U8(5, 2));
    EXPECT_EQ(Body().m_Cur.lifeMax, lifeMax);
}

TEST_F(PlayerMessages, SmallValuesReachThePlayer) {
    const KPlayer& player = LocalPlayer();
    // The value comes before the task's number: 0x2A is 42 and 0x03E8 is 1000.
    Receive(Hex("96 2a000000 e803"));
    EXPECT_EQ(player.m_cTask.GetSaveVal(1000), 42);
    // Two 32-bit halves with the low one first: 5 + (1 << 32) is 0x100000005.
    Receive(Hex("5c 0500000001000000"));
    EXPECT_EQ(player.m_nExp, 0x100000005);
    // The level is the byte 0x0B = 11, followed by a 64-bit value, 0x1000 = 4096.
    Receive(Hex("6a 00000000 0b 0010000000000000"));
    EXPECT_EQ(std::tie(Body().m_nLevel, player.m_nNextLevelExp), std::tuple(11, 4096));
    // The 3 is added to the attribute's current value, not stored in its place.
    Receive(Hex("6b 01 03000000"));
    EXPECT_EQ(player.m_nDexterity, 53);
    Receive(Hex("67 00 01 02 03000000"));
    EXPECT_EQ(std::tie(player.m_cFaction.m_nCurFaction, player.m_cFaction.m_nJoinCount), std::tuple(1, 3));
    Receive(Hex("68"));
    Receive(Hex("69"));
    EXPECT_EQ(player.GetFactionNo(), -1);
    // Joining and the two messages after it notify once each.
    EXPECT_EQ(Notified(NTF_FACTION_CHANGED).size(), 3u);
    Deliver(Wire(156, 53).I32(1, 1).I32(41, 1).U8(51, 2));
    EXPECT_EQ(std::tie(player.m_cPartner.m_Info.summoned, player.m_cPartner.m_Info.flags), std::tuple(1, 2));

    Receive(Hex("8e 04000000"));
    EXPECT_EQ(player.m_cPK.m_nPKValue, 4);
    // A name of 40 characters is cut to 31; the duel message below has the same layout and a name
    // that fits.
    Deliver(Wire::Variable(140, 12).U8(3, 1).I32(4, 99).Text(12, GameText(40, 'x')));
    EXPECT_EQ(std::tie(player.m_cPK.m_dwEnmityID, player.m_cPK.m_szEnmityName), std::tuple(99u, GameText(31, 'x')));
    Deliver(Wire::Variable(141, 8).U8(3, 1).I32(4, 98).Text(8, "Lan"));
    EXPECT_EQ(std::tie(player.m_cPK.m_dwExerciseID, player.m_cPK.m_szExerciseName), std::tuple(98u, "Lan"));

    // The field at offset 19 is the length of the text behind the 23-byte header and has to match
    // it, or the action would be ignored.
    Deliver(Wire::Variable(113, 23).U8(3, 10).I32(7, 12).I32(19, 4).Text(23, "Name"));
    EXPECT_THAT(Notified(NTF_OPEN_STRING_BOX), ElementsAre(std::tuple("Name", 12)));
}

TEST_F(PlayerMessages, PingMeasuresHalfTheRoundTrip) {
    // The reply repeats the server's 9 and adds this time in 32 bits. The server sends the time
    // back, which lets the client measure the trip without storing anything.
    const int64_t sentAt = engine::clock::WallMilliseconds();
    Receive(Hex("79 09000000"));
    EXPECT_THAT(TakeSent(), ElementsAre(Wire(0x67, 9).I32(1, 9).I32(5, sentAt).Get()));
    // Half of 81 in whole numbers is 40.
    engine::clock::Advance(81);
    Deliver(Wire(148, 5).I32(1, sentAt));
    EXPECT_EQ(g_SubWorldSet.m_nPing, 40u);
}

TEST_F(PlayerMessages, NoticesActByKind) {
    const auto notice = [](int kind, int value) { Deliver(Wire(151, 6).U8(1, kind).I32(2, value)); };
    // Each value is its kind plus one, which shows where a notice ended up: kind 1 leaves 2 in
    // m_nEquipExpand, kind 14 leaves 15 in m_nGroup, and kind 107 leaves 108 in point 7.
    for (const int kind : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 14, 99, 107, 255}) notice(kind, kind + 1);
    const KPlayer& player = LocalPlayer();
    EXPECT_THAT(NotifiedCodes(), ElementsAre(22, 59, 58, 52));
    EXPECT_EQ(std::tie(player.m_nEquipExpand, player.m_nExpandBox, player.m_nLockState, player.m_nEnchaseMode),
              std::tuple(2, 3, 4, 10));
    EXPECT_EQ(std::tuple(Body().m_Base.carryWeight, Body().m_nGroup, player.GetExtPoint(7)), std::tuple(1012, 15, 108));

    // Both values give 123 when divided by 100,000 and differ only in the last digit, yet just one
    // of them opens the captcha window.
    notice(15, 12'340'007);
    notice(15, 12'340'000);
    notice(16, 5);
    EXPECT_THAT(Notified(NTF_SHOW_CAPTCHA), ElementsAre(std::tuple(123)));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("73 17 01000000"), Hex("73 18 00000000")));
}

TEST_F(PlayerMessages, ATradeRunsFromRequestToOutcome) {
    // Spawn returns an index, but the messages need the id.
    const uint32_t lan = Npc[Spawn({.settingIndex = kFemalePlayerTemplate, .name = "Lan"})].GetID();
    const KTrade& trade = LocalPlayer().m_cTrade;
    Deliver(Wire(135, 13).I32(1, 77).I32(5, lan));
    EXPECT_EQ(std::get<0>(Notified(NTF_SYSTEM_MESSAGE).at(0)).player.value().index, 77);
    Deliver(Wire(115, 10).U8(1, 2).I32(2, lan).I32(6, 1));
    Receive(Hex("75 10000000"));
    // Five single bytes: the player's lock, the partner's lock, the two confirmations in the same
    // order, and the window value.
    Receive(Hex("78 00 01 01 00 03"));
    EXPECT_EQ(std::tie(trade.m_szPartnerName, trade.m_bWager), std::tuple("Lan", true));
    EXPECT_EQ(std::tie(trade.m_bLocked, trade.m_bPartnerLocked, trade.m_bConfirmed), std::tuple(false, true, true));
    EXPECT_EQ(LocalPlayer().m_ItemList.GetRoomMoney(ROOM_TRADE_PARTNER), 16);
    Receive(Hex("76 01"));
    EXPECT_THAT(Notified(NTF_TRADE_END), ElementsAre(std::tuple(false)));
}

// A trade in which the player has moved a pelt from the bag into the offer, with a potion left in the bag.
class TradeEnd : public support::ItemFixture {
protected:
    static constexpr ItemPos kOffered{POS_TRADE, 1, 0};
    // Differs from the cell the pelt starts in, so finding it here proves that the server's
    // message put it there.
    static constexpr ItemPos kHome{POS_BAG, 3, 2};

    void StartWithAnOffer() {
        const uint32_t partner = Npc[Spawn({.settingIndex = kFemalePlayerTemplate, .name = "Lan"})].GetID();
        Receive(TradeChangeStateMessage{.phase = TradePhase::kStarted, .npcId = partner, .wager = 0});
        potion = Give(sample::kLifePotion, {POS_BAG, 0, 0});
        const int pelt = Give(sample::kWolfPelt, {POS_BAG, 1, 0});
        peltId = Item[pelt].m_dwID;
        // The server's own move message places the pelt, so the offer exists without any request
        // by the player.
        Receive(ItemAutoMoveMessage{.from = Cell({POS_BAG, 1, 0}), .to = Cell(kOffered)});
        // A failed ASSERT leaves only this helper; the calling test would carry on.
        ASSERT_EQ(List().Room(ROOM_TRADE).FindItem(kOffered.nX, kOffered.nY), pelt);
    }

    int potion = 0;
    // The server's id, since the message that removes an item names it by id and not by index.
    uint32_t peltId = 0;
};

// The outcome ends the trade at once, and whichever way the server sends the offer home, the player has it there.
TEST_F(TradeEnd, TheOutcomeEndsTheTradeAndTheOfferComesHome) {
    enum class Way { kMovedBack, kSentAnew, kHandedOver };
    const struct {
        TradeOutcome outcome;
        Way way;
    } cases[] = {
        {TradeOutcome::kCancelled, Way::kMovedBack},
        {TradeOutcome::kCancelled, Way::kSentAnew},
        {TradeOutcome::kDone, Way::kHandedOver},
    };
    for (const auto& [outcome, way] : cases) {
        SCOPED_TRACE(static_cast<int>(way));
        StartWithAnOffer();
        Receive(TradeDecisionMessage{.outcome = outcome});
        // Checked before the closing message arrives: the outcome alone must end the trade and
        // reset the menu state.
        EXPECT_FALSE(LocalPlayer().CheckTrading());
        EXPECT_EQ(LocalPlayer().m_cMenuState.m_nState, 0);
        // During a trade the bag's items are restricted, so an accepted use shows that the
        // restriction is lifted.
        EXPECT_TRUE(LocalPlayer().UseItem(potion, {.nPlace = POS_BAG, .nTargetPlace = POS_REPOSITORY}));

        // From here on the item changes can only come from the pelt's way home.
        Forget();
        switch (way) {
            case Way::kMovedBack: Receive(ItemAutoMoveMessage{.from = Cell(kOffered), .to = Cell(kHome)}); break;
            case Way::kSentAnew:
                // The old item goes and a new one takes its place, so the pelt may have another
                // index than before; the checks below look it up by cell.
                Receive(RemoveItemMessage{.itemId = peltId});
                Give(sample::kWolfPelt, kHome);
                break;
            case Way::kHandedOver: Receive(RemoveItemMessage{.itemId = peltId}); break;
        }
        Receive(TradeChangeStateMessage{.phase = TradePhase::kClosed});
        EXPECT_FALSE(LocalPlayer().CheckTrading());

        // An empty cell gives 0, which is what a pelt handed to the partner must leave and a
        // failure in the other two cases.
        const int home = List().Room(ROOM_BAG).FindItem(kHome.nX, kHome.nY);
        if (way == Way::kHandedOver) {
            EXPECT_EQ(home, 0);
        } else if (home == 0) {
            ADD_FAILURE() << "The pelt is not in the bag";
        } else {
            EXPECT_THAT(*List().FindSame(home), testing::FieldsAre(home, POS_BAG, kHome.nX, kHome.nY));
            const auto changes = Notified(NTF_ITEM_CHANGED);
            ASSERT_FALSE(changes.empty());
            EXPECT_EQ(changes.back(),
                      std::tuple(KUiObjAtContRegion{{UOK_ITEM, home, kHome.nX, kHome.nY, 1, 1}, UOC_BAG}, true));
            // The returned pelt must be an ordinary bag item again, free to move to another cell.
            EXPECT_TRUE(List().AutoMoveItem(kHome, {POS_BAG, 4, 4}));
        }
        // Clears the potion and the pelt, as the next case puts new ones into the same cells.
        List().RemoveAll();
    }
}

TEST_F(PlayerMessages, AMessageOneByteShortIsIgnored) {
    for (int protocol = kFirstGameProtocol; protocol <= kLastGameProtocol; ++protocol) {
        const int size = ProtocolSize(protocol);
        // A message of one byte would have nothing left when shortened, and an unknown size gives
        // nothing to shorten.
        if (size == 1 || size == kUnknownSize) continue;
        // Filled with the player's id, so that a handler which went on would find something to act on.
        Bytes message(size == kVariableSize ? 2 : static_cast<size_t>(size) - 1);
        // Steps of four from offset 1 put the id into the low byte of each 32-bit field in a row,
        // the place where many messages keep their first id.
        for (size_t i = 1; i < message.size(); i += 4) message[i] = kPlayerId;
        message[0] = static_cast<uint8_t>(protocol);
        Receive(message);
        EXPECT_THAT(NotifiedCodes(), IsEmpty()) << protocol;
        EXPECT_THAT(TakeSent(), IsEmpty()) << protocol;
    }
    // Some handlers act without notifying or replying, so the character's position and action are
    // checked once after the whole run.
    EXPECT_EQ(Body().GetMpsPos(), kHere);
    EXPECT_EQ(Body().GetDoing(), DO_STAND);
}

}  // namespace
