// The lines that arrive: which are dropped, and where the others are shown.
#include <array>
#include <utility>

#include "base/byte_reader.h"
#include "base/encoded_text.h"
#include "base/format.h"
#include "base/string_util.h"
#include "core/core_shell.h"
#include "game/chat/chat_routing.h"
#include "game/chat/server_commands.h"
#include "game/friend_list.h"
#include "game/game_world.h"
#include "game/social_windows.h"
#include "game/system_messages.h"
#include "net/protocol/chat_messages.h"
#include "ui/social/chat_list.h"
#include "ui/social/chat_pad.h"
#include "ui/social/quick_chat.h"

namespace {

// Bit 5 of a line's flags, the value 32; AddChannelLine turns it into the line's mark.
constexpr uint8_t kMarkedTongLine = 1 << 5;
constexpr size_t kEmoteCapacity = 256;

// "$N" stands for the sender.
constexpr std::array kEmoteTexts = {
    "$N nhìn mọi người cười đắc ý: Ha ha ha!",
    "$N nhìn mọi người, tự nhiên xấu hổ, mặc đỏ bừng bừng.",
    "$N đang rất đau khổ, nước mắt tuôn như mưa, mau đi an ủi đi!",
    "$N cảm thấy xấu hổ vô cùng, trán chảy mồ hôi như tắm.",
    "Không biết đang nghĩ gì, trên mặt $N biểu hiện dáng vẻ rất gợi tình",
    "$N mắt như có ngàn đom đóm bay qua, ngã quay bất tỉnh.",
    "$N lửa giận ngút trời, coi bộ sắp bốc cháy! Hãy mau đến cứu hỏa thôi!",
    "$N mĩm cười giơ tay chào mọi người: Bye bye! Hẹn ngày tái ngộ.",
};

// Without a zero byte find gives npos, and substr then keeps the whole text.
GameText UpToTerminator(const GameText& text) { return text.substr(0, text.find('\0')); }

// An empty name stays empty, so that a line without a sender does not begin with a lone colon.
GameText SenderText(const GameText& name) { return name.empty() ? name : name + ": "; }

}  // namespace

void ChatRouting::AddSystemLine(const GameText& text) {
    m_List.MessageArrival({.icon = kSystemChatIcon, .sender = "Hệ thống: "_tcvn, .text = text});
}

// While there is no friend list, nobody counts as blacklisted.
bool ChatRouting::IsInBlackName(const GameText& name) const {
    const IFriendList* friends = m_World.Social().Friends();
    return friends && friends->IsInBlackName(name);
}

// Picks the open channel for a line by its channel id. The index stays kNone for an ignored id, a
// blacklisted sender or a command that was run, and ShowChannelLine then drops the line.
void ChatRouting::ChannelMessageArrival(uint32_t channelId, const GameText& sender, const GameText& text,
                                        std::span<const uint8_t> itemData, uint8_t flags, bool delivered) {
    if (!delivered) return AddSystemLine("Xin thứ lỗi! Tần số vẫn chưa mở, không thể chuyển tin tức!"_tcvn);

    int index = ChatChannels::kNone;
    if (channelId == kSystemChannelId) {
        // A system text is first tried as a command; only one that is not run as such is shown, in
        // the channel whose key holds the GM marker.
        if (!RunServerCommand(m_World, sender, UpToTerminator(text))) {
            index = m_Channels.FindChannelOfType(SELF_CHANNEL_GM);
        }
    } else if (channelId == kLocalChannelId) {
        // The local channel is found by its marker in the key, not by id, and the blacklist is not
        // asked here.
        index = m_Channels.FindChannelOfType(SELF_CHANNEL_SCREEN);
    } else if (channelId != kIgnoredChannelId && !IsInBlackName(sender)) {
        index = m_Channels.FindActivateChannelIndexById(channelId);
    }
    ShowChannelLine(index, sender, UpToTerminator(FilterTextColor(text)), AsText(itemData), flags);
}

void ChatRouting::ShowChannelLine(int index, const GameText& sender, const GameText& text, std::string_view itemData,
                                  uint8_t flags) {
    const KChannelActivateInfo* channel = m_Channels.Channel(index);
    // Channel() gives null for kNone, so this one test covers lines without a channel as well as
    // channels the player has switched off.
    if (!channel || !channel->subscribed) return;

    if (!text.starts_with(kEmoteMark)) {
        // The number after the mark counts from 1: the mark followed by 3 shows kEmoteTexts[2]. A
        // number outside 1 to 8 adds no line.
        AddChannelLine(channel->room, sender, text, itemData, flags);
    } else if (const int emote = ParseInteger(text.substr(1)); emote >= 1 && emote <= std::ssize(kEmoteTexts)) {
        // The sentence already names the sender in place of $N, so the sender's column gets a
        // fixed label instead.
        AddChannelLine(channel->room, "Biểu cảm"_tcvn,
                       TReplaceText(utf2tcvn(kEmoteTexts[emote - 1]), "$N", sender, kEmoteCapacity));
    }

    // Lines of the local channel also go to the speaker's character, if the shell finds one by
    // that name. It gets the text as it came, so an emote arrives there as its mark and number.
    if (index != m_Channels.FindChannelOfType(SELF_CHANNEL_SCREEN)) return;
    if (const auto speaker = m_Shell.FindSpecialNPC(sender)) m_Shell.ChatSpecialPlayer(speaker->player, text);
}

void ChatRouting::AddChannelLine(int room, const GameText& sender, const GameText& text, std::string_view itemData,
                                 uint8_t flags) {
    const ChatRoom& look = ChatRoomOf(room);
    ChatLine line{.icon = look.icon,
                  .sender = SenderText(sender),
                  .text = text,
                  .itemData = std::string(itemData),
                  .kind = look.kind,
                  .marked = (flags & kMarkedTongLine) != 0};
    // The list gets a copy and the pad takes the original, so the pad has to come second.
    m_List.NewChannelMessageArrival(room, line);
    m_Pad.NewChannelMessageArrival(room, std::move(line));
}

void ChatRouting::MSNMessageArrival(const GameText& sender, const GameText& receiver, const GameText& text,
                                    std::span<const uint8_t> itemData, bool delivered) {
    // A failed delivery is reported as a system line naming the receiver, and goes no further: no
    // private line and no automatic reply.
    if (!delivered) {
        return AddSystemLine(
            t_sprintf("Xin thông cảm, %s hiện không trực tuyến, tin tức không thể gửi đến!"_tcvn, receiver));
    }
    if (IsInBlackName(sender)) return;

    // The player's own private lines arrive here too. They are shown under the receiver's name, as
    // the sender would only be the player.
    const bool isOwn = sender == m_World.SelfName();
    const bool isFriend = !isOwn && m_World.Social().IsMyFriend(sender);
    const ChatLine line{.icon = isOwn      ? "ui/chat/ch_self.png"
                                : isFriend ? "ui/chat/ch_friend.png"
                                           : "ui/chat/ch_stranger.png",
                        .sender = SenderText(isOwn ? receiver : sender),
                        .text = UpToTerminator(TClearSpecialCtrlInEncodedText(FilterTextColor(text), kEmoteMark)),
                        .itemData = std::string(AsText(itemData)),
                        .kind = ChatLineKind::Private,
                        .marked = isOwn || isFriend};
    m_Pad.ShowMSNMessage(line);
    m_List.MessageArrival(line);
    // A line that bears the automatic reply mark is not answered, or two players who both reply
    // automatically would answer each other without end.
    if (!isOwn && line.text.find(kAutoReplyMark) == GameText::npos) SendAutoReply(sender);
}
