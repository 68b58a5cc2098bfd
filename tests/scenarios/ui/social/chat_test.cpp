// Chat against the sandbox: the world channel's wait and refusal, and the chat list's rooms across a restart.
#include <gmock/gmock.h>

#include "core/options.h"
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
