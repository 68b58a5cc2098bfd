/*
 * Feeds raw protocol messages to the core and checks what becomes of them: the team record, the
 * player's side of it, chat lines, friends and rankings. A message is written as hex or built
 * field by field at byte offsets, then handed in through Receive or Deliver. The effects are read
 * from the shared team and player state, from recorded callbacks and notifications, from the
 * system messages, or from the bytes sent in answer. What was recorded piles up within a test, so
 * Forget is called where a check should cover later messages alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "core/chat_view.h"
#include "core/player/script_action.h"
#include "core/world/object_set.h"
#include "sample/player_ids.h"
#include "support/message_fixture.h"

namespace {

using namespace std::string_literals;
using support::Hex;
using support::Wire;
using testing::ElementsAre;
using testing::IsEmpty;

// Registers itself as the global chat view for as long as it lives, so it must be created before
// the first chat line is delivered. Two of them must not overlap, because the first to go clears
// the pointer for both.
class RecordingChat : public IChatView {
public:
    RecordingChat() { g_pChatView = this; }
    ~RecordingChat() override { g_pChatView = nullptr; }

    void NotifyChannelID(const GameText& key, uint32_t channelId, uint8_t cost) override {
        calls.push_back(t_sprintf("id %s %d %d", key, channelId, cost));
    }
    // The unnamed byte is left out of the record, so no test here checks it.
    void ChannelMessageArrival(uint32_t channelId, const GameText& sender, const GameText& text,
                               std::span<const uint8_t> itemData, uint8_t, bool delivered) override {
        calls.push_back(t_sprintf("%s>#%d %s [%s] %d", sender, channelId, text, AsText(itemData), delivered));
    }
    void MSNMessageArrival(const GameText& sender, const GameText& receiver, const GameText& text,
                           std::span<const uint8_t> itemData, bool delivered) override {
        calls.push_back(t_sprintf("%s>%s %s [%s] %d", sender, receiver, text, AsText(itemData), delivered));
    }

    // One list for all three callbacks, so a test also sees the order in which different kinds of
    // line arrived.
    std::vector<GameText> calls;
};

class SocialMessages : public support::MessageFixture {
protected:
    // Lan (20) leads the player and Minh (30), who have the places 0 and 10.
    void JoinLansTeam() {
        // The record holds the leader and eleven places. Ids take 4 bytes, so place 10 is at 5 +
        // 10 * 4 = 45; names take 32, so place 10 is at 81 + 10 * 32 = 401. The team's id follows
        // at 433 and ends the 437 bytes.
        Deliver(Wire(94, 437)
                    .I32(1, 20)
                    .I32(5, kPlayerId)
                    .I32(45, 30)
                    .Text(49, "Lan")
                    .Text(81, kPlayerName)
                    .Text(401, "Minh")
                    .I32(433, 8));
        // Drops what the setup itself caused, so that tests see the effects of their own messages.
        Forget();
    }
    // These protocols carry many kinds of message, told apart by the byte at offset 3.
    static Wire Extended(int protocol, int kind, size_t size) { return Wire::Variable(protocol, size).U8(3, kind); }
    // The s suffix keeps the zero that ends the name; a plain literal would lose it on becoming a
    // std::string.
    static Wire Relation(int relation, int value) {
        return Extended(252, 9, 10).U8(4, relation).I32(5, value).Text(10, "Lan\0"s);
    }

    // References, so both show the state after the latest message without being fetched again.
    const KTeam& team = g_Team[0];
    const KPlayerTeam& side = LocalPlayer().m_cTeam;
};

TEST_F(SocialMessages, ATeamIsFoundedFilledAndLeft) {
    Receive(Hex("60 05000000"));
    EXPECT_EQ(std::tuple(side.IsCaptain(), team.m_nTeamId, team.m_Lines[0].name), std::tuple(true, 5, "Tester"));
    Receive(Hex("62 02 01"));
    Receive(Hex("62 01 01"));
    EXPECT_EQ(std::tie(team.m_nMode, side.m_bForbid), std::tuple(1, true));

    const uint32_t applicant = Npc[Spawn({.settingIndex = kMalePlayerTemplate})].GetID();
    Deliver(Wire(99, 5).I32(1, applicant));
    EXPECT_EQ(side.m_ApplyList[0].id, applicant);
    Forget();
    // Twelve join but eleven places exist, so the last is turned away without a message. The first
    // of them is the applicant, whose entry in the list of requests is cleared on joining.
    for (uint32_t i = 0; i < 12; ++i) Deliver(Wire(100, 38).I32(2, applicant + i).Text(6, "Minh"));
    EXPECT_EQ(std::tie(team.m_nMemNum, side.m_ApplyList[0].id), std::tuple(11, 0u));
    EXPECT_EQ(SystemMessages(), std::vector<std::string>(11, "Minh trở thành bằng hữu của nhóm Bạn"));

    Deliver(Wire(101, 5).I32(1, applicant));
    EXPECT_EQ(team.m_nMemNum, 10);
    // The player's own id means leaving: the whole team is given up, not just one place.
    Deliver(Wire(101, 5).I32(1, kPlayerId));
    EXPECT_EQ(std::tie(side.m_bInTeam, team.m_nCaptain), std::tuple(false, -1));

    Deliver(Wire::Variable(119, 7).I32(3, 20).Text(7, "Lan"));
    EXPECT_EQ(SystemMessages().back(), "Đội trưởng Lan gửi lời mời gia nhập tổ đội đến bạn");
}

TEST_F(SocialMessages, TheCaptaincyChangesHands) {
    // A record without any ids means that the player has no team.
    Deliver(Wire(94, 437));
    EXPECT_FALSE(side.m_bInTeam);
    JoinLansTeam();
    // The count leaves out the leader, and places may have gaps: the player has place 0, Minh
    // place 10, and place 1 is empty.
    EXPECT_EQ(std::tie(side.m_bMember, team.m_nMemNum, team.m_nMember[1], team.m_nTeamId), std::tuple(true, 2, -1, 8));

    Deliver(Wire(102, 13).I32(1, kPlayerId).I32(5, 20).I32(9, 1));
    EXPECT_EQ(std::tuple(side.IsCaptain(), team.m_nMember[0], team.m_Lines[1].name), std::tuple(true, 20, "Lan"));
    Deliver(Wire(102, 13).I32(1, 30).I32(5, kPlayerId));
    EXPECT_EQ(std::tie(side.m_bMember, team.m_nCaptain), std::tuple(true, 30));
    EXPECT_THAT(SystemMessages(),
                ElementsAre("Bạn được Lan đảm nhận là nhóm trưởng", "Minh được hệ thống chỉ định là nhóm trưởng"));
}

TEST_F(SocialMessages, WhatDoesNotFitTheTeamAsksForItsRecord) {
    // Without a team none of these can be applied, not even the setting that a captain took above.
    // Each is answered with one request for the record.
    for (const Bytes& message : {Hex("61 00"), Hex("62 00 01"), Hex("62 02 01"), Wire(100, 38).Get()}) Receive(message);
    EXPECT_EQ(TakeSent(), std::vector(4, Hex("4e 07000000")));
    JoinLansTeam();
    // 21 is not the captain, so the change is not applied and the record is asked for instead.
    Deliver(Wire(102, 13).I32(1, 30).I32(5, 21));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("4e 07000000")));
    EXPECT_EQ(team.m_nCaptain, 20);
}

TEST_F(SocialMessages, NumberedMessagesShowTheirTexts) {
    JoinLansTeam();
    // The number is at offset 3, and the fields that belong to it start at 5.
    const auto numbered = [](int number) { return Wire::Variable(130, 5).I16(3, number); };
    // Texts speak to the player when the name or id is their own, and an id that is not in the
    // team gives none. The name "100%s" must come out as it is, not act as a format. 119'999 is
    // shown as 1 minute, so the rest is cut off, and a long text ends after 127 characters.
    const struct {
        Wire message;
        std::vector<std::string> texts;
    } cases[] = {
        {numbered(55), {"Bạn không có đủ Xu"}},
        {numbered(2).Text(5, "Tester"), {"Bạn bị khai trừ khỏi nhóm"}},
        {numbered(2).Text(5, "100%s"), {"100%s bị khai trừ khỏi nhóm"}},
        {numbered(3), {"Lan giải tán nhóm!"}},
        {numbered(4).I32(5, kPlayerId), {"Bạn đã rời khỏi nhóm của Lan"}},
        {numbered(4).I32(5, 30), {"Minh rời khỏi nhóm"}},
        {numbered(4).I32(5, 31), {}},
        {numbered(10).I32(5, 30),
         {"Đảm nhận nhóm trưởng thất bại!", "Không thể giao chức vụ đội trưởng cho người mới chơi"}},
        {numbered(13).I16(5, 9), {}},
        {numbered(19).I32(5, 999), {}},
        {numbered(20).Text(5, "Xu"), {t_sprintf("Bạn nhận được <color=%d>Xu<color>", ObjSet.GetNameColor(0))}},
        {numbered(40).I32(5, 119'999), {"Muốn đổi phe phải chờ 1 phút sau!"}},
        {numbered(47).Text(5, std::string(200, 'x')), {"Bạn đã bị mất " + std::string(127, 'x')}},
        {numbered(14), {}},
        {numbered(89), {}},
    };
    // The team is set up once for all cases. Lan is still named after the message that she
    // disbanded the team, so these messages show texts and leave the record alone.
    for (const auto& [message, texts] : cases) {
        Forget();
        Deliver(message);
        EXPECT_EQ(SystemMessages(), texts);
    }

    Deliver(numbered(46));
    const auto [death] = Notified(NTF_SYSTEM_MESSAGE).at(0);
    EXPECT_EQ(std::tie(death.kind, death.subKind), std::tuple(2, 4));
}

TEST_F(SocialMessages, ChatLinesReachTheScene) {
    RecordingChat chat;
    Deliver(Extended(251, 3, 41).Text(4, "WORLD").I32(36, 7).U8(40, 2));
    // The byte before a text gives its length: 2 at offset 296 for the "hi" at 297.
    Deliver(Extended(251, 7, 297).Text(8, "Lan").Text(40, "!item").U8(296, 2).Text(297, "hi"));
    Deliver(
        Extended(251, 8, 301).Text(8, "Lan").I32(296, 7).U8(300, 1).Text(301, std::to_string(sample::kStringGreeting)));
    // These two are the player's own lines coming back. Channel -1 marks a private line, so the
    // receiver's 32-byte name stands at 269 and pushes the length to 301; on a channel the length
    // is at 269 itself. The byte at 8 tells whether the line was delivered: 2 for yes, 1 for no.
    Deliver(Extended(251, 11, 269).U8(8, 2).Text(9, "!own").I32(265, -1).Text(269, "Lan").U8(301, 2).Text(302, "yo"));
    Deliver(Extended(251, 11, 269).U8(8, 1).Text(9, "!own").I32(265, 7).U8(269, 1).Text(270, "1"));
    Deliver(Extended(251, 7, 297).U8(296, 3).Text(297, "hi"));  // longer than its message
    // Digits that name no string are a player's own line.
    Deliver(Extended(251, 8, 301).Text(8, "Lan").I32(296, 7).U8(300, 4).Text(301, "2024"));
    Deliver(Extended(251, 7, 297).Text(8, "Lan").U8(296, 3).Text(297, "911"));
    EXPECT_THAT(chat.calls,
                ElementsAre("id WORLD 7 2", "Lan>Tester hi [!item] 1",
                            "Lan>#7 " + g_GetStringRes(sample::kStringGreeting) + " [] 1", "Tester>Lan yo [!own] 1",
                            "Tester>#7 1 [] 0", "Lan>#7 2024 [] 1", "Lan>Tester 911 [] 1"));
}

TEST_F(SocialMessages, RelationsGoToTheGroupsOfTheFriendsWindow) {
    Deliver(Extended(252, 0, 9).Text(9, "Lan\0"s));
    Deliver(Extended(252, 1, 9).U8(4, 2).Text(9, "Lan"));
    // An empty name ends the list, so Ghost is not read.
    Deliver(Extended(252, 10, 5).U8(4, 1).Text(5, "Lan\0Minh\0\0Ghost\0"s));
    Deliver(Extended(252, 12, 4).Text(4, "Cừu nhân\n"_tcvn + "\0Minh\0\0"s));
    // The relation picks the call and the value is passed along: relation 2 with 5 becomes
    // AddPeople with 5. For relation 0 the value decides, with -1 making Lan a plain friend again
    // and 0 removing her.
    for (const Wire& change :
         {Relation(1, 1), Relation(2, 5), Relation(4, 1), Relation(3, 6), Relation(0, -1), Relation(0, 0)}) {
        Deliver(change);
    }
    EXPECT_THAT(m_callback.friendCalls,
                ElementsAre("FriendInvite(Lan)", "AddFriend(Lan, 2)", "FriendStatus(Lan, 1)", "FriendStatus(Minh, 1)",
                            "AddPeople(Cừu, Minh, -1)"_tcvn, "AddFriend(Lan, 1)", "AddPeople(Hảo, Lan, 5)"_tcvn,
                            "AddPeople(Cừu, Lan, 1)"_tcvn, "FriendInfo(Lan, Hảo, , 1, 6)"_tcvn, "AddFriend(Lan, 2)",
                            "RemovePeople(Lan)"));
    EXPECT_THAT(SystemMessages(),
                ElementsAre("Thêm Lan vào danh sách bằng hữu thành công", "Lan đã hủy quan hệ phu thê với bạn!"));
}

TEST_F(SocialMessages, TheFriendListIsReadAsFarAsItIsWhole) {
    // Byte 1 starts a group, followed by its name. Byte 2 starts a person: a status byte, a name
    // ending in zero and a four-byte number, so Lan has status 1 and number 7. The number of the
    // last person breaks off after one byte, so that entry is dropped, yet the list is still
    // finished.
    Deliver(Extended(252, 4, 5).Text(
        5, "\1note\0\2\1Lan\0\7\0\0\0"s + "\1Ph\uFFFDi ng\uFFFDu\nwed\0\2\0Minh\0\1\0\0\0"s + "\2\1Cut\0\1"s));
    EXPECT_THAT(m_callback.friendCalls, ElementsAre("FriendInfo(Lan, , note, 1, 7)",
                                                    "FriendInfo(Minh, Hảo, wed, 0, 1)"_tcvn, "FinishFriendList()"));
    EXPECT_EQ(LocalPlayer().m_szSpouseName, "Minh");
}

TEST_F(SocialMessages, RankingsBecomeRecords) {
    // A count of zero gives no notification, just as a count that the message cannot back.
    Receive(Hex("93 0600 00000000"));
    Receive(Hex("93 0a00 02000000 05000000"));  // counts more than it holds
    EXPECT_THAT(NotifiedCodes(), IsEmpty());
    // Each entry has four bytes, of which the low two are the id: 06000100 gives 6.
    Receive(Hex("93 0e00 02000000 05000000 06000100"));
    const auto [ladders] = Notified(NTF_RANK_INDEX).at(0);
    EXPECT_EQ(std::tuple(ladders.size(), ladders.back().id), std::tuple(2u, 6));

    // Rows have 73 bytes: 68 of text, 4 for the value and 1 for the small value. The last starts
    // at 5 + 9 * 73 = 662 and ends at 735, the size of the message. Its text fills the field with
    // no zero at the end, so reading must stop at the field's width.
    const size_t lastRow = 5 + 9 * 73;
    Deliver(Wire(146, 735).I16(1, 6).Text(lastRow, std::string(68, 'x')).I32(lastRow + 68, 65).U8(lastRow + 72, 3));
    const auto [id, rows] = Notified(NTF_RANK_DATA).at(0);
    // Empty rows are kept, so a row's index is its rank. This must hold before row 9 is read.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(std::tie(id, rows[9].text, rows[9].value, rows[9].smallValue),
              std::tuple(6, std::string(68, 'x'), 65, 3));
}

}  // namespace
