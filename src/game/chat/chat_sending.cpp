// The lines that leave: what the typed forms mean, and the way of a line to the server.
//
//     text               on the current channel
//     &channel text      on the channel of that title or short name
//     /name text         to one player
//     /AutoReply text    sets the answer to every private line
#include <algorithm>
#include <utility>

#include "base/encoded_text.h"
#include "base/format.h"
#include "core/item/item.h"
#include "core/item/item_link.h"
#include "game/chat/chat_packets.h"
#include "game/chat/chat_routing.h"
#include "game/game_world.h"
#include "ui/social/chat_pad.h"

namespace {

constexpr char kPrivatePrefix = '/';
constexpr char kChannelPrefix = '&';
constexpr size_t kMaxInputBytes = 255;
constexpr size_t kMaxAutoReplyBytes = 88;
constexpr size_t kMaxRecentPlayers = 10;
constexpr std::string_view kPrivateChannelTitle = "CH_JABBER";

// Without a prefix the name stays empty. A prefix followed at once by a space, as in "/ hello",
// gives an empty name too, and sendMessage treats both as lines for the current channel.
struct TypedLine {
    char prefix = 0;
    GameText name;
    DisplayText message;  // encoded
};

TypedLine ParseTypedLine(DisplayView typed) {
    std::string_view input = typed.view();
    TypedLine line;
    if (input.starts_with(kPrivatePrefix) || input.starts_with(kChannelPrefix)) {
        // For "&Abc hi" the space is at 4, so the name is the 3 bytes from 1 and the message
        // starts at 5. Without a space the position is clamped to the input's size: all after the
        // prefix becomes the name and nothing is left as message.
        const size_t space = std::min(input.find(' '), input.size());
        line.prefix = input.front();
        line.name = utf2tcvn(DisplayView(input.substr(1, space - 1))).substr(0, kNameFieldSize - 1);
        input.remove_prefix(std::min(space + 1, input.size()));
    }
    // The tags are ASCII, so what is left of the typed text is still UTF-8.
    line.message = DisplayText(TEncodeText(input));
    return line;
}

}  // namespace

void ChatRouting::sendMessage() {
    const DisplayText typed = m_Pad.InputText();
    const DisplayView input = CutTypedText(typed, kMaxInputBytes);
    // A pending link goes out only while its label still stands in the input. If the player erased
    // or changed the label, or the cut removed it, the item data is dropped here. The search must
    // use the input as typed, before ParseTypedLine encodes it.
    if (input.view().find(m_ChatItem.text.view()) == std::string_view::npos) m_ChatItem = {};

    const TypedLine line = ParseTypedLine(input);
    if (line.message.empty()) return;
    if (line.name.empty()) {
        SendChannelInput(CurrentChannelIndex(), line.message);
    } else if (line.prefix == kChannelPrefix) {
        SendChannelInput(GetChannelIndex(m_Channels.ReplaceChannelName(line.name)), line.message);
    } else {
        SendPrivateInput(line.name, line.message);
    }
}

// The name AutoReply is a setting and must be caught before anything is sent. After a real line
// the pad is filled with "/name " again, so that the next line goes to the same partner.
void ChatRouting::SendPrivateInput(const GameText& name, const DisplayText& message) {
    if (name == m_World.SelfName()) return;
    if (name == "AutoReply") {
        SetAutoReply(message);
        return m_Pad.ClearInput();
    }
    OnSendSomeoneMessage(name, ToChatText(message));
    SetChatInputText(name);
    InputCurrentChannel(AddRecentPlayer(name));
}

void ChatRouting::SendChannelInput(int index, const DisplayText& message) {
    // An index with no channel behind it, such as that of a recent partner, and the GM channel are
    // refused, and the input stays in the pad.
    if (!m_Channels.Channel(index) || index == m_Channels.FindChannelOfType(SELF_CHANNEL_GM)) return;
    m_Channels.SwitchChannelSubscribe(index, true);
    OnSendChannelMessage(index, message);
    m_Pad.ClearInput();
    InputCurrentChannel(index);
}

void ChatRouting::SendQuickMessage(const DisplayText& text) {
    const int index = m_Channels.FindChannelOfType(SELF_CHANNEL_SCREEN);
    if (index != ChatChannels::kNone) OnSendChannelMessage(index, text);
}

// Queues the line; OnHudRefresh sends it when it is due. No delay value means that the channel did
// not take the line, a positive one is the wait in seconds told to the player, and zero passes
// without a word.
void ChatRouting::OnSendChannelMessage(int index, const DisplayText& text) {
    const auto delay = m_Channels.PushChannelData(index, text);
    if (!delay) {
        AddSystemLine("Không thể sử dụng thiên lý truyền âm liên tục, xin Bạn phải vận khí trước"_tcvn);
    } else if (*delay > 0) {
        AddSystemLine(t_sprintf("Tin nhắn sẽ được gửi đi sau %d giây"_tcvn, *delay));
    }
}

