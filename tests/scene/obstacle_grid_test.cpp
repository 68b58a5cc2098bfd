/*
 * Checks which map cells count as walkable, first with FillObstacle on a small drawn grid, then
 * through the global g_MapObstacleMgr on the town, the wilds and bitmaps written on the spot.
 * Points are divided by kCellSize before a grid is asked, and a grid takes absolute cells, not
 * cells counted from its corner. A map has to be loaded before IsFree is called, because that
 * helper dereferences the grid it looks up.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "sample/map_ids.h"
#include "scene/map_obstacle_mgr.h"
#include "support/home.h"
#include "writers/pack_writer.h"

namespace {

using namespace sample;
using ObstacleGridTest = support::SampleTest;

// Nine cells wide, with its corner at cell (100, 200).
ObstacleMapEntry Grid(std::string_view cells) {
    ObstacleMapEntry grid{9, static_cast<int>(cells.size() / 9), 100, 200};
    for (const char cell : cells) grid.data.push_back(cell == '#' ? grid.kBlocked : grid.kFree);
    return grid;
}

bool IsFree(const MapInfo& map, MapPoint spot) {
    return g_MapObstacleMgr.GetMapObstacle(map.id)->IsFree(spot.x / kCellSize, spot.y / kCellSize);
}

TEST(FillObstacleTest, FollowsNarrowCorridorsAndBlocksPocketsAndTheBorder) {
    ObstacleMapEntry grid = Grid(
        "........."
        ".#.#.#..."
        ".#.##...."
        ".#.#.###."
        ".#...#.#."
        ".........");
    const ObstacleMapEntry before = grid;
    // The columns run from 100 to 108, so 109 is one past the right edge. A start outside the grid
    // returns false and must leave the cells as they were.
    EXPECT_FALSE(FillObstacle(grid, 0, 0));
    EXPECT_FALSE(FillObstacle(grid, 109, 201));
    EXPECT_EQ(grid.data, before.data);

    // Column 1 of row 1 is a wall and column 2 is open. From there the fill goes down to row 4,
    // right to column 4 and up one cell. Cells it does not reach end up blocked, and so does the
    // border cell right above the start.
    EXPECT_TRUE(FillObstacle(grid, 101, 201));  // blocked, so it starts one column further
    EXPECT_EQ(grid.data, Grid("#########"
                              "##.######"
                              "##.######"
                              "##.#.####"
                              "##...####"
                              "#########")
                             .data);
}

TEST_F(ObstacleGridTest, TheTownIsFilledOnceThePlayersCellIsKnown) {
    ASSERT_TRUE(g_MapObstacleMgr.LoadMapObstacle(kTownMap.id, 0, 0));
    EXPECT_EQ(g_MapObstacleMgr.GetBounds().left, kTownMap.left * 16);
    EXPECT_TRUE(IsFree(kTownMap, town::kPocket));

    // Until this call the pocket still counts as free; the fill needs a cell from which the player
    // can walk.
    g_MapObstacleMgr.FillPending(kTownMap.id, town::kSpawn.x / kCellSize, town::kSpawn.y / kCellSize);
    using namespace town;
    for (const MapPoint spot : {kPocket, kPond, kFountain}) EXPECT_FALSE(IsFree(kTownMap, spot)) << spot.x;
    for (const MapPoint spot :
         {kElderSpot, kHealerSpot, kMerchantSpot, kSmithSpot, kStorekeeperSpot, kGuardSpot, kHenSpot, kChestSpot, kGate,
          kArrival, kWallGap, kBeyondWall, kUnderCrown, InFrontOf(kElderSpot), InFrontOf(kHealerSpot),
          InFrontOf(kMerchantSpot), InFrontOf(kSmithSpot), InFrontOf(kStorekeeperSpot), InFrontOf(kGuardSpot)}) {
        EXPECT_TRUE(IsFree(kTownMap, spot)) << spot.x << "," << spot.y;
    }
    // The east road, as far as it is drawn.
    for (MapPoint spot = kArrival; spot.x <= kEastRoadEnd.x; spot.x += kCellSize)
        EXPECT_TRUE(IsFree(kTownMap, spot)) << spot.x;
}

TEST_F(ObstacleGridTest, TheWildsRoadAndClearingsAreOpen) {
    using namespace wild;
    ASSERT_TRUE(g_MapObstacleMgr.LoadMapObstacle(kWildMap.id, kSpawn.x / kCellSize, kSpawn.y / kCellSize));
    EXPECT_FALSE(IsFree(kWildMap, kLake));
    EXPECT_TRUE(IsFree(kWildMap, kLookout));
    // The road, from end to end.
    for (MapPoint spot = kRoadStart; spot.x <= kRoadEnd.x; spot.x += kCellSize)
        EXPECT_TRUE(IsFree(kWildMap, spot)) << spot.x;
    for (const MapPoint middle : {kWolfClearing, kBoarClearing, kBanditClearing, kWispClearing, kBossClearing}) {
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            EXPECT_TRUE(IsFree(kWildMap, PointAlong(middle, direction, kClearingRadius)))
                << middle.x << " " << direction;
        }
    }
}

TEST_F(ObstacleGridTest, ACachedBitmapIsTakenAsItIsUnlessItIsShort) {
    ByteWriter file;
    // A 16-byte file header and a 40-byte info header come first, then two palette entries of four
    // bytes, then two rows of three pixels without padding.
    file.WriteText("BM").WriteZeros(54).WriteBytes(Bytes{9, 9, 0, 9, 0, 0, 200, 0}).WriteBytes(Bytes{0, 1, 0, 1, 7, 0});
    file.WriteAt(8, std::array<uint16_t, 2>{2, 3});
    file.WriteAt(16 + 4, std::array<int32_t, 2>{3, 2});
    file.WriteAt<uint16_t>(16 + 14, 8);
    file.WriteAt<uint32_t>(16 + 32, 2);
    home.MountPack(devkit::PackWriter().Add("\\settings\\MapList.ini", "[List]\n98=a\n99=b\n100=c\n").Finish());
    home.Write("UserData/MapCache/98.bmp", file.View().first(file.Size() - 1));
    home.Write("UserData/MapCache/99.bmp", file.View());
    home.Write("Spr/mapcache/c.bmp", file.View());

    // Map 99 is found by its number, map 100 by the name "c" that the list gives it.
    for (const int mapId : {99, 100}) {
        ASSERT_TRUE(g_MapObstacleMgr.LoadMapObstacle(mapId, 32, 96));
        const ObstacleMapEntry& grid = *g_MapObstacleMgr.GetMapObstacle(mapId);
        EXPECT_EQ(std::tuple(grid.left, grid.top, grid.width), std::tuple(32, 96, 3));
        // A pixel becomes the third byte of its palette entry, so index 0 gives 0 and index 1
        // gives 200. Index 7 lies beyond the two entries and gives 255.
        EXPECT_EQ(grid.data, (Bytes{0, 200, 0, 200, 255, 0}));
    }
    EXPECT_FALSE(g_MapObstacleMgr.LoadMapObstacle(98, 32, 96));
    EXPECT_EQ(g_MapObstacleMgr.GetMapObstacle(98), nullptr);
}

}  // namespace
