// Chat lines and channel ids, which go straight to the main game scene.
#include <string_view>

#include "base/encoded_text.h"
#include "base/string_util.h"
#include "core/chat_view.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/script_action.h"
#include "core/protocol/handlers.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/packet.h"

namespace {

const GameText& OwnName() { return LocalPlayer().Body().m_strName; }

// A line of nothing but digits stands for the string resource of that number, if there is one; a player may also
// type digits.
GameText ResolveLine(std::string_view text) {
    if (!IsIntegerNumber(text)) return GameText(text);
    // Digits without a matching resource are shown as they came.
    return FindStringRes(ParseInteger(text)).value_or(GameText(text));
}

void OnChannelId(const ChannelIdMessage& message, ByteReader) {
    g_pChatView->NotifyChannelID(GameText(CutName(FieldText(message.key))), message.channelId, message.cost);
}

// The fixed record gives the length of the text that follows it. A line whose text cannot be read
// is dropped whole.
void OnPrivateLine(const PrivateChatRecord& message, ByteReader tail) {
    const auto text = tail.ReadText(message.textLength);
    if (!text) return;
    // Sender first, then receiver; OnSendResult passes the two names the other way round for the
    // player's own line.
    g_pChatView->MSNMessageArrival(GameText(CutName(FieldText(message.name))), OwnName(), ResolveLine(*text),
                                   AsBytes(FieldText(message.itemData)), true);
}

void OnChannelLine(const ChannelChatMessage& message, ByteReader tail) {
    const auto text = tail.ReadText(message.textLength);
    if (!text) return;
    g_pChatView->ChannelMessageArrival(message.channelId, GameText(CutName(FieldText(message.sender))),
                                       ResolveLine(*text), AsBytes(FieldText(message.itemData)), 0, true);
}

// Shows the player's own line together with its outcome. The tail holds the receiver's name field
// for a private line only, then a length byte, then the text, and each read moves the reader on,
// so the order is fixed.
void OnSendResult(const ChatSendResultMessage& message, ByteReader tail) {
    const bool isPrivate = message.channelId == kPrivateChannel;
    // For a channel line zero bytes are read, which leaves an empty receiver and the reader at the
    // length byte.
    const auto receiver = tail.ReadText(isPrivate ? kNameFieldSize : 0);
    const auto length = tail.Read<uint8_t>();
    if (!receiver || !length) return;
    const auto text = tail.ReadText(*length);
    if (!text) return;

    using enum ChatSendResult;
    // A private line counts as sent only when it was delivered or answered automatically, a
    // channel line unless it was refused. Neither goes through ResolveLine, so digits that the
    // player typed stay digits.
    if (isPrivate) {
        g_pChatView->MSNMessageArrival(OwnName(), GameText(CutName(*receiver)), GameText(*text),
                                       AsBytes(FieldText(message.itemData)),
                                       message.result == kDelivered || message.result == kAutoReply);
    } else {
        g_pChatView->ChannelMessageArrival(static_cast<uint32_t>(message.channelId), OwnName(), GameText(*text), {}, 0,
                                           message.result != kRefused);
    }
}

void s2cExtendChat(ByteReader message) {
    // Peek leaves the reader at the start, so that Deliver can still read the whole record, head
    // included.
    const auto head = message.Peek<ExtendHead>();
    // The handlers use g_pChatView without a test of their own and rely on this one.
    if (!head || !g_pChatView) return;
    switch (head->kind) {
        case EXTCHAT_CHANNEL_ID: return KProtocolProcess::Deliver(message, OnChannelId);
        case EXTCHAT_PRIVATE: return KProtocolProcess::Deliver(message, OnPrivateLine);
        case EXTCHAT_CHANNEL: return KProtocolProcess::Deliver(message, OnChannelLine);
        case EXTCHAT_SEND_RESULT: return KProtocolProcess::Deliver(message, OnSendResult);
        default: return;
    }
}

}  // namespace

void AddChatHandler(KProtocolProcess& table) { table.On(S2C_EXTEND_CHAT, s2cExtendChat); }