void ChatRouting::OnHudRefresh() {
    while (const auto line = m_Channels.PopChannelData()) OnDirectSendChannelMessage(*line);
}

void ChatRouting::OnDirectSendChannelMessage(const DueChatLine& line) {
    // The exchange empties the pending link as it is read, so one line carries the item and the
    // next carries none.
    m_Shell.SendNewDataToServer(
        MakeChannelChatPacket(line.channelId, line.cost, std::exchange(m_ChatItem, {}).data, ToChatText(line.text)));
}

void ChatRouting::OnSendSomeoneMessage(const GameText& receiver, const GameText& text) {
    if (!receiver.empty())
        m_Shell.SendNewDataToServer(MakePrivateChatPacket(receiver, std::exchange(m_ChatItem, {}).data, text));
}

void ChatRouting::SetAutoReply(DisplayView text) {
    // The mark comes after the cut, so it is never cut itself: at most 88 bytes of text and 12 of
    // mark.
    m_szAutoReply = DisplayText(CutTypedText(text, kMaxAutoReplyBytes)) + DisplayView(kAutoReplyMark);
    AddSystemLine("Bật chế độ tự động hồi âm"_tcvn);
}

void ChatRouting::SendAutoReply(const GameText& receiver) {
    const size_t mark = m_szAutoReply.view().rfind(kAutoReplyMark);
    if (mark == std::string_view::npos) return;
    // The text before the mark is cut to 255 - 12 = 243 bytes. With the mark back on, the reply
    // just fits a packet; a longer text would lose the mark to the packet's own cut, and two
    // absent players could answer each other without end.
    GameText reply =
        ToChatText(DisplayView(m_szAutoReply.view().substr(0, mark)), kMaxChatTextLength - kAutoReplyMark.size());
    OnSendSomeoneMessage(receiver, reply.append(kAutoReplyMark));
}

void ChatRouting::SetChatInputText(const GameText& name) {
    if (!name.empty()) m_Pad.SetTextInput(DisplayFormat("%c%s ", kPrivatePrefix, tcvn2utf8(name)));
}

// Puts the item's label, such as "<Sword>", at the end of the input and keeps its data aside until
// a line leaves. There is one pending link, so linking a second item replaces the data of the
// first.
void ChatRouting::SetChatItemMsg(int item) {
    if (!IsItemIndex(item)) return;
    const KItem& linked = m_Shell.GetItem(item);
    m_ChatItem = {.text = DisplayFormat("<%s>", tcvn2utf8(linked.m_szName)), .data = MakeItemLinkData(linked)};
    m_Pad.SetTextInput(m_Pad.InputText() + m_ChatItem.text);
}

int ChatRouting::GetChannelIndex(std::string_view name) const {
    if (name.empty()) return ChatChannels::kNone;
    if (const int index = m_Channels.FindActivateChannelIndex(name); index != ChatChannels::kNone) return index;
    const auto partner = std::ranges::find(m_szRecentPlayer, name);
    if (partner == m_szRecentPlayer.end()) return ChatChannels::kNone;
    // Partners are numbered after the channels: with 6 channels open, the partner at position 2
    // has index 8. The index is stale once channels open or close.
    return m_Channels.GetChannelCount() + static_cast<int>(partner - m_szRecentPlayer.begin());
}

int ChatRouting::CurrentChannelIndex() const {
    const int index = GetChannelIndex(m_szCurChannel);
    // A title that no longer names an open channel, or that belongs to a partner, falls back to
    // the screen channel.
    return m_Channels.Channel(index) ? index : m_Channels.FindChannelOfType(SELF_CHANNEL_SCREEN);
}

// A known name keeps its place, so the order is that of first contact. An eleventh partner pushes
// out the oldest and shifts the rest down by one, which is why the index is looked up again at the
// end.
int ChatRouting::AddRecentPlayer(const GameText& name) {
    if (GetChannelIndex(name) == ChatChannels::kNone) {
        if (m_szRecentPlayer.size() == kMaxRecentPlayers) m_szRecentPlayer.erase(m_szRecentPlayer.begin());
        m_szRecentPlayer.push_back(name);
    }
    return GetChannelIndex(name);
}

// A line on the first channel, or to a partner, ends the choice of another channel.
void ChatRouting::InputCurrentChannel(int index) {
    // With 5 channels, 1 to 4 return here, 0 selects the nearby title and 5 or more the private
    // one.
    if (index > 0 && index < m_Channels.GetChannelCount()) return;
    m_szCurChannel = index == 0 ? kNearbyChannel : kPrivateChannelTitle;
    m_Pad.ShowNearbyChannel();
}
