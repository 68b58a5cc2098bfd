/*
 * Turns chat text into outgoing packets. Typed UTF-8 is first cut at character and short code
 * boundaries, then converted to the game's code page. Channel and private packets share one
 * helper, which fills the item field and the length byte.
 */
#include "game/chat/chat_packets.h"

#include "base/byte_writer.h"
#include "net/protocol/chat_messages.h"
#include "ui/social/emoji.h"

namespace {

constexpr bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

template <class Record>
Packet WithLine(Record record, std::string_view itemData, std::string_view text) {
    // Cutting before the cast keeps the length byte true: 300 bytes leave as 255, where a bare
    // cast would give 44.
    text = text.substr(0, kMaxChatTextLength);
    SetFieldText(record.itemData, itemData);
    record.textLength = static_cast<uint8_t>(text.size());
    return MakePacket(record, text);
}

}  // namespace

// With limit 4 and a three-byte character at bytes 2 to 4, the limit steps back to 2.
DisplayView CutTypedText(DisplayView typed, size_t limit) {
    const std::string_view text = typed.view();
    while (limit > 0 && limit < text.size() && IsContinuationByte(text[limit])) --limit;
    return DisplayView(Emoji::CutAtShortCode(text, limit));
}

GameText ToChatText(DisplayView text, size_t limit) {
    const GameText converted = utf2tcvn(Emoji::replaceEmojToShortCode(text));
    return GameText(Emoji::CutAtShortCode(converted, limit));
}

Packet MakeChannelChatPacket(uint32_t channelId, uint8_t cost, std::string_view itemData, const GameText& text) {
    return WithLine(ChannelChatPacket{.channelId = channelId, .cost = cost}, itemData, text);
}

Packet MakePrivateChatPacket(const GameText& receiver, std::string_view itemData, const GameText& text) {
    PrivateChatRecord record{};
    SetFieldText(record.name, receiver);
    return WithLine(record, itemData, text);
}
