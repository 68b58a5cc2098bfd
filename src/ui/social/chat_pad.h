// The large chat window: lists of lines behind tabs, the input box, the channel selector and the emoji grid.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/social/chat_lines.h"

namespace engine {
class Button;
class EditBox;
}  // namespace engine

inline constexpr std::string_view kNearbyChannel = "CH_NEARBY";

// It starts hidden, and is only ever hidden and shown.
class KuiPlayerFun final : public engine::WidgetGroup {
public:
    KuiPlayerFun();

    std::function<void()> onSend;
    std::function<void()> onQuickChat;
    // With the channel's title, which is empty for those that the player cannot speak on.
    std::function<void(std::string_view title)> onChannel;

    void NewChannelMessageArrival(int room, ChatLine line);
    void ShowMSNMessage(const ChatLine& line);

    DisplayText InputText() const;
    void ClearInput();
    // Also shows the pad.
    void SetTextInput(DisplayView text);
    // Gives the channel button the look of the local channel.
    void ShowNearbyChannel();

    // A pad that is shown comes in front of the other windows.
    void Show(bool shown);

protected:
    bool OnTouchBegan(const engine::Touch& touch) override { return m_Background.HitTest(touch.position); }
    void Update(float seconds) override;

private:
    struct Page {
        engine::Button* tab = nullptr;
        ChatLineList* lines = nullptr;
    };

    void BuildPages();
    void BuildInputRow();
    void BuildMenuBox();
    void BuildChannelSelector();
    void DisplayFace();
    engine::Node& AddPanel(std::string_view picture, engine::Vec2 at);

    void MessageArrival(ChatTab tab, const ChatLine& line);
    void SelectTab(size_t index);
    void HoldScrolling(int frames);

    engine::Node& m_Background;
    std::array<Page, static_cast<size_t>(ChatTab::Count)> m_Pages;
    engine::EditBox* m_pInput = nullptr;
    engine::Button* m_pChannelButton = nullptr;
    engine::Node* m_pMenuBox = nullptr;
    engine::Node* m_pChannelSelector = nullptr;
    engine::Node* m_pEmojiGrid = nullptr;
    int m_nScrollHold = 0;  // frames for which new lines leave the lists where the player has put them
};
