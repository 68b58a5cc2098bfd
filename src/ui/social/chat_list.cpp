/*
 * Builds the small chat box from a list of lines and a table of buttons, and routes each button
 * press by its tag. The box has a shown and a hidden state, and switching between them moves the
 * buttons to the positions that the table gives for that state. Channel lines pass the player's
 * room options before they reach the list, while other lines go straight in. Quick chat and
 * settings open as separate windows, tracked by handles so that neither is opened twice.
 */
#include "ui/social/chat_list.h"

#include <utility>

#include "ui/base/vocabulary.h"
#include "ui/social/chat_setting.h"
#include "ui/social/quick_chat.h"

namespace {

constexpr int kTouchPriority = -127;
constexpr Size kBoxSize{406, 122};
constexpr Size kListSize{284, 121};
constexpr float kFontSize = 18;
constexpr float kIndent = 10;
constexpr Vec2 kOutOfSight{0, -1000};

enum ControlTag { kChatTag, kHideTag, kShowTag, kEmoteTag, kSettingTag };

struct BoxButton {
    std::string_view name;
    ControlTag tag;
    ButtonLook look;
    // Positions inside the box. The hide and show buttons share {0, 0}, and in either state one of
    // them is out of sight.
    Vec2 whenShown, whenHidden;
};

constexpr BoxButton kButtons[] = {
    {"btnChat", kChatTag, {"ui/mini_chat/btn_chat.png", "ui/mini_chat/btn_chat_click.png"}, {0, 66}, {70, 0}},
    {"btnHide", kHideTag, {"ui/mini_chat/btn_hide.png", "ui/mini_chat/btn_hide_click.png"}, {0, 0}, kOutOfSight},
    {"btnShow", kShowTag, {"ui/mini_chat/btn_show.png", "ui/mini_chat/btn_show_click.png"}, kOutOfSight, {0, 0}},
    {"btnEmo", kEmoteTag, {"ui/mini_chat/btn_emo.png", "ui/mini_chat/btn_emo_click.png"}, {344, 66}, {140, 0}},
    {"btnSetting",
     kSettingTag,
     {"ui/mini_chat/btn_setting.png", "ui/mini_chat/btn_setting_click.png"},
     {344, 0},
     kOutOfSight},
};

}  // namespace

KuiChatList::KuiChatList() : m_Lines(Add<ChatLineList>({.at = {59, 0}}, kListSize, kFontSize, kIndent)) {
    SetSize(kBoxSize);
    SetPosition({(VisibleSize().width - kBoxSize.width) / 2, 5});
    SetTouchPriority(kTouchPriority);
    m_Lines.SetBackground(engine::kBlack.WithAlpha(40));
    for (const BoxButton& button : kButtons) {
        AddButton(*this, {.look = button.look, .tag = button.tag}, [this](int tag) {
            controlTouchEvent(tag);
        }).SetName(button.name);
    }
    // Must follow the loop: it looks the buttons up by tag and gives them their first positions.
    // No handler is set yet, so onShow is not called.
    DisplayChat(true);
}

void KuiChatList::MessageArrival(ChatLine line) { m_Lines.Append(std::move(line)); }

void KuiChatList::NewChannelMessageArrival(int room, ChatLine line) {
    // A room number past the options is tested first, so its line is shown without an option
    // lookup.
    if (room >= kChatOptionCount || GetChatSettingOption(room) != 0) MessageArrival(std::move(line));
}

void KuiChatList::controlTouchEvent(int tag) {
    switch (tag) {
        case kChatTag:
            if (onOpenPad) onOpenPad();
            break;
        case kHideTag:
        case kShowTag: DisplayChat(tag == kShowTag); break;
        case kEmoteTag: m_QuickChat ? m_QuickChat->RemoveFromParent() : OpenQuickChat(); break;
        case kSettingTag: openSetting(); break;
    }
}

void KuiChatList::DisplayChat(bool shown) {
    // Called before the list and the buttons change.
    if (onShow) onShow(shown);
    m_Lines.SetVisible(shown);
    for (const BoxButton& button : kButtons) {
        FindByTag(button.tag)->SetPosition(shown ? button.whenShown : button.whenHidden);
    }
}

// The window is laid out from the box's corner, but is the box's sibling so that the chat pad does not cover it.
template <class Window>
Window& KuiChatList::OpenWindow() {
    // Needs a parent, so the box must be in the scene before a window is opened.
    return Parent()->Add<Window>({.at = Position(), .z = Z()});
}

void KuiChatList::OpenQuickChat() {
    if (m_QuickChat) return;
    auto& panel = OpenWindow<KuiQuickChat>();
    panel.onClose = [this](int choice) {
        if (onQuickMessage) onQuickMessage(KuiQuickChat::MessageOf(choice));
    };
    m_QuickChat = panel;
}

void KuiChatList::openSetting() {
    // Settings stay closed while quick chat is open, but quick chat checks only its own handle.
    if (!m_Setting && !m_QuickChat) m_Setting = OpenWindow<KuiChatSetting>();
}
