// Teams, trades and feuds from start to end.
#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "core/npc/npc_set.h"
#include "net/protocol/team_messages.h"
#include "support/item_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Plays the server's part towards the player, with one other character, Lan, in the same camp.
// Messages go in, and the tests read the notifications, the system messages and the player's own
// state.
class Social : public support::ItemFixture {
protected:
    // The id the first spawned character receives, so Lan has to be spawned before anyone else.
    static constexpr uint32_t kLanId = 100;

    void SetUp() override {
        ItemFixture::SetUp();
        lan = Spawn({.settingIndex = kFemalePlayerTemplate, .camp = Body().GetCamp(), .name = "Lan", .level = 15});
        // Discards what spawning Lan notified, so that the tests see only what they cause.
        Forget();
    }

    // Needs at least one system message to have been notified, as there is no last element
    // otherwise.
    KSystemMessage LastMessage() const { return std::get<0>(Notified(NTF_SYSTEM_MESSAGE).back()); }
    int Applicants() const { return std::get<0>(Notified(NTF_TEAM_CHANGED).back())->applicantCount; }
    static void StartTrade(bool wager = false) {
        Receive(TradeChangeStateMessage{.phase = TradePhase::kStarted, .npcId = kLanId, .wager = wager});
    }

    KPlayer& player = LocalPlayer();
    // The index into Npc, which local calls take; messages name the same character by kLanId.
    int lan = 0;
};

TEST_F(Social, CaptainTakesAnApplicantIntoTheTeam) {
    // Set before the team exists, because the captain's line takes its level from the character
    // when the team is created.
    player.Body().m_nLevel = 37;
    Receive(CreateTeamMessage{.teamId = 3});
    // The windows learn of the new team at once: its captain alone, with no applicant.
    ASSERT_THAT(Notified(NTF_TEAM_CHANGED), testing::Not(IsEmpty()));
    EXPECT_THAT(*std::get<0>(Notified(NTF_TEAM_CHANGED).back()), FieldsAre(true, 1, 0, 0, 3));
    EXPECT_EQ(g_Team[0].m_Lines[0].level, 37);
    Forget();
    // Only the first of these counts: the repeated application and the one from an unknown id add
    // neither a message nor an applicant.
    Receive(ApplyAddTeamMessage{.npcId = kLanId});
    Receive(ApplyAddTeamMessage{.npcId = kLanId});
    Receive(ApplyAddTeamMessage{.npcId = 555});
    EXPECT_THAT(SystemMessages(), ElementsAre("Lan xin phép gia nhập nhóm!"));
    EXPECT_EQ(LastMessage().subKind, SMCT_TEAM_APPLY);
    EXPECT_EQ(Applicants(), 1);

    // Accepting takes the applicant off the list at once, but the team grows only when the
    // server's message about the new member arrives.
    player.AcceptTeamMember(LastMessage().player->id);
    EXPECT_EQ(Applicants(), 0);
    TeamAddMemberMessage joined{.npcId = kLanId};
    SetFieldText(joined.name, "Lan");
    Receive(joined);
    EXPECT_THAT(*std::get<0>(Notified(NTF_TEAM_CHANGED).back()), FieldsAre(true, 2, 0, 0, 3));

    KTeam& team = g_Team[0];
    std::array<KUiPlayerItem, 2> people;
    // The result is the full member count even if the span is too short, in which case nothing is
    // written. Callers must compare it with the size they passed.
    EXPECT_EQ(team.GetMemberInfo(std::span(people).first(1)), 2);
    EXPECT_EQ(people[0].name, "");
    EXPECT_EQ(team.GetMemberInfo(people), 2);
    EXPECT_THAT((std::array{people[0].id, people[1].id}), ElementsAre(kPlayerId, kLanId));

    // Lan's character has level 15, so the 95 read back shows that the level comes from the team's
    // line.
    team.m_Lines[1].level = 95;
    std::array<KUiPlayerTeamInfo, 3> lines;
    team.GetMemberInfo2(lines);
    EXPECT_THAT(lines[1], FieldsAre("Lan", -1, 95, 0));

    // An unknown id changes nothing, and removing the player empties the team. An empty span turns
    // GetMemberInfo2 into a plain count.
    team.DeleteMember(555);
    EXPECT_EQ(team.GetMemberInfo2({}), 2);
    team.DeleteMember(kLanId);
    EXPECT_EQ(team.GetMemberInfo2({}), 1);
    team.DeleteMember(kPlayerId);
    EXPECT_EQ(team.GetMemberInfo2({}), 0);
}

