// Where the system's messages go: the strip, the chat list, a box, or the queue of requests behind the notice icon.
#include <gmock/gmock.h>

#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/client_callback.h"
#include "core/player/player.h"
#include "engine/layer.h"
#include "game/game_world.h"
#include "game/system_messages.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/shown_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "support/scenario.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/information.h"
#include "ui/misc/sys_message.h"

namespace {

// Messages are posted straight into the client or shown by the server, and the tests then look for
// their text in the window where it belongs and for its absence elsewhere.
class Messages : public support::Scenario {
protected:
    void EnterWorld() {
        EnterGame();
        WaitUntilGone(OfType<KuiTransScene>());
    }

    SystemMessages& Queue() const { return g_pGameWorld->Messages(); }
};

TEST_F(Messages, DeathOffersTheWayBackAndEachChoiceIsSentOnce) {
    EnterWorld();
    const struct {
        // The order matters: the return to town comes last, so the check after the loop can expect
        // the hero at the town's arrival point.
        std::string_view choice;
        int32_t sent;
    } kChoices[] = {{"Hồi sinh", 0}, {"Về thành", 1}};
    for (const auto& choice : kChoices) {
        SCOPED_TRACE(choice.choice);
        Session().Show(ShownMessage::kDiedMayRevive);
        WaitFor(OfType<KuiInformation>(), 2000);
        EXPECT_TRUE(Shows(TextWith("Bạn đã bị trọng thương\nChọn Về thành")));
        Screenshot("death");
        // Cleared just before the tap, so that the single revival found below belongs to this
        // choice and not to the round before.
        Server().ForgetReceived();
        Tap(choice.choice);
        EXPECT_FALSE(Shows<KuiInformation>());
        const auto revivals = Received<RevivePacket>();
        ASSERT_EQ(revivals.size(), 1u);
        EXPECT_EQ(int{revivals.front().choice}, choice.sent);
        // A revival may bring up the transition scene, which has to be gone before the next death
        // is shown.
        WaitUntilGone(OfType<KuiTransScene>());
    }
    EXPECT_EQ(Hero().body.at, sample::town::kArrival);
}

TEST_F(Messages, AutomaticPlayRevivesWithoutABoxWhenItIsSetTo) {
    EnterWorld();
    LocalPlayer().m_cAI.Settings().m_bAutoRevive = true;
    // The setting for reviving is joined by automatic play being switched on; the scenario covers
    // the two together.
    LocalPlayer().m_cAI.SetActiving();
    Server().ForgetReceived();
    Session().Show(ShownMessage::kDiedMayRevive);
    WaitUntil([this] { return !Received<RevivePacket>().empty(); }, 2000);
    EXPECT_FALSE(Shows<KuiInformation>());
    ASSERT_EQ(Received<RevivePacket>().size(), 1u);
    // The same 0 that the revive button sends in the scenario above: automatic play revives on the
    // spot and does not go back to town.
    EXPECT_EQ(int{Received<RevivePacket>().front().choice}, 0);
}

TEST_F(Messages, EachKindGoesToItsPlace) {
    EnterWorld();
    PostSystemMessage("Tin của hệ thống"_tcvn, SMT_NORMAL);
    PostSystemMessage("Dòng trò chuyện"_tcvn, SMT_SYSTEM);
    PostSystemMessage("Không ai thấy"_tcvn, SMT_SILENT);
    PostSystemMessage("Cũng không"_tcvn, SMT_FRIEND_STATUS);
    RunFrames();
    EXPECT_TRUE(Shows(TextWith("Tin của hệ thống").In(Find<KuiSysMessage>())));
    // Every label with this text lies inside the strip. Comparing the two counts proves that
    // without fixing how many labels the strip uses for a line.
    EXPECT_EQ(Count(TextWith("Tin của hệ thống")), Count(TextWith("Tin của hệ thống").In(Find<KuiSysMessage>())));
    EXPECT_TRUE(Shows(TextWith("Dòng trò chuyện")));
    EXPECT_FALSE(Shows(TextWith("Không ai thấy")));
    EXPECT_FALSE(Shows(TextWith("Cũng không")));
}

// Four lines are more than the strip holds: the oldest goes out of sight whole, and no line is cut.
TEST_F(Messages, TheStripShowsOnlyWholeLines) {
    EnterWorld();
    for (const char* line : {"Dòng một", "Dòng hai", "Dòng ba", "Dòng bốn"})
        PostSystemMessage(utf2tcvn(DisplayView(line)));
    RunFrames();
    const KuiSysMessage& strip = Find<KuiSysMessage>();
    const engine::Rect frame = Find(OfType<engine::ColorLayer>().In(strip)).WorldBounds();
    // The strip may be lower than 100 but not higher. The three newer lines must lie wholly
    // between its top and bottom edges, and the oldest may not count as shown at all.
    EXPECT_LE(frame.height, 100);
    for (const char* line : {"Dòng hai", "Dòng ba", "Dòng bốn"}) {
        const engine::Rect text = Find(TextWith(line).In(strip)).WorldBounds();
        EXPECT_GE(text.y, frame.y) << line;
        EXPECT_LE(text.y + text.height, frame.y + frame.height) << line;
    }
    EXPECT_FALSE(Shows(TextWith("Dòng một").In(strip)));
}

// A line that wraps to more than the strip holds is cut at the strip's height, not shown whole over the screen.
TEST_F(Messages, OneTallLineDoesNotStretchTheStrip) {
    EnterWorld();
    std::string tall;
    // Sixty times 14 characters make a single message of 840.
    for (int word = 0; word < 60; ++word) tall += "Thông báo dài ";
    PostSystemMessage(utf2tcvn(DisplayView(tall)));
    RunFrames();
    const KuiSysMessage& strip = Find<KuiSysMessage>();
    // Exactly 100 here, not at most: the tall line fills the strip up to its limit.
    EXPECT_EQ(Find(OfType<engine::ColorLayer>().In(strip)).WorldBounds().height, 100);
}

TEST_F(Messages, RequestsWaitBehindTheNoticeIconNewestFirst) {
    EnterWorld();
    const KUiPlayerItem asking{.name = "Phong"_tcvn, .id = 7, .index = 3};
    const KSystemMessage invitation{.text = "Phong mời bạn vào tổ đội"_tcvn,
                                    .kind = SMT_TEAM,
                                    .subKind = SMCT_TEAM_INVITE,
                                    .priority = kRequestPriority,
                                    .player = asking};
    KSystemMessage unnamed = invitation;
    // The same invitation without the player who asks. It is posted first, so the fuller one that
    // follows is not taken for its equal and both wait.
    unnamed.player.reset();
    PostSystemMessage(unnamed);
    PostSystemMessage(invitation);  // it carries more than the waiting one, which stays
    EXPECT_EQ(Queue().NoticeCount(), 2u);
    PostSystemMessage(invitation);  // takes the place of its equal
    EXPECT_EQ(Queue().NoticeCount(), 2u);

    // A message of the kind SMT_SYSTEM went to the chat list in an earlier scenario; with the
    // priority of a request it waits in the queue instead.
    PostSystemMessage(KSystemMessage{.text = "Trang muốn giao dịch với bạn"_tcvn,
                                     .kind = SMT_SYSTEM,
                                     .subKind = SMCT_TRADE_INVITE,
                                     .priority = kRequestPriority,
                                     .player = asking});
    EXPECT_EQ(Queue().NoticeCount(), 3u);
    RunFrames(10);
    // Called directly in place of a tap on the notice icon. It takes the newest request out of the
    // queue, so the trade shows first and the count falls from 3 to 2.
    Queue().noticeCallback();
    RunFrames();
    EXPECT_TRUE(Shows(TextWith("Trang muốn giao dịch với bạn")));
    // The trade's box is still open, so this call must leave the queue alone; otherwise the count
    // would fall to 1.
    Queue().noticeCallback();  // nothing while a box is open
    EXPECT_EQ(Queue().NoticeCount(), 2u);
    Tap("Từ chối");
    // With the box closed the next newest comes up, the invitation that names its player. The one
    // without a player is left as the last in the queue, for the change of map to drop.
    Queue().noticeCallback();
    RunFrames();
    EXPECT_TRUE(Shows(TextWith("Phong mời bạn vào tổ đội").In(Find<KuiInformation>())));
    EXPECT_EQ(Queue().NoticeCount(), 1u);

    // A change of map drops what still waits.
    Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
    WaitFor(OfType<KuiTransScene>());
    EXPECT_EQ(Queue().NoticeCount(), 0u);
}

// No message of the game posts a guild invitation; its box is still that of every request.
TEST_F(Messages, AGuildInvitationWaitsAndIsAnsweredByItsBox) {
    EnterWorld();
    PostSystemMessage(KSystemMessage{.text = "Phong mời bạn vào bang"_tcvn,
                                     .kind = SMT_TONG,
                                     .subKind = SMCT_TONG_INVITE,
                                     .priority = kRequestPriority,
                                     .player = KUiPlayerItem{.name = "Phong"_tcvn, .id = 7, .index = 3}});
    EXPECT_EQ(Queue().NoticeCount(), 1u);
    // A waiting request shows no text anywhere until the notice is opened; so far it has only
    // raised the count.
    EXPECT_FALSE(Shows(TextWith("Phong mời bạn vào bang")));
    Queue().noticeCallback();
    RunFrames();
    EXPECT_TRUE(Shows(TextWith("Phong mời bạn vào bang").In(Find<KuiInformation>())));
    EXPECT_TRUE(Shows("Từ chối"));
    Tap("Đồng ý");
    RunFrames();
    EXPECT_FALSE(Shows<KuiInformation>());
    // Accepting closes the box and leaves nothing behind in the queue.
    EXPECT_EQ(Queue().NoticeCount(), 0u);
}

}  // namespace
