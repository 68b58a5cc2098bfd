// Where an item can be: position kinds, rooms and equipment places.
#pragma once

#include <array>

enum ItemPosKind : int {
    POS_NONE = 0,
    POS_HAND = 1,
    POS_EQUIP = 2,
    POS_BAG = 3,
    POS_REPOSITORY = 4,
    POS_TRADE = 5,
    POS_TRADE_PARTNER = 6,
    POS_IMMEDIATE = 7,
    POS_ENCHASE = 8,
    POS_RUNE = 9,
};

// What the client puts in place of a position kind when it asks for a move inside one room.
inline constexpr int kMoveInBag = 11;
inline constexpr int kMoveInRepository = 12;
// What the server puts in place of a position kind when it swaps two cells of the bag.
inline constexpr int kSwapInBag = 1;

enum ItemRoom : int {
    ROOM_BAG = 0,
    ROOM_REPOSITORY = 1,
    ROOM_TRADE = 2,
    ROOM_TRADE_PARTNER = 3,
    ROOM_IMMEDIATE = 4,
    ROOM_COUNT = 5,
};

struct RoomSize {
    int columns, rows;
};
inline constexpr std::array<RoomSize, ROOM_COUNT> kRoomSizes = {{{5, 14}, {6, 32}, {5, 3}, {5, 3}, {9, 1}}};
inline constexpr int kBaseBagRows = 7;           // usable without an expansion
inline constexpr int kRepositoryRowsPerBox = 8;  // one box is usable without an expansion
inline constexpr int kImmediateSlotCount = kRoomSizes[ROOM_IMMEDIATE].columns;
inline constexpr int kEnchaseSlotCount = 9;
inline constexpr int kRuneSlotCount = 6;

enum EquipPlace : int {
    PLACE_NONE = -1,
    PLACE_HELM = 0,
    PLACE_ARMOR,
    PLACE_BELT,
    PLACE_WEAPON,
    PLACE_BOOTS,
    PLACE_CUFF,
    PLACE_AMULET,
    PLACE_RING1,
    PLACE_RING2,
    PLACE_PENDANT,
    PLACE_HORSE,
    PLACE_INSTRUMENT,
    PLACE_JADE_PENDANT,
    PLACE_SIGNET,
    PLACE_HOODS,
    PLACE_COAT,
    PLACE_COUNT,
};

// The windows number the equipment places in an order of their own.
inline constexpr std::array<int, PLACE_COUNT> kWindowSlotOfPlace = {0, 4, 5,  1,  9,  3,  2,  6,
                                                                    7, 8, 10, 11, 12, 13, 14, 15};
inline constexpr std::array<int, PLACE_COUNT> kPlaceOfWindowSlot = [] {
    std::array<int, PLACE_COUNT> places{};
    for (int place = 0; place < PLACE_COUNT; ++place) places[kWindowSlotOfPlace[place]] = place;
    return places;
}();

struct ItemPos {
    int nPlace = POS_NONE;  // an ItemPosKind
    int nX = 0;             // column, equipment place or slot
    int nY = 0;

    bool operator==(const ItemPos&) const = default;
};

struct UseItemPos {
    int nPlace = POS_NONE;
    int nX = 0;
    int nY = 0;
    int nTargetPlace = POS_NONE;  // where the use should take the item, such as onto the body or into a trade
};