TEST_F(Social, ApplicationsLapse) {
    Npc[lan].SetMenuState(8);
    player.ApplyAddTeam(lan);
    // The pending application lasts through step 500 and is dropped on step 501.
    Step(500);
    EXPECT_EQ(player.m_cTeam.m_dwApplyCaptainID, kLanId);
    Step();
    EXPECT_EQ(player.m_cTeam.m_dwApplyCaptainID, 0u);

    Receive(CreateTeamMessage{});
    Receive(ApplyAddTeamMessage{.npcId = kLanId});
    // An applicant stays listed while its character exists; after the removal below, one step
    // clears the entry.
    Step(10);
    EXPECT_EQ(Applicants(), 1);
    NpcSet.Remove(lan);
    Step();
    EXPECT_EQ(Applicants(), 0);
}

TEST_F(Social, InvitationsAskThePlayerUnlessTheAutomaticPlayAccepts) {
    const Packet invitation = MakePacket(TEAM_INVITE_ADD_SYNC{.captainId = kLanId}, "Lan");
    // Nine bytes cut the invitation short, and it must be dropped without a message.
    player.m_cTeam.ReceiveInvite(ByteView(invitation).first(9));
    EXPECT_THAT(SystemMessages(), IsEmpty());

    // The setting alone does not accept anything: the player is asked, and the message carries the
    // captain's id as its index. Only with the automatic play active as well does a reply go out.
    player.m_cTeam.m_bAutoAccept = true;
    Receive(invitation);
    EXPECT_THAT(SystemMessages(), ElementsAre("Đội trưởng Lan gửi lời mời gia nhập tổ đội đến bạn"));
    EXPECT_EQ(LastMessage().player->index, 100);
    EXPECT_THAT(TakeSent(), IsEmpty());

    player.m_cAI.SetActiving();
    Receive(invitation);
    EXPECT_THAT(TakeSent(), ElementsAre(Packet{102, 1, 100, 0, 0, 0}));
}

TEST_F(Social, TradeFromInvitationToSuccess) {
    Receive(TradeApplyStartMessage{.request = 6, .npcId = kLanId});
    EXPECT_EQ(LastMessage().player->index, 6);
    // The second start arrives while the trade is open and is ignored, so there is one opening and
    // its wager flag stays false.
    StartTrade();
    StartTrade(true);
    ASSERT_EQ(Notified(NTF_TRADE_OPEN).size(), 1u);
    EXPECT_THAT(Notified(NTF_TRADE_OPEN)[0], FieldsAre(FieldsAre("Lan", kLanId, lan, 15, 0, 0), false));

    // The partner's items and money reach the window through the same notification, told apart by
    // the object kind.
    const int offered = Give(sample::kWolfPelt, {POS_TRADE_PARTNER, 1, 0});
    Receive(TradeMoneyMessage{.amount = 30});
    const auto offers = Notified(NTF_TRADE_PARTNER_ITEM);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0], std::tuple(KUiObjAtRegion{UOK_ITEM, offered, 1, 0, 1, 1}, true));
    EXPECT_EQ(std::get<0>(offers[1]), (KUiObjAtRegion{UOK_MONEY, 30}));

    Receive(TRADE_STATE_SYNC{.ownLock = 1});
    // The player's own lock is repeated here, yet it is announced only once; the partner's lock is
    // the only news that gets a message.
    Receive(TRADE_STATE_SYNC{.ownLock = 1, .partnerLock = 1, .partnerConfirm = 1, .windowValue = 2});
    EXPECT_EQ(Notified(NTF_TRADE_OPER_DATA).back(), std::tuple(2));
    // The 80 on offer is taken from the bag first and then from the store: 50 - 80 leaves 0 in the
    // bag, and the missing 30 reduce 100 to 70. The change also withdraws the partner's
    // confirmation.
    Receive(SyncMoneyMessage{.bagMoney = 50, .storeMoney = 100, .tradeMoney = 80});
    EXPECT_THAT((std::array{List().GetEquipmentMoney(), List().GetRoomMoney(ROOM_REPOSITORY)}), ElementsAre(0, 70));
    EXPECT_FALSE(player.m_cTrade.m_bPartnerConfirmed);

    // The outcome ends the trade and removes the partner's pelt. The closing message after it must
    // not notify a second end.
    Receive(TradeDecisionMessage{.outcome = TradeOutcome::kDone});
    Receive(TradeChangeStateMessage{.phase = TradePhase::kClosed});
    EXPECT_THAT(SystemMessages(),
                ElementsAre("Lan xin phép cùng với Bạn giao dịch!",
                            "Bạn đã khóa chức năng đặt vật phẩm, chờ đối phương trả lời",
                            "Người chơi Lan đã khóa chức năng đặt vật phẩm", "Bạn cùng với Lan giao dịch thành công"));
    EXPECT_THAT(Notified(NTF_TRADE_END), ElementsAre(std::tuple(false)));
    EXPECT_THAT(List().Items(), IsEmpty());
    EXPECT_FALSE(player.CheckTrading());
}

