// What the player's requests put on the wire, and when they are refused.
#include <gmock/gmock.h>

#include <functional>

#include "core/player/script_action.h"
#include "core/world/object_set.h"
#include "net/protocol/object_messages.h"
#include "sample/ground_objects.h"
#include "support/item_fixture.h"

namespace {

using testing::ElementsAre;

// Holds tables of calls on the local player against the packets they must produce. A table runs
// from top to bottom on one player, so what an entry changes, such as a menu state or the fight
// mode, still holds for the entries below it.
class PlayerRequests : public support::ItemFixture {
protected:
    // The bytes are the whole packet, protocol number first and numbers little-endian: 88, 0xE8,
    // 3, 0, 0 starts a request about object 1000.
    struct Request {
        std::function<void()> make;
        Packet bytes;  // empty when it must be refused
    };

    void Expect(const std::vector<Request>& requests) {
        for (size_t i = 0; i < requests.size(); ++i) {
            // Drops packets left over from setup or earlier calls, so that only this request is
            // counted.
            TakeSent();
            requests[i].make();
            // Builds a list of zero or one copies of the expected packet, so a refused request
            // must send nothing and an accepted one exactly one packet.
            EXPECT_EQ(TakeSent(), std::vector(requests[i].bytes.empty() ? 0 : 1, requests[i].bytes)) << "request " << i;
        }
    }

    // Returns the client's index for the object, not the server's id: the calls take the index,
    // while the packets carry the id.
    int Drop(int id, int dataIndex) {
        const MapPoint at = sample::town::kSpawn;
        Receive(ObjectAddMessage{
            .objectId = id, .dataIndex = dataIndex, .x = at.x, .y = at.y, .itemWidth = 1, .itemHeight = 1});
        return ObjSet.FindID(id);
    }

