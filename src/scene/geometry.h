// Map units, cells, regions and the 64 directions.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kCellSize = 32;  // map units, both ways
inline constexpr int kRegionCellsX = 16;
inline constexpr int kRegionCellsY = 32;
inline constexpr int kRegionWidth = kRegionCellsX * kCellSize;   // map units
inline constexpr int kRegionHeight = kRegionCellsY * kCellSize;  // map units
inline constexpr int kRegionCells = kRegionCellsX * kRegionCellsY;

// A cell's number in its region: the tables that a region keeps by cell list the cells column after column.
constexpr int CellIndex(int cellX, int cellY) { return cellX * kRegionCellsY + cellY; }

// Offsets inside a cell, and the direction tables, are fixed-point numbers in 1/1024 map units.
inline constexpr int kOffsetShift = 10;
inline constexpr int kOffsetScale = 1 << kOffsetShift;
inline constexpr int kCellOffsetSpan = kCellSize * kOffsetScale;

inline constexpr int kStepsPerSecond = 18;

// A point in map units or, where a function says so, in view units.
struct MapPoint {
    int x = 0;
    int y = 0;

    bool operator==(const MapPoint&) const = default;
};

struct MapPointF {
    float x = 0;
    float y = 0;
};

inline constexpr int kNoRegion = -1;  // as a slot and as a region id

// A place told by the slot of a loaded region, a cell of it and an offset inside the cell.
struct RegionPosition {
    int region = kNoRegion;
    int cellX = 0;
    int cellY = 0;
    int offX = 0;  // 1/1024 map units
    int offY = 0;

    bool operator==(const RegionPosition&) const = default;
};

// A region id holds the region's x in its low 16 bits and its y in the high ones.
constexpr int MakeRegionId(int regionX, int regionY) {
    return static_cast<int>((static_cast<uint32_t>(regionX) & 0xFFFF) | static_cast<uint32_t>(regionY) << 16);
}
constexpr int RegionIdX(int regionId) { return regionId & 0xFFFF; }
constexpr int RegionIdY(int regionId) { return static_cast<int>(static_cast<uint32_t>(regionId) >> 16); }
constexpr int RegionIdAt(int x, int y) { return MakeRegionId(x / kRegionWidth, y / kRegionHeight); }

// The eight neighbours of a region or a cell, in the same turn as the 64 directions.
enum Neighbour { DIR_DOWN, DIR_LEFTDOWN, DIR_LEFT, DIR_LEFTUP, DIR_UP, DIR_RIGHTUP, DIR_RIGHT, DIR_RIGHTDOWN };
inline constexpr int kNeighbourCount = 8;
inline constexpr std::array<MapPoint, kNeighbourCount> kNeighbourOffsets = {
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

// Direction 0 points to growing y, 16 to falling x, 32 to falling y and 48 to growing x.
inline constexpr int kDirectionCount = 64;
inline constexpr int kQuarterTurn = kDirectionCount / 4;
inline constexpr int kNoDirection = -1;

// One map unit in direction d moves x by g_nCos[d] / 1024 and y by g_nSin[d] / 1024.
// clang-format off
inline constexpr std::array<int, kDirectionCount> g_nSin = {
    1024, 1019, 1004, 979, 946, 903, 851, 791, 724, 649, 568, 482, 391, 297, 199, 100,
    0, -100, -199, -297, -391, -482, -568, -649, -724, -791, -851, -903, -946, -979, -1004, -1019,
    -1024, -1019, -1004, -979, -946, -903, -851, -791, -724, -649, -568, -482, -391, -297, -199, -100,
    0, 100, 199, 297, 391, 482, 568, 649, 724, 791, 851, 903, 946, 979, 1004, 1019,
};
inline constexpr std::array<int, kDirectionCount> g_nCos = {
    0, -100, -199, -297, -391, -482, -568, -649, -724, -791, -851, -903, -946, -979, -1004, -1019,
    -1024, -1019, -1004, -979, -946, -903, -851, -791, -724, -649, -568, -482, -391, -297, -199, -100,
    0, 100, 199, 297, 391, 482, 568, 649, 724, 791, 851, 903, 946, 979, 1004, 1019,
    1024, 1019, 1004, 979, 946, 903, 851, 791, 724, 649, 568, 482, 391, 297, 199, 100,
};
// clang-format on

// Brings any number into 0..63.
constexpr int WrapDirection(int direction) { return direction & (kDirectionCount - 1); }

// The nearest of the eight directions, numbered as Neighbour.
constexpr int ToEightDirections(int direction) { return ((direction + 4) >> 3) & 7; }

// The direction of a vector; kNoDirection for the zero vector.
int DirectionOf(int64_t dx, int64_t dy);
int DirectionTo(MapPoint from, MapPoint to);

// Both scaled by 1024. The vector from a point to itself is zero.
constexpr MapPoint UnitVector(int direction) {
    return {g_nCos[WrapDirection(direction)], g_nSin[WrapDirection(direction)]};
}
MapPoint UnitVector(MapPoint from, MapPoint to);

constexpr MapPoint PointAlong(MapPoint from, int direction, int distance) {
    const int d = WrapDirection(direction);
    return {static_cast<int>(from.x + (int64_t{distance} * g_nCos[d] >> kOffsetShift)),
            static_cast<int>(from.y + (int64_t{distance} * g_nSin[d] >> kOffsetShift))};
}

// Truncated to an integer. Both stop at the largest int.
int Distance(MapPoint a, MapPoint b);
int DistanceSquared(MapPoint a, MapPoint b);
