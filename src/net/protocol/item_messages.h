// The player's items and money, the equipment of others, shops and the store box.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

// The numbers travel in SyncItemMessage::action, so they must not be renumbered. The fixed int8_t
// type can also hold a byte outside 0 to 5, so code that switches on it has to expect values
// without a name.
enum class ItemSyncAction : int8_t {
    kUpdate = 0,
    kAdd = 1,
    kAddAsNew = 2,
    kAddAndAnnounce = 3,
    kUpdateAndAnnounce = 4,
    kUpdateAsNew = 5,
};

enum StoreMoneyDirection : uint8_t { STORE_MONEY_DEPOSIT = 0, STORE_MONEY_WITHDRAW = 1 };

#pragma pack(push, 1)

// Three bytes without padding. SyncItemMessage embeds one and ItemMoveRecord two, so a field added
// here moves every field behind it in those records.
struct ItemCell {
    uint8_t place;  // the item list's position kind
    uint8_t x, y;
};
static_assert(sizeof(ItemCell) == 3);

// Seven int32 values make 28 bytes. SyncItemMessage carries five of these records, 140 of its 242
// bytes, whether or not an item uses them.
struct InlayRecord {
    int32_t values[2];
    int32_t attribType;
    int32_t attribValues[3];
    int32_t atMaximum;
};
static_assert(sizeof(InlayRecord) == 28);

// Server to client.

struct SyncItemMessage {
    uint8_t protocol = S2C_SYNC_ITEM;
    ItemSyncAction action;
    uint32_t itemId;
    uint8_t nature;
    uint8_t genre;
    int32_t detail, particular;
    uint8_t level;
    ItemCell cell;
    int32_t luck;
    int32_t magicLevels[5];
    uint16_t version;
    int32_t durability;  // -1 for indestructible
    uint32_t seed;
    int32_t stackCount;
    int32_t serverValue;
    int16_t timeLimitKind;
    uint8_t unused1[2];
    int32_t expiry;                   // seconds since the epoch
    int32_t noSale, noTrade, noDrop;  // set when above 0
    int32_t scriptParam;
    int32_t serverByte;
    int32_t enhanceLevel, enhanceKind;
    InlayRecord inlays[5];
    uint8_t unused2[4];
};
// The same 242 stands in kSizes in message_sizes.cpp, by which MessageWalk cuts the frame. Change
// a field and both numbers must follow, or the walk takes the wrong bytes for the start of the
// next message.
static_assert(sizeof(SyncItemMessage) == 242);

struct RemoveItemMessage {
    uint8_t protocol = S2C_REMOVE_ITEM;
    uint32_t itemId;
};
static_assert(sizeof(RemoveItemMessage) == 5);

struct SyncMoneyMessage {
    uint8_t protocol = S2C_SYNC_MONEY;
    int32_t bagMoney, storeMoney, tradeMoney;
};
static_assert(sizeof(SyncMoneyMessage) == 13);

// One layout serves both directions: the server's two move messages and the client's
// MoveItemPacket differ only in the number that fills the first byte.
template <uint8_t kProtocol>
struct ItemMoveRecord {
    uint8_t protocol = kProtocol;
    ItemCell from, to;
};
using MoveItemMessage = ItemMoveRecord<S2C_MOVE_ITEM>;
using ItemAutoMoveMessage = ItemMoveRecord<S2C_ITEM_AUTO_MOVE>;
// Checking one alias covers the others, since kProtocol changes a default value and not the
// layout: 1 + 3 + 3 bytes.
static_assert(sizeof(MoveItemMessage) == 7);

struct NextTimeUseMessage {
    uint8_t protocol = S2C_SET_NEXT_TIME_USE;
    uint8_t timer;
};
static_assert(sizeof(NextTimeUseMessage) == 2);

struct ItemDurabilityMessage {
    uint8_t protocol = S2C_ITEM_CHANGE_DURABILITY;
    uint32_t itemId;
    int32_t change;
};
static_assert(sizeof(ItemDurabilityMessage) == 9);

