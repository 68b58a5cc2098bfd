// Chat: channels, their lines and private lines. Byte 3 selects the sub-message.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

enum ExtendChatKind : uint8_t {
    EXTCHAT_QUERY_ID = 2,
    EXTCHAT_CHANNEL_ID = 3,
    EXTCHAT_SUBSCRIBE = 6,
    EXTCHAT_PRIVATE = 7,
    EXTCHAT_CHANNEL = 8,
    EXTCHAT_SEND_RESULT = 11,
};

// What became of the player's own line. A channel line failed only with kRefused; a private line succeeded only with
// kDelivered or kAutoReply.
enum class ChatSendResult : uint8_t { kDelivered = 0, kRefused = 1, kAutoReply = 2 };

// The field that describes the item which a line links; empty when it links none.
inline constexpr int kChatItemDataSize = 256;

inline constexpr int32_t kPrivateChannel = -1;

// Ids of arriving lines that no channel is opened for.
inline constexpr uint32_t kSystemChannelId = UINT32_MAX;  // the server's commands and announcements
inline constexpr uint32_t kLocalChannelId = UINT32_MAX - 1;
inline constexpr uint32_t kIgnoredChannelId = UINT32_MAX - 2;

#pragma pack(push, 1)

// Both directions. Followed by the text.
struct PrivateChatRecord {
    uint8_t protocol = S2C_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_PRIVATE;
    int32_t packageId = -1;
    char name[kNameFieldSize];  // the other player
    char itemData[kChatItemDataSize];
    uint8_t textLength;
};
static_assert(sizeof(PrivateChatRecord) == 297);

// Server to client.

struct ChannelIdMessage {
    uint8_t protocol = S2C_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_CHANNEL_ID;
    char key[kNameFieldSize];
    uint32_t channelId;
    uint8_t cost;
};
static_assert(sizeof(ChannelIdMessage) == 41);

// Followed by the text.
struct ChannelChatMessage {
    uint8_t protocol = S2C_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_CHANNEL;
    int32_t packageId = -1;
    char sender[kNameFieldSize];
    char itemData[kChatItemDataSize];
    uint32_t channelId;
    uint8_t textLength;
};
static_assert(sizeof(ChannelChatMessage) == 301);

// Followed by the receiver's name field for kPrivateChannel, then by a byte of length and the text.
struct ChatSendResultMessage {
    uint8_t protocol = S2C_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_SEND_RESULT;
    int32_t packageId = -1;
    ChatSendResult result;
    char itemData[kChatItemDataSize];
    int32_t channelId;
};
static_assert(sizeof(ChatSendResultMessage) == 269);

// Client to server.

struct QueryChannelIdPacket {
    uint8_t protocol = C2S_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_QUERY_ID;
    char key[kNameFieldSize];
};
static_assert(sizeof(QueryChannelIdPacket) == 36);

struct SubscribeChannelPacket {
    uint8_t protocol = C2S_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_SUBSCRIBE;
    uint32_t channelId;
    uint32_t subscribe;  // 0 leaves
};
static_assert(sizeof(SubscribeChannelPacket) == 12);

// Followed by the text.
struct ChannelChatPacket {
    uint8_t protocol = C2S_EXTEND_CHAT;
    uint16_t length;
    uint8_t kind = EXTCHAT_CHANNEL;
    int32_t packageId = -1;
    uint8_t filter = 1;
    uint32_t channelId;
    uint8_t cost;
    char itemData[kChatItemDataSize];
    uint8_t textLength;
    uint8_t zero;
};
static_assert(sizeof(ChannelChatPacket) == 272);

#pragma pack(pop)