    KPlayer& player = LocalPlayer();
};

TEST_F(PlayerRequests, Items) {
    // In the use packet the target place stands between the item's place and its cell, so 3, 2, 2,
    // 3 reads as bag, equipment, x 2, y 3.
    const int potion = Give(sample::kManaPotion, {POS_BAG, 2, 3});
    Expect({
        {[&] {
             player.UseItem(potion, {POS_BAG, 2, 3, POS_EQUIP});
         },
         {87, 1, 5, 0, 0, 3, 2, 2, 3}},
        {[&] { player.ThrowAwayItem(potion); }, {92, 1, 5, 0, 0}},
        {[&] { player.ThrowAwayItem(MAX_ITEM); }, {}},
        {[&] {
             player.MoveItem({POS_BAG, 2, 3}, {POS_BAG, 4, 5});
         },
         {89, 3, 2, 3, 3, 4, 5}},
        {[&] { List().ExchangeMoney(ROOM_REPOSITORY, ROOM_BAG, 9); }, {C2S_STORE_MONEY, 1, 9, 0, 0, 0}},
        {[&] { List().ExchangeMoney(ROOM_BAG, ROOM_TRADE, 9); }, {}},
    });

    List().SetNextTimeUse(sample::kManaPotion.particular);
    Body().SetFightMode(true);
    Expect({
        {[&] {
             player.UseItem(potion, {POS_BAG, 2, 3});
         },
         {}},
        {[&] { List().ExchangeMoney(ROOM_BAG, ROOM_REPOSITORY, 9); }, {}},
    });
}

TEST_F(PlayerRequests, GroundObjects) {
    const int money = Drop(1000, sample::kObjMoney);
    const int gear = Drop(1001, sample::kObjGearDrop);
    const int chest = Drop(1002, sample::kObjChest);
    // The pelt fills cell 0, 0, so the request for the gear must name the next free cell: place 3,
    // x 1, y 0. Money needs no cell and sends zeros there.
    Give(sample::kWolfPelt, {POS_BAG, 0, 0});
    Expect({
        {[&] { player.CheckObject(money); }, {88, 0xE8, 3, 0, 0, 0, 0, 0}},
        {[&] { player.CheckObject(gear); }, {88, 0xE9, 3, 0, 0, 3, 1, 0}},
        {[&] { player.PickUpObj(chest); }, {}},
    });

    // A chest is clicked rather than picked up. The target is set first to show that the click
    // also clears it.
    Body().m_Target.object = chest;
    player.CheckObject(chest);
    EXPECT_EQ(TakeSent().at(0).at(0), C2S_OBJ_MOUSE_CLICK);
    EXPECT_EQ(Body().m_Target.object, 0);

    while (const auto room = List().SearchPosition(1, 1)) Give(sample::kWolfPelt, *room);
    // With no free cell left there is no destination to name, so nothing is sent and the player
    // gets a system message instead.
    Expect({{[&] { player.CheckObject(gear); }, {}}});
    EXPECT_THAT(SystemMessages(), ElementsAre("Khoảng trống trong túi không đủ"));
}

TEST_F(PlayerRequests, Team) {
    // The first character spawned gets id 100, which the packets carry. It accepts an application
    // only after its menu state is set, as the two ApplyAddTeam entries show.
    const int other = Spawn({.settingIndex = kMalePlayerTemplate, .camp = Body().GetCamp()});
    Expect({
        {[&] { player.ApplySelfTeamInfo(); }, {78, 7, 0, 0, 0}},
        {[&] { player.ApplyCreateTeam(); }, {79}},
        {[&] { player.ApplyAddTeam(other); }, {}},
        {[&] { Npc[other].SetMenuState(1), player.ApplyAddTeam(other); }, {81, 100, 0, 0, 0}},
        {[&] { player.AcceptTeamMember(9); }, {78, 7, 0, 0, 0}},
        {[&] { player.TeamKickMember(9); }, {}},
        {[&] { player.ApplyTeamTeamMode(1); }, {}},
        {[&] { player.LeaveTeam(); }, {83, 1, 0, 0, 0}},
        {[&] { player.TeamInviteAdd(9); }, {99, 9, 0, 0, 0}},
        {[&] { player.m_cTeam.ReplyInvite(9, 1); }, {102, 1, 9, 0, 0, 0}},
        {[&] { player.m_cTeam.ReplyInvite(9, 2); }, {}},
    });

    // Membership turns the same calls round: creating and applying are now refused, while
    // AcceptTeamMember sends the acceptance instead of asking for the player's own team info.
    player.m_cTeam.m_bInTeam = true;
    Expect({
        {[&] { player.ApplyCreateTeam(); }, {}},
        {[&] { player.ApplyAddTeam(other); }, {}},
        {[&] { player.ApplyTeamTeamMode(1); }, {80, 2, 1}},
        {[&] { player.ApplyTeamTeamMode(2); }, {}},
        {[&] { player.AcceptTeamMember(9); }, {82, 9, 0, 0, 0}},
        {[&] { player.TeamKickMember(9); }, {84, 9, 0, 0, 0}},
        {[&] { player.ApplyTeamChangeCaptain(9); }, {85, 9, 0, 0, 0, 1, 0, 0, 0}},
    });
}

TEST_F(PlayerRequests, Trade) {
    const int other = Spawn({.settingIndex = kMalePlayerTemplate});
    const int pelt = Give(sample::kWolfPelt, {POS_BAG, 0, 0});
    // The bag holds 50, which makes 50 the largest amount that can be offered; 51 is refused
    // below.
    List().SetMoney(50, 0, 0);
    Expect({
        {[&] { player.TradeApplyStart(other, true); }, {95, 100, 0, 0, 0, 1, 0, 0, 0}},
        {[&] { player.m_cTrade.ReplyInvite(6, true, false); }, {108, 1, 6, 0, 0, 0, 0, 0, 0, 0}},
        {[&] { player.TradeMoveMoney(1); }, {}},
        {[&] { player.TradeApplyLock(); }, {}},
    });

    // During a trade an item can be used only towards the trade place, and plain use or throwing
    // it away is refused. The cancel value -1 travels as the single byte 255.
    player.m_cMenuState.SetTradeState(true);
    Expect({
        {[&] { player.TradeMoveMoney(50); }, {96, 50, 0, 0, 0}},
        {[&] { player.TradeMoveMoney(51); }, {}},
        {[&] {
             player.UseItem(pelt, {POS_BAG, 0, 0, POS_TRADE});
         },
         {87, 1, 5, 0, 0, 3, 5, 0, 0}},
        {[&] {
             player.UseItem(pelt, {POS_BAG, 0, 0});
         },
         {}},
        {[&] { player.ThrowAwayItem(pelt); }, {}},
        {[&] { player.TradeApplyLock(); }, {97, 2, 0}},
        {[&] { player.TradeDecision(TRADE_CONFIRM, 2); }, {97, 1, 2}},
        {[&] { player.TradeDecision(TRADE_CANCEL, -1); }, {97, 0, 255}},
    });

    // Once the player has locked the offer, neither its money nor its items may move, not even
    // from cell to cell.
    player.m_cTrade.m_bLocked = true;
    Expect({
        {[&] { player.TradeMoveMoney(1); }, {}},
        {[&] {
             player.MoveItem({POS_TRADE, 0, 0}, {POS_TRADE, 1, 0});
         },
         {}},
    });
}

TEST_F(PlayerRequests, FeudsAnswersAndText) {
    // Ids 100 and 101: a feud may be sought with the first, a player character, but not with the
    // second, even in fight mode.
    Spawn({.settingIndex = kMalePlayerTemplate});
    Spawn({});
    // Two header bytes and 31 characters make 33, then comes the terminator: the 40 characters
    // given below are cut to 31. The leading "%d" must arrive unformatted.
    Packet text = {116, 4, '%', 'd'};
    text.resize(33, 'x');
    text.push_back(0);
    g_bUISelIntelActiveWithServer = true;

    Expect({
        {[&] { player.m_cPK.ApplySetPkState(2); }, {109, 2}},
        {[&] { player.m_cPK.ApplyEnmityPK(100); }, {}},
        {[&] { Body().SetFightMode(true), player.m_cPK.ApplyEnmityPK(100); }, {110, 100, 0, 0, 0}},
        {[&] { player.m_cPK.ApplyEnmityPK(101); }, {}},
        {[&] { player.OnSelectFromUI(3, SELECT_UI_SECOND_STYLE, UI_QUESTION_SECOND_STYLE); },
         {93, 3, 0, 0, 0, 2, 0, 0, 0}},
        {[&] { player.OnSelectFromUI(0, SELECT_UI_CLOSED, UI_INFORMATION); }, {}},
        {[&] { player.SendTextCmdToServer(4, "%d" + std::string(38, 'x')); }, text},
    });
}

}  // namespace
