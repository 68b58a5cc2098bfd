// The switchboard of chat: routes lines between the server, the chat pad and the chat list, and owns those two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/chat_view.h"
#include "game/chat/chat_channels.h"
#include "game/window_family.h"
#include "ui/base/scene_views.h"

class KuiChatList;
class KuiPlayerFun;

// A chat index counts the open channels and, after them, the recent partners of private lines.
class ChatRouting final : public WindowFamily, public IChatView, public IChatInputView {
public:
    ChatRouting(KGameWorld& world, WindowStack& windows);

    // A line from the system in the chat list; see PostSystemLine.
    void AddSystemLine(const GameText& text);
    // Shows or hides the chat pad, unless a window blocks the HUD.
    void OpenChatTab();
    void SetChatInputText(const GameText& name) override;
    void SetChatItemMsg(int item) override;

    // The scene makes this g_pChatView.
    void NotifyChannelID(const GameText& key, uint32_t channelId, uint8_t cost) override;
    void ChannelMessageArrival(uint32_t channelId, const GameText& sender, const GameText& text,
                               std::span<const uint8_t> itemData, uint8_t flags, bool delivered) override;
    void MSNMessageArrival(const GameText& sender, const GameText& receiver, const GameText& text,
                           std::span<const uint8_t> itemData, bool delivered) override;

    void LoadPrivateSetting(const KIniFile& file) override;
    void SavePrivateSetting(KIniFile& file) override;
    void OnStartGame() override { QueryAllChannel(); }
    void OnHudRefresh() override;

private:
    // Ends an automatic reply, so that two absent players do not answer each other for ever.
    static constexpr std::string_view kAutoReplyMark = "[/AutoReply]";

    // The item that the next line to leave will link.
    struct PendingLink {
        DisplayText text;
        std::string data;
    };

    void QueryAllChannel();

    // chat_arriving.cpp
    bool IsInBlackName(const GameText& name) const;
    void ShowChannelLine(int index, const GameText& sender, const GameText& text, std::string_view itemData,
                         uint8_t flags);
    void AddChannelLine(int room, const GameText& sender, const GameText& text, std::string_view itemData = {},
                        uint8_t flags = 0);

    // chat_sending.cpp
    void sendMessage();
    void SendPrivateInput(const GameText& name, const DisplayText& message);
    void SendChannelInput(int index, const DisplayText& message);
    void SendQuickMessage(const DisplayText& text);
    void OnSendChannelMessage(int index, const DisplayText& text);
    void OnDirectSendChannelMessage(const DueChatLine& line);
    void OnSendSomeoneMessage(const GameText& receiver, const GameText& text);
    void SetAutoReply(DisplayView text);
    void SendAutoReply(const GameText& receiver);
    int GetChannelIndex(std::string_view name) const;
    int CurrentChannelIndex() const;
    int AddRecentPlayer(const GameText& name);
    void InputCurrentChannel(int index);

    ChatChannels m_Channels;
    KuiChatList& m_List;
    KuiPlayerFun& m_Pad;
    GameText m_szCurChannel;                 // a title, because indices shift when the channels are asked for anew
    std::vector<GameText> m_szRecentPlayer;  // oldest first
    DisplayText m_szAutoReply;               // in use while it holds the mark
    PendingLink m_ChatItem;
};
