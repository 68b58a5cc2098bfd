// The two sample maps and the places on them that the sandbox and the tests need. Every spot can be stood on and
// reached from its map's spawn point, unless its comment says otherwise.
#pragma once

#include <string_view>

#include "scene/geometry.h"

namespace sample {

struct MapInfo {
    int id;
    std::string_view folder;       // under "\maps"
    std::string_view name;         // UTF-8
    int left, top, right, bottom;  // regions, all included

    // The map point that lies this many screen pixels from the map's top-left corner.
    constexpr MapPoint At(int x, int y) const { return {left * kRegionWidth + x, top * kRegionHeight + y * 2}; }
};

inline constexpr MapInfo kTownMap{1, "willowford", "Bến Liễu", 19, 30, 29, 36};
// The wild lies south-east of the town, as the world map's spots have it.
inline constexpr MapInfo kWildMap{56, "cloudmoor", "Đồng Mây", 40, 60, 51, 71};
inline constexpr MapInfo kMaps[] = {kTownMap, kWildMap};

// A straight wall, from its left end to its right.
struct WallLine {
    MapPoint start, end;
};

namespace town {

// Nothing blocks the way within 200 map units of the spawn point.
inline constexpr MapPoint kSpawn = kTownMap.At(2560, 1640);
inline constexpr MapPoint kFountain = kTownMap.At(2560, 1470);  // blocked; an animated building

// All on the square, in view of the spawn point.
inline constexpr MapPoint kElderSpot = kTownMap.At(2412, 1500);
inline constexpr MapPoint kHealerSpot = kTownMap.At(2712, 1500);
inline constexpr MapPoint kMerchantSpot = kTownMap.At(2212, 1590);
inline constexpr MapPoint kSmithSpot = kTownMap.At(2912, 1590);
inline constexpr MapPoint kStorekeeperSpot = kTownMap.At(2312, 1760);
inline constexpr MapPoint kGuardSpot = kTownMap.At(2812, 1760);
// Where one stands to talk to a townsperson at `spot`, whose figure faces down the screen: two cells in front and
// three aside, so that the two figures stand apart and nobody else stands nearer. The side is the one towards the
// middle of the square, unless the fountain stands there, as it does between the elder and the healer: then it is the
// outer one.
constexpr MapPoint InFrontOf(MapPoint spot) {
    constexpr int kLevelWithTheFountain = 4 * kCellSize;  // map units down or up
    const bool west = spot.x < kFountain.x;
    const bool byTheFountain =
        spot.y - kFountain.y < kLevelWithTheFountain && kFountain.y - spot.y < kLevelWithTheFountain;
    const int side = west == byTheFountain ? -1 : 1;
    return {spot.x + side * 3 * kCellSize, spot.y + 2 * kCellSize};
}

inline constexpr MapPoint kHenSpot = kTownMap.At(2200, 1715);
inline constexpr MapPoint kPlayerSpots[] = {kTownMap.At(2442, 1700), kTownMap.At(2682, 1700), kTownMap.At(2492, 1800),
                                            kTownMap.At(2632, 1830)};
inline constexpr MapPoint kChestSpot = kTownMap.At(2232, 1800);

// The gate to the wild, at the end of the east road, and where travellers from there arrive.
inline constexpr MapPoint kGate = kTownMap.At(3712, 1620);
inline constexpr MapPoint kArrival = kTownMap.At(3532, 1620);
// The east road leads through the gate to the edge of the land, where it ends.
inline constexpr MapPoint kEastRoadEnd = kTownMap.At(3760, 1620);

inline constexpr MapPoint kPond = kTownMap.At(1812, 2040);    // blocked
inline constexpr MapPoint kPocket = kTownMap.At(1762, 1000);  // free, but fenced in on every side

// A wall runs across the whole town; the south road passes through its only gap.
inline constexpr MapPoint kWallGap = kTownMap.At(2560, 2300);
inline constexpr MapPoint kBeyondWall = kTownMap.At(2912, 2450);

// The old walls east of the square: one on its own, and two that cross.
inline constexpr WallLine kSlantedWall{kTownMap.At(2912, 1940), kTownMap.At(3232, 2100)};
inline constexpr WallLine kCrossingWalls[] = {{kTownMap.At(3172, 860), kTownMap.At(3572, 1060)},
                                              {kTownMap.At(3212, 1040), kTownMap.At(3532, 880)}};

// A tree whose crown covers whoever stands here.
inline constexpr MapPoint kUnderCrown = kTownMap.At(1990, 1810);

}  // namespace town

namespace wild {

// The gate to the town, and where travellers from there arrive.
inline constexpr MapPoint kGate = kWildMap.At(900, 3072);
inline constexpr MapPoint kSpawn = kWildMap.At(1100, 3072);

// The road runs straight and free from the edge of the land, behind the gate, to its end.
inline constexpr MapPoint kRoadStart = kWildMap.At(860, 3072);
inline constexpr MapPoint kRoadEnd = kWildMap.At(5200, 3072);

// Clearings for monsters, nearest first. Nothing blocks the way within kClearingRadius of each.
inline constexpr int kClearingRadius = 360;  // map units
inline constexpr MapPoint kWolfClearing = kWildMap.At(1600, 3072);
inline constexpr MapPoint kBoarClearing = kWildMap.At(2400, 2500);
inline constexpr MapPoint kBanditClearing = kWildMap.At(3300, 3800);
inline constexpr MapPoint kWispClearing = kWildMap.At(4300, 2200);
inline constexpr MapPoint kBossClearing = kWildMap.At(4600, 4800);

inline constexpr MapPoint kLake = kWildMap.At(2000, 4300);  // blocked
// At the northern cliff, where the sky shows behind the ground.
inline constexpr MapPoint kLookout = kWildMap.At(3072, 900);
// The region that holds this point is stored as four separate files; the whole-map grid sees no obstacles in it.
inline constexpr MapPoint kSeparateFilesSpot = kWildMap.At(3300, 2800);

}  // namespace wild

}  // namespace sample
