// Chat against the sandbox: the world channel's wait and refusal, the town's talk, and the chat list's rooms across a
// restart.
#include <gmock/gmock.h>

#include "core/npc/npc.h"
#include "core/options.h"
#include "core/player/player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "net/protocol/chat_messages.h"
#include "support/scenario.h"
#include "ui/login/trans_scene.h"
#include "ui/social/chat_pad.h"
#include "ui/social/chat_setting.h"

namespace {

constexpr int kWorldRoom = 2;

class Chat : public support::Scenario {
protected:
    void Enter() {
        EnterWorld();
        Advance(500);
    }

    void Say(std::string_view line) {
        auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
        if (!pad.IsVisible()) Tap(Pic("ui/mini_chat/btn_chat.png"));
        Tap(OfType<engine::EditBox>().In(pad));
        Type(line);
        Tap(Pic("ui/chat_box/btn_send.png"));
    }
};

TEST_F(Chat, AWorldLineWaitsForItsTurnAndAnUnworthyOneIsRefused) {
    Enter();
    Say("&tg Ai đi săn không?");
    WaitUntil([this] { return Received<ChannelChatPacket>().size() == 1; });
    // The sandbox keeps the world channel for higher levels.
    WaitFor(TextWith("Tần số vẫn"));

    // The channel's minute has not passed: the next line waits for it.
    Say("&tg Lần nữa");
    Advance(30'000);
    EXPECT_EQ(Received<ChannelChatPacket>().size(), 1u);
    Advance(31'000);
    WaitUntil([this] { return Received<ChannelChatPacket>().size() == 2; });

    // The local channel has no wait, and the player sees his line as the server sends it back.
    Say("Xin chào cả làng");
    WaitFor(TextWith("Xin chào cả làng"));
}

// The scripted players talk now and then, on the world channel and to those around them; Trang answers her team.
TEST_F(Chat, OtherPlayersTalkAndTrangAnswersHerTeam) {
    Enter();
    WaitFor(TextWith("Trang: Tổ đội của Trang còn chỗ"), 2 * 60'000);
    WaitFor(TextWith("Nguyệt: Hôm nay quảng trường đông vui quá!"), 4 * 60'000);

    const GameText captain = utf2tcvn("Trang");
    for (int npc = 1; npc < static_cast<int>(Npc.size()); ++npc) {
        if (Npc[npc].m_nIndex != 0 && Npc[npc].IsKindPlayer() && Npc[npc].m_strName == captain) {
            LocalPlayer().Body().m_Target.selected = npc;
        }
    }
    WaitFor(Pic("ui/selnpc2.png"));
    Tap(Pic("ui/selnpc2.png"));
    Tap(support::Target("Tổ đội").In(Find(Pic("ui/button_list_frame.png"))));
    WaitUntil([] { return LocalPlayer().m_cTeam.m_bInTeam; });
    Advance(1'000);
    Say("&td Chờ em với!");
    WaitFor(TextWith("Trang: Rõ rồi, cả đội theo mình ra cổng làng nhé!"));
    Tap(Pic("ui/mini_chat/btn_chat.png"));
    Screenshot("chat-town");
}

// The system tab shows the server's notices, and none of the players' talk.
TEST_F(Chat, TheSystemTabShowsTheServersNotices) {
    Enter();
    const std::string notice = "Hệ thống: Chào mừng đến Bến Liễu!";
    WaitFor(TextWith(notice), 3 * 60'000);
    Tap(Pic("ui/mini_chat/btn_chat.png"));
    auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    Tap(support::Target("Hệ thống").In(pad));
    WaitFor(TextWith(notice).In(pad));
    EXPECT_FALSE(Shows(TextWith("Trang: Tổ đội của Trang").In(pad)));
    Screenshot("chat-system-tab");
}

TEST_F(Chat, TheRoomsOfTheChatListSurviveARestart) {
    Enter();
    ASSERT_NE(GetChatSettingOption(kWorldRoom), 0);
    Tap(Pic("ui/mini_chat/btn_setting.png"));
    WaitFor(OfType<KuiChatSetting>());
    Tap(Pic("ui/common/checkbox_bg.png").Nth(kWorldRoom));
    EXPECT_EQ(GetChatSettingOption(kWorldRoom), 0);
    Screenshot("chat-settings");

    Quit();
    EnterGame();
    WaitUntilGone(OfType<KuiTransScene>());
    EXPECT_EQ(GetChatSettingOption(kWorldRoom), 0);
    EXPECT_NE(GetChatSettingOption(kWorldRoom + 1), 0);
}

}  // namespace
