// The layout of a region's files. All numbers are little-endian.
#pragma once

#include <cstdint>

#include "scene/paint_records.h"

// Far beyond any map, and still safe to calculate with.
inline constexpr int kMaxMapCoordinate = 1 << 28;

// The entries of a region container, in the order of its table.
enum class RegionEntry { Obstacles, Traps, Npcs, Objects, Ground, Buildings };
inline constexpr int kRegionEntryCount = 6;

// An obstacle cell holds its kind in bits 0 to 3 and its shape in bits 4 to 7. A triangle is named for its right angle.
enum class ObstacleShape { Whole = 1, UpperLeft = 2, UpperRight = 3, LowerLeft = 4, LowerRight = 5 };

constexpr int32_t MakeObstacle(int kind, ObstacleShape shape) { return kind | static_cast<int>(shape) << 4; }

// Flags of a building.
inline constexpr uint32_t kBuildingLine = 0x100;       // alone: things beside it are ordered by its base line
inline constexpr uint32_t kBuildingFootprint = 0x300;  // either bit: it stands on a line, not on a point

#pragma pack(push, 1)

struct RegionEntryPlace {
    uint32_t offset;  // from the end of the table
    uint32_t length;
};

struct TrapHead {
    int32_t count;
    uint8_t unused[8];
};
static_assert(sizeof(TrapHead) == 12);

struct TrapRun {
    uint8_t column, row, length, unused;
    uint32_t id;  // 0 clears the cells
};
static_assert(sizeof(TrapRun) == 8);

struct GroundHead {
    uint32_t tileCount, coverCount;
    uint32_t coverOffset;  // from the start of the layer
};
static_assert(sizeof(GroundHead) == 12);

// Followed by the name of its sprite file. A tile is 32 map units wide and 64 high.
struct GroundTileHead {
    uint16_t column, row, frame, nameLength;
};
static_assert(sizeof(GroundTileHead) == 8);

struct KSPRCoverGroundObj {
    int32_t x, y;  // map units
    char image[128];
    uint16_t width, height;  // pixels
    uint16_t frame;
    uint8_t owner;  // ignored
    uint8_t layer;
    int16_t order;
};
static_assert(sizeof(KSPRCoverGroundObj) == 146);

// Followed by the buildings (branches, lines, points, others; the above-head images last), then the lights.
struct BuildingsHead {
    uint32_t objectCount;
    uint16_t pointCount, lineCount, branchCount, aboveHeadCount, unused, lightCount;
};
static_assert(sizeof(BuildingsHead) == 16);

struct FilePoint {
    int32_t x, y, z;
};

struct BuildingRecord {
    uint32_t flags;
    FilePoint cornerA, cornerB, cornerC, cornerD;  // top left, top right, bottom right, bottom left
    int16_t width, height;                         // pixels
    char image[128];
    uint32_t animationStart;
    uint16_t frame, frameCount, interval, unused;
    FilePoint baseStart, baseEnd;
    float slope, intercept;
};
static_assert(sizeof(BuildingRecord) == 228);

// The scene has no lights; these only count towards the length of the entry.
struct KBuildInLightInfo {
    uint8_t unused[28];
};

#pragma pack(pop)