// Close to SyncItemMessage but not a prefix of it: there is no action or cell, and durability
// comes before version here. Copy between the two field by field, never as a block.
struct ViewItemMessage {
    uint8_t protocol = S2C_VIEW_ITEM;
    uint8_t place;  // equipment place, 0 to 15
    uint32_t itemId;
    uint8_t nature;
    uint8_t genre;
    int32_t detail, particular;
    uint8_t level;
    int32_t luck;
    int32_t magicLevels[5];
    int32_t durability;
    uint16_t version;
    uint32_t seed;
    int32_t enhanceLevel, enhanceKind;
};
static_assert(sizeof(ViewItemMessage) == 59);

// The parade has to stay at 116 bytes, because the record is the protocol number plus that struct
// as it lies in memory. A change to KUiPlayerParade for the interface's sake would change the
// message too.
struct ViewDataMessage {
    uint8_t protocol = S2C_VIEW_DATA;
    KUiPlayerParade parade;
};
static_assert(sizeof(ViewDataMessage) == 117);

template <uint8_t kProtocol>
struct OpenShopRecord {
    uint8_t protocol = kProtocol;
    BuySellInfo info;
};
using OpenShopMessage = OpenShopRecord<S2C_OPEN_SHOP>;
using OpenSuperShopMessage = OpenShopRecord<S2C_OPEN_SUPER_SHOP>;
static_assert(sizeof(OpenShopMessage) == 25);

// The four bytes carry nothing for the client but still travel, and the walk must step over all 5.
struct OpenOtherBoxMessage {
    uint8_t protocol = S2C_OPEN_OTHER_BOX;
    uint8_t unused[4];
};
static_assert(sizeof(OpenOtherBoxMessage) == 5);

// Client to server.

using MoveItemPacket = ItemMoveRecord<C2S_MOVE_ITEM>;

// Both places come before x and y, so the fields cannot be replaced by an ItemCell without
// changing the order of the bytes.
struct UseItemPacket {
    uint8_t protocol = C2S_USE_ITEM;
    uint32_t itemId;
    uint8_t place, targetPlace;
    uint8_t x, y;
};
static_assert(sizeof(UseItemPacket) == 9);

// No length field here, so MakePacket sends these packets as the bare 5 bytes.
template <uint8_t kProtocol>
struct ItemIdRecord {
    uint8_t protocol = kProtocol;
    uint32_t itemId;
};
using ThrowAwayItemPacket = ItemIdRecord<C2S_THROW_AWAY_ITEM>;
using SellPacket = ItemIdRecord<C2S_SELL>;
using RepairPacket = ItemIdRecord<C2S_REPAIR>;
static_assert(sizeof(SellPacket) == 5);

struct BuyPacket {
    uint8_t protocol = C2S_BUY;
    int32_t shop, goods, count;
};
static_assert(sizeof(BuyPacket) == 13);

struct StoreMoneyPacket {
    uint8_t protocol = C2S_STORE_MONEY;
    uint8_t direction;  // StoreMoneyDirection
    int32_t amount;
};
static_assert(sizeof(StoreMoneyPacket) == 6);

struct SeparatePacket {
    uint8_t protocol = C2S_SEPARATE;
    uint32_t itemId;
    int32_t count;  // of pieces split off
};
static_assert(sizeof(SeparatePacket) == 9);

struct BindPacket {
    uint8_t protocol = C2S_BIND;
    uint32_t itemId;
    int32_t mode;
};
static_assert(sizeof(BindPacket) == 9);

// The name field has a fixed 32 bytes, so the packet is 33 bytes long however short the name is.
struct ViewEquipPacket {
    uint8_t protocol = C2S_APPLY_VIEW_EQUIP;
    char name[kNameFieldSize];
};
static_assert(sizeof(ViewEquipPacket) == 33);

#pragma pack(pop)
