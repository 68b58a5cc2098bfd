/*
 * Builds the chat list and the chat pad and wires their callbacks to the sending code. The channel
 * list is released and asked for anew at construction, at game start and when a faction or team is
 * joined. NotifyChannelID then opens the channels one by one.
 */
#include "game/chat/chat_routing.h"

#include <optional>

#include "base/ini_file.h"
#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hud.h"
#include "ui/social/chat_list.h"
#include "ui/social/chat_pad.h"

namespace {

constexpr int kChatListTag = 7;
constexpr std::string_view kAutoReplySection = "AutoReply";
constexpr std::string_view kAutoReplyKey = "Text";

}  // namespace

ChatRouting::ChatRouting(KGameWorld& world, WindowStack& windows)
    : WindowFamily(world, windows),
      m_Channels(m_Shell),
      m_List(world.Add<KuiChatList>({.z = kWindowZ, .tag = kChatListTag})),
      m_Pad(windows.Open<KuiPlayerFun>(WindowTag::ChatPad)),
      m_szCurChannel(kNearbyChannel) {
    m_List.onOpenPad = [this] { OpenChatTab(); };
    m_List.onQuickMessage = [this](const DisplayText& text) { SendQuickMessage(text); };
    m_List.onShow = [&world](bool shown) { world.GetHud().Controls().updateDisplayMiniChat(shown); };
    // Setting the callback does not run it, so this call gives the controls their starting state.
    m_List.onShow(true);
    m_Pad.onSend = [this] { sendMessage(); };
    m_Pad.onQuickChat = [this] { m_List.OpenQuickChat(); };
    m_Pad.onChannel = [this](std::string_view title) { m_szCurChannel = title; };

    // The keys of the team's and the faction's channel hold their numbers.
    m_Handlers.On(NTF_FACTION_CHANGED, [this] {
        // A negative faction leaves the channels as they are, as does a team notification without
        // a team below.
        if (m_Shell.GetGameData(GD_ROLE_BASE_INFO, kOwnCharacter).faction >= 0) QueryAllChannel();
    });
    m_Handlers.On(NTF_TEAM_CHANGED, [this](const std::optional<KUiPlayerTeam>& team) {
        if (team) QueryAllChannel();
    });
    QueryAllChannel();
}

void ChatRouting::QueryAllChannel() {
    m_Channels.ReleaseActivateChannelAll();
    m_Channels.QueryAllChannel();
}

void ChatRouting::NotifyChannelID(const GameText& key, uint32_t channelId, uint8_t cost) {
    m_Channels.OpenChannel(key, channelId, cost);
}

// While touches are blocked the pad is neither opened nor closed.
void ChatRouting::OpenChatTab() {
    if (!m_Windows.IsTouchBlocked()) m_Pad.Show(!m_Pad.IsVisible());
}

void ChatRouting::LoadPrivateSetting(const KIniFile& file) {
    // The stored text includes the mark that SetAutoReply appends, so a loaded reply is in use at
    // once.
    m_szAutoReply = file.GetString(kAutoReplySection, kAutoReplyKey);
}

void ChatRouting::SavePrivateSetting(KIniFile& file) {
    file.WriteString(kAutoReplySection, kAutoReplyKey, m_szAutoReply);
}
