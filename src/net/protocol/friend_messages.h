// Friends and other relations. Byte 3 selects the sub-message; every name ends with a zero byte.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"

enum ExtendFriendKind : uint8_t {
    EXTFRIEND_INVITE = 0,
    EXTFRIEND_ANSWER = 1,
    EXTFRIEND_REQUEST_LIST = 3,
    EXTFRIEND_LIST = 4,
    EXTFRIEND_DELETE = 8,
    EXTFRIEND_RELATION = 9,
    EXTFRIEND_STATUS = 10,
    EXTFRIEND_GROUP = 12,
};

enum FriendRelation : uint8_t {
    FRIEND_RELATION_NONE = 0,
    FRIEND_RELATION_FRIEND = 1,
    FRIEND_RELATION_RELATIVE = 2,
    FRIEND_RELATION_SPOUSE = 3,
    FRIEND_RELATION_ENEMY = 4,
};

enum FriendAnswer : uint8_t { FRIEND_FAILED = 0, FRIEND_ACCEPTED = 1, FRIEND_REFUSED = 2 };

// What comes next in a FriendListMessage; any other byte ends the list.
enum FriendListMarker : uint8_t { FRIEND_LIST_END = 0, FRIEND_LIST_GROUP = 1, FRIEND_LIST_MEMBER = 2 };

#pragma pack(push, 1)

// Both directions. Followed by the other player's name.
struct FriendNameRecord {
    uint8_t protocol = S2C_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind;    // EXTFRIEND_INVITE, EXTFRIEND_ANSWER or EXTFRIEND_DELETE
    uint32_t value;  // 0, a FriendAnswer or a FriendRelation, in that order
    uint8_t nameLength;
};
static_assert(sizeof(FriendNameRecord) == 9);

// Server to client.

// Followed by markers, a group's first. After FRIEND_LIST_GROUP comes a text: the group's name, a line feed and a
// remark. After FRIEND_LIST_MEMBER come a status byte, a name and an int32.
struct FriendListMessage {
    uint8_t protocol = S2C_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind = EXTFRIEND_LIST;
    uint8_t unused;
};
static_assert(sizeof(FriendListMessage) == 5);

// Followed by the name.
struct FriendRelationMessage {
    uint8_t protocol = S2C_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind = EXTFRIEND_RELATION;
    FriendRelation relation;
    int32_t value;
    uint8_t nameLength;
};
static_assert(sizeof(FriendRelationMessage) == 10);

// Followed by names, up to an empty one.
struct FriendStatusMessage {
    uint8_t protocol = S2C_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind = EXTFRIEND_STATUS;
    uint8_t status;
};
static_assert(sizeof(FriendStatusMessage) == 5);

// Followed by a group's text, as in the list, and then by names up to an empty one.
struct FriendGroupMessage {
    uint8_t protocol = S2C_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind = EXTFRIEND_GROUP;
};
static_assert(sizeof(FriendGroupMessage) == 4);

// Client to server.

struct RequestFriendListPacket {
    uint8_t protocol = C2S_EXTEND_FRIEND;
    uint16_t length;
    uint8_t kind = EXTFRIEND_REQUEST_LIST;
    uint8_t packageId = 0xFF;
    uint8_t withStatus = 1;
};
static_assert(sizeof(RequestFriendListPacket) == 6);

#pragma pack(pop)
