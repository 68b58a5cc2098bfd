// The layout of the object table and of a region's object list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The table's words for each ObjectKind.
inline constexpr std::array<std::string_view, 12> kObjectKindNames = {
    "MapObj", "Body", "Box", "Item", "Money", "LoopSound", "RandSound", "Light", "Door", "Trap", "Prop", "Obstacle"};

// The columns that the client reads. Data id d is on row d + 1.
enum ObjectColumn {
    OBJ_COLUMN_NAME = 1,
    OBJ_COLUMN_KIND = 3,
    OBJ_COLUMN_IMAGE = 5,
    OBJ_COLUMN_LIFE_TIME = 7,
    OBJ_COLUMN_HEIGHT = 9,
    OBJ_COLUMN_ANIMATION = 22,  // frames, first frame, directions, first direction, interval, centre x, centre y
    OBJ_COLUMN_DROP_IMAGE = 44,
    OBJ_COLUMN_DROP_ANIMATION = 45,  // the same seven
    OBJ_COLUMN_HIDDEN = 52,
    OBJ_COLUMN_OBSTACLE = 53,
    OBJ_COLUMN_SHIMMER = 54,
};

inline constexpr std::string_view kRegionObjectFileName = "Obj_C.dat";

#pragma pack(push, 1)

struct RegionObjectsHead {
    uint32_t count;
    uint8_t unused[8];
};
static_assert(sizeof(RegionObjectsHead) == 12);

// Followed by a name, which the client has no use for.
struct RegionObjectRecord {
    int32_t dataId;
    int16_t state;
    uint8_t unused1[2];
    int32_t x, y;  // map units
    uint8_t unused2[4];
    uint8_t direction;
    uint8_t unused3;
    uint16_t nameLength;
};
static_assert(sizeof(RegionObjectRecord) == 24);

#pragma pack(pop)
