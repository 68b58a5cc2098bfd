// The small chat box at the bottom of the screen, with the buttons that lead to the rest of chat.
#pragma once

#include <functional>

#include "ui/social/chat_lines.h"

class KuiChatList final : public engine::WidgetGroup {
public:
    KuiChatList();

    std::function<void()> onOpenPad;
    // After the player has hidden or shown the box.
    std::function<void(bool shown)> onShow;
    // A phrase or an emote for the local channel.
    std::function<void(const DisplayText& text)> onQuickMessage;

    void MessageArrival(ChatLine line);
    // Unless the player has switched the room off.
    void NewChannelMessageArrival(int room, ChatLine line);
    void OpenQuickChat();

protected:
    bool OnTouchBegan(const engine::Touch& touch) override { return HitTest(touch.position); }

private:
    void controlTouchEvent(int tag);
    void DisplayChat(bool shown);
    void openSetting();
    template <class Window>
    Window& OpenWindow();

    ChatLineList& m_Lines;
    engine::Handle<engine::Node> m_QuickChat;
    engine::Handle<engine::Node> m_Setting;
};