TEST_F(Social, ReopenedAndCancelledTradesLeaveNothingBehind) {
    // No trade is open yet, so an outcome has nothing to end and must notify nothing.
    Receive(TradeDecisionMessage{.outcome = TradeOutcome::kCancelled});
    EXPECT_THAT(NotifiedCodes(), IsEmpty());

    StartTrade();
    Receive(TRADE_STATE_SYNC{.ownLock = 1, .partnerLock = 1});
    // Closing with both locks set checks that the next trade starts unlocked.
    Receive(TradeChangeStateMessage{.phase = TradePhase::kClosed});
    StartTrade(true);
    EXPECT_FALSE(player.m_cTrade.m_bPartnerLocked);

    // Reopening has to come first, since it keeps the trade going for the cancellation to end; the
    // end notification tells them apart with true and false. Both release the player's lock and
    // free the partner's item, whose index becomes the next free one.
    for (const TradeOutcome outcome : {TradeOutcome::kReopened, TradeOutcome::kCancelled}) {
        const int offered = Give(sample::kWolfPelt, {POS_TRADE_PARTNER, 0, 0});
        Receive(TRADE_STATE_SYNC{.ownLock = 1});
        Receive(TradeDecisionMessage{.outcome = outcome});
        EXPECT_EQ(ItemSet.FindFree(), offered);
        EXPECT_FALSE(player.m_cTrade.m_bLocked);
    }
    EXPECT_THAT(Notified(NTF_TRADE_END), ElementsAre(std::tuple(true), std::tuple(false)));
    EXPECT_EQ(SystemMessages().back(), "Bạn cùng với Lan hủy bỏ oẳn tù tì");
}

TEST_F(Social, FeudCountsDownAndADuelEndsIt) {
    KPlayerPK& pk = player.m_cPK;
    // No feud is running, so ending one adds nothing to the messages listed below.
    pk.SetEnmityPKState(ENMITY_NONE);
    pk.SetEnmityPKState(ENMITY_PENDING, kLanId, "Lan");
    // Five seconds are announced. After 89 steps 1 remains, after 94 the count is 0, and it goes
    // no lower while the feud waits for the server to make it active.
    Step(89);
    EXPECT_EQ(pk.m_nEnmityCountdown, 1);
    Step(5);
    EXPECT_EQ(pk.m_nEnmityCountdown, 0);
    // A feud is already pending, so the request only produces a message.
    pk.ApplyEnmityPK(kLanId);

    // No opponent is passed this time: the one named with the pending state is kept.
    pk.SetEnmityPKState(ENMITY_ACTIVE);
    EXPECT_EQ(pk.m_dwEnmityID, kLanId);
    pk.SetExercisePKState(true, kLanId, "Lan");
    EXPECT_EQ(pk.m_nEnmityState, ENMITY_NONE);
    // The value is capped at 10, as the message also reports. Init ends the duel but keeps the
    // value.
    pk.SetPKValue(15);
    pk.Init();
    EXPECT_TRUE(!pk.m_bExercise && pk.m_nPKValue == 10);
    EXPECT_THAT(SystemMessages(),
                ElementsAre("Lan cùng với Bạn tiến hành cừu sát", "Sau 5 giây bắt đầu tiến hành cừu sát",
                            "Bạn đang cùng với người khác giết thù!", "Bắt đầu tiến hành cừu sát",
                            "Trạng thái cừu sát kết thúc", "Trị số PK hiện tại là 10"));
}

}  // namespace
