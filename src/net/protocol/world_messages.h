// Logging in to a game server, entering a map, keeping the link alive and the numbered notices.
#pragma once

#include <array>
#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shown_messages.h"

// The ticket with which a game server admits the player, issued by the account server or by the previous game server.
using LoginKey = std::array<uint8_t, 16>;

// What S2C_NOTIFY_CLIENT announces.
enum class ServerNotice : uint8_t {
    kQuitGame = 0,
    kBagExpansion = 1,
    kStoreExpansion = 2,
    kLockState = 3,
    kOpenEnchase = 8,
    kEnchaseMode = 9,
    kOpenTreasureChest = 10,
    kAddWeightMax = 11,
    kOpenMouseGet = 12,
    kGroupValue = 14,
    kCaptcha = 15,
    kRollCall = 16,
    kFirstExtPoint = 100,  // this and every later kind sets the extra point numbered kind - 100
};

// What C2S_NOTIFY announces.
enum ClientNotice : uint8_t {
    NOTIFY_ENCHASE = 0,
    NOTIFY_SUPER_SHOP_OPEN = 3,
    NOTIFY_EXCHANGE_COIN = 4,
    NOTIFY_BAG_TOUCH = 7,
    NOTIFY_ENCHASE_WINDOW = 8,
    NOTIFY_MANDATE = 9,
    NOTIFY_CHEST_DONE = 10,
    NOTIFY_SET_TITLE = 11,
    NOTIFY_ITEM = 12,
    NOTIFY_PET_FEED = 13,
    NOTIFY_PET_SUMMON = 14,
    NOTIFY_PET_UNSUMMON = 15,
    NOTIFY_PET_CHAT = 16,
    NOTIFY_PET_LINH_LONG = 17,
    NOTIFY_PET_GUARD = 18,
    NOTIFY_19 = 19,
    NOTIFY_CAPTCHA = 23,
    NOTIFY_ROLL_CALL = 24,
    NOTIFY_TASK_INDEX = 28,
    NOTIFY_TASK_INFO = 29,
    NOTIFY_TASK_TRACK = 30,
};

#pragma pack(push, 1)

// Server to client.

struct SwitchGameServerMessage {
    uint8_t protocol = S2C_SWITCH_GAME_SERVER;
    LoginKey key;
    std::array<uint8_t, 4> address;  // IPv4, most significant part first
    uint16_t port;
};
static_assert(sizeof(SwitchGameServerMessage) == 23);

struct SyncWorldMessage {
    uint8_t protocol = S2C_SYNC_WORLD;
    int32_t worldId;
    int32_t regionId;  // x in the low half, y in the high half
    uint8_t unused;
    int32_t frame;
    int32_t mapId;
    char mapName[80];
};
static_assert(sizeof(SyncWorldMessage) == 98);

struct SyncEndMessage {
    uint8_t protocol = S2C_SYNC_END;
};
static_assert(sizeof(SyncEndMessage) == 1);

struct PingMessage {
    uint8_t protocol = S2C_PING;
    int32_t serverValue;
};
static_assert(sizeof(PingMessage) == 5);

struct PingReplyMessage {
    uint8_t protocol = S2C_SERVER_REPLY_CLIENT_PING;
    uint32_t clientTime;  // as in the PingPacket that it answers
};
static_assert(sizeof(PingReplyMessage) == 5);

struct NotifyClientMessage {
    uint8_t protocol = S2C_NOTIFY_CLIENT;
    ServerNotice kind;
    int32_t value;
};
static_assert(sizeof(NotifyClientMessage) == 6);

// Followed by an int32 or by a text without a terminator, as the number requires.
struct ShowMsgMessage {
    uint8_t protocol = S2C_SHOW_MSG;
    uint16_t length;
    ShownMessage number;
};
static_assert(sizeof(ShowMsgMessage) == 5);

// Client to server.

struct GameLoginPacket {
    uint8_t protocol = ACC_GAME_LOGIN;
    LoginKey key;
    uint8_t zeros[48];
};
static_assert(sizeof(GameLoginPacket) == 65);

struct SyncEndPacket {
    uint8_t protocol = C2S_SYNC_END;
};
static_assert(sizeof(SyncEndPacket) == 1);

struct PingPacket {
    uint8_t protocol = C2S_PING;
    int32_t serverValue;
    uint32_t clientTime;  // time of day in milliseconds, low 32 bits
};
static_assert(sizeof(PingPacket) == 9);

struct NotifyPacket {
    uint8_t protocol = C2S_NOTIFY;
    uint8_t id;  // ClientNotice
    int32_t value;
};
static_assert(sizeof(NotifyPacket) == 6);

#pragma pack(pop)
