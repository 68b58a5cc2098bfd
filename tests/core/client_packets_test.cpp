/*
 * Checks the exact bytes of what the client sends to the server. One part calls the send functions
 * through the message fixture, whose TakeSent() hands over the packets that went out; the other
 * builds packets straight from their structs with MakePacket() and needs no fixture. Expected
 * bytes are written as hex, or with Wire where a fixed-size packet is mostly zeros. A test between
 * the two covers the lock that holds back a second item request until the server has sent a
 * message that the client handles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/protocol/client_commands.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/object_messages.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/team_messages.h"
#include "net/protocol/trade_messages.h"
#include "net/protocol/world_messages.h"
#include "support/message_fixture.h"

namespace {

using support::Hex;
using support::Wire;
using testing::ElementsAre;
using ClientCommands = support::MessageFixture;

TEST_F(ClientCommands, EqualTheirBytes) {
    // Each text is the message number and then the fields, low byte first, so 0x01020304 goes out
    // as 04030201. Field order need not follow argument order: SendClientCmdSkill(1000, 2000, 12,
    // ...) puts the 12 first, and SendClientCmdSetTask(0x0102, -2) puts the 32-bit value before
    // the 16-bit id. The ladder case sends two queries but expects one packet, because the query
    // for 0 sends nothing. In the friend case 0c00 is 12, the size of everything after the number
    // byte, the length field itself included.
    const struct {
        std::function<void()> send;
        const char* bytes;
    } cases[] = {
        {[] { SendClientCmdRequestNpc(0x01020304); }, "49 04030201"},
        {[] { SendClientCmdRun(1, 2); }, "4c 01000000 02000000"},
        {[] { SendClientCmdSkill(1000, 2000, 12, -1, 77); }, "4d 0c000000 e8030000 d0070000 ffffffff 4d000000"},
        {[] { SendClientCmdMoveItem(11, 1, 2, 3, 4); }, "59 0b0102 0b0304"},
        {[] { SendClientCmdSell(9); }, "5a 09000000"},
        {[] { SendClientCmdBuy(1, 2, 3); }, "5b 01000000 02000000 03000000"},
        {[] { SendClientCmdSit(true); }, "68 01000000"},
        {[] { SendObjMouseClick(1000, 0x00020001); }, "69 01000200 e8030000"},
        {[] { SendClientCmdStoreMoney(STORE_MONEY_WITHDRAW, 256); }, "6a 01 00010000"},
        {[] { SendClientCmdRevive(2); }, "6b 02000000"},
        {[] { SendClientCmdQueryLadder(0), SendClientCmdQueryLadder(5); }, "70 05000000"},
        {[] { SendClientCmdRepair(9); }, "71 09000000"},
        {SendClientCmdRide, "72"},
        {onCaptchaSuccess, "73 17 01000000"},
        {onCaptchaFailed, "73 17 00000000"},
        {[] { SendClientCmdSeperate(9, 4); }, "75 09000000 04000000"},
        {[] { SendClientCmdBind(9, 1); }, "76 09000000 01000000"},
        {[] { SendClientCmdSetTask(0x0102, -2); }, "7b feffffff 0201"},
        {[] { SendClientCmdFriend(EXTFRIEND_ANSWER, FRIEND_REFUSED, "Lan"); }, "fc 0c00 01 02000000 03 4c616e00"},
    };
    for (const auto& [send, bytes] : cases) {
        // No server answers here, so a lock taken by one case would last into the next. The sell
        // case takes it, and the buy case after it would then send nothing.
        LocalPlayer().m_ItemList.UnlockOperation();
        send();
        // Exactly one packet must have gone out, so a sender that emits nothing or something extra
        // fails as well.
        EXPECT_THAT(TakeSent(), ElementsAre(Hex(bytes))) << bytes;
    }
}

// The trade move goes out without taking the lock, so the sell after it goes out too. That sell
// takes the lock and the buy is dropped, not queued. Message 136 leaves the lock held, so the bag
// move is dropped as well, and 139 releases it for the last sell.
TEST_F(ClientCommands, AnItemRequestWaitsForTheNextHandledMessage) {
    SendClientCmdMoveItem(POS_TRADE, 0, 0, 1, 1);
    SendClientCmdSell(1);
    SendClientCmdBuy(0, 0, 1);
    Deliver(Wire(136, 39));  // has no handler
    SendClientCmdMoveItem(POS_BAG, 0, 0, 1, 1);
    Deliver(Wire(139, 2));  // has one that does nothing
    SendClientCmdSell(2);
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("59 050000 050101"), Hex("5a 01000000"), Hex("5a 02000000")));
}

TEST(ClientPackets, EqualTheirBytes) {
    // Fields that a case leaves unset pin the defaults of the struct: LeaveTeamPacket{} must end
    // in 01000000. Packets numbered fb and fc carry a 16-bit length that is one less than the
    // whole packet, as in 35 for 36 bytes. The two chat packets take their text as a second
    // argument, placed right behind the struct.
    const struct {
        Packet packet;
        Bytes bytes;
    } cases[] = {
        {MakePacket(GameLoginPacket{.key = {1, 2}}), Wire(0x42, 65).U8(1, 1).U8(2, 2).Get()},
        {MakePacket(ApplyTeamInfoPacket{.npcId = 1}), Hex("4e 01000000")},
        {MakePacket(CreateTeamPacket{}), Hex("4f")},
        {MakePacket(TeamModePacket{.mode = 1}), Hex("50 02 01")},
        {MakePacket(ApplyAddTeamPacket{.npcId = 1}), Hex("51 01000000")},
        {MakePacket(AcceptTeamMemberPacket{.npcId = 1}), Hex("52 01000000")},
        {MakePacket(LeaveTeamPacket{}), Hex("53 01000000")},
        {MakePacket(TeamKickMemberPacket{.npcId = 2}), Hex("54 02000000")},
        {MakePacket(TeamChangeCaptainPacket{.npcId = 2}), Hex("55 02000000 01000000")},
        {MakePacket(UseItemPacket{.itemId = 9, .place = 3, .targetPlace = 2, .x = 4, .y = 5}),
         Hex("57 09000000 03020405")},
        {MakePacket(PickUpObjPacket{.objectId = 9, .place = 3, .x = 4, .y = 5}), Hex("58 09000000 030405")},
        {MakePacket(ThrowAwayItemPacket{.itemId = 9}), Hex("5c 09000000")},
        {MakePacket(PLAYER_SELECTUI_COMMAND{.answer = 3, .kind = 1}), Hex("5d 03000000 01000000")},
        {MakePacket(TradeApplyStartPacket{.npcId = 9, .wager = 1}), Hex("5f 09000000 01000000")},
        {MakePacket(TradeMoveMoneyPacket{.amount = 9}), Hex("60 09000000")},
        {MakePacket(TradeDecisionPacket{.decision = TRADE_LOCK, .value = 3}), Hex("61 02 03")},
        {MakePacket(DialogNpcPacket{.npcId = 9}), Hex("62 09000000")},
        {MakePacket(TeamInviteAddPacket{.npcId = 9}), Hex("63 09000000")},
        {MakePacket(SetAuraSkillPacket{.skillId = 9}), Hex("64 09000000")},
        {MakePacket(TeamReplyInvitePacket{.accept = 1, .captainId = 9}), Hex("66 01 09000000")},
        {MakePacket(TradeReplyInvitePacket{.accept = 1, .request = 9, .wager = 0}), Hex("6c 01 09000000 00000000")},
        {MakePacket(SetPKStatePacket{.mode = 5}), Hex("6d 05")},
        {MakePacket(EnmityPKPacket{.npcId = 9}), Hex("6e 09000000")},
        {MakePacket(ViewEquipPacket{.name = "Lan"}), Wire(0x6F, 33).Text(1, "Lan").Get()},
        {MakePacket(TextCmdPacket{.kind = 4, .text = "abc"}), Wire(0x74, 34).U8(1, 4).Text(2, "abc").Get()},
        {MakePacket(QueryChannelIdPacket{.key = "K"}), Wire(0xFB, 36).I16(1, 35).U8(3, 2).Text(4, "K").Get()},
        {MakePacket(SubscribeChannelPacket{.channelId = 7, .subscribe = 1}), Hex("fb 0b00 06 07000000 01000000")},
        {MakePacket(ChannelChatPacket{.channelId = 7, .cost = 2, .itemData = "!", .textLength = 3}, "abc"),
         Hex("fb 1201 08 ffffffff 01 07000000 02 21" + std::string(2 * 255, '0') + "03 00 616263")},
        {MakePacket(PrivateChatRecord{.name = "Lan", .itemData = "!", .textLength = 3}, "abc"),
         Wire(0xFB, 300).I16(1, 299).U8(3, 7).I32(4, -1).Text(8, "Lan").Text(40, "!").Text(296, "\3abc").Get()},
        {MakePacket(RequestFriendListPacket{}), Hex("fc 0500 03 ff 01")},
    };
    for (const auto& [packet, bytes] : cases) EXPECT_EQ(packet, bytes);
}

}  // namespace
