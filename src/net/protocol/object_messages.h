// Objects on the ground: dropped items and money, and things that can be touched.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"

// Bits of ObjectAddMessage::flags.
enum ObjectFlagBit : uint8_t { kObjectStateBit = 1, kObjectDropBit = 2 };

#pragma pack(push, 1)

// Server to client.

// Followed by the name, without a terminator.
struct ObjectAddMessage {
    uint8_t protocol = S2C_SYNC_OBJECT_ADD;
    uint16_t length;
    uint8_t state;
    int32_t objectId;
    int32_t dataIndex;  // row of the object table
    int32_t x, y;       // map units
    int32_t amount;
    int32_t itemId;
    uint8_t direction;
    uint8_t itemWidth;
    uint16_t frame;
    uint8_t itemHeight;
    uint8_t quality;  // picks the colour of the name
    int32_t genre, detail;
    int32_t owner;
    uint8_t flags;  // ObjectFlagBit
};
static_assert(sizeof(ObjectAddMessage) == 47);

struct ObjectStateMessage {
    uint8_t protocol = S2C_SYNC_OBJECT_STATE;
    uint8_t state;
    int32_t objectId;
};
static_assert(sizeof(ObjectStateMessage) == 6);

struct ObjectDirMessage {
    uint8_t protocol = S2C_SYNC_OBJECT_DIR;
    uint8_t direction;
    int32_t objectId;
};
static_assert(sizeof(ObjectDirMessage) == 6);

struct ObjectRemoveMessage {
    uint8_t protocol = S2C_SYNC_OBJECT_REMOVE;
    int32_t objectId;
    uint8_t mode;
};
static_assert(sizeof(ObjectRemoveMessage) == 6);

// Client to server.

struct RequestObjectPacket {
    uint8_t protocol = C2S_REQUEST_OBJECT;
    int32_t objectId;
};
static_assert(sizeof(RequestObjectPacket) == 5);

struct ObjMouseClickPacket {
    uint8_t protocol = C2S_OBJ_MOUSE_CLICK;
    uint32_t regionId;
    int32_t objectId;
};
static_assert(sizeof(ObjMouseClickPacket) == 9);

struct PickUpObjPacket {
    uint8_t protocol = C2S_PICK_UP_OBJ;
    int32_t objectId;
    uint8_t place, x, y;  // where the item is to go; zeros for money
};
static_assert(sizeof(PickUpObjPacket) == 8);

#pragma pack(pop)
