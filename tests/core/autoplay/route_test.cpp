/*
 * Tests finding a way across the map at two levels. The path finder runs on small grids, random
 * ones checked against a simple flood fill and drawn ones with a known end. Then whole routes are
 * walked in the sample town: a tap starts the route, the simulation steps until the robot is idle,
 * and the player's place and the system messages tell how it ended. The route tests take free and
 * blocked cells from the map's own obstacle grid, so they work out their expected cells by the
 * same scan order that the route is held to.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "core/autoplay/a_star_path_finder.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "scene/map_obstacle_mgr.h"
#include "support/core_fixture.h"

namespace {

using testing::ElementsAre;

// Whether straight steps over free cells lead from the start to the target, or to a cell beside it.
bool FloodTouches(ObstacleMapEntry grid, MapPoint start, MapPoint target, int beside = 1) {
    // The grid is a copy, which lets the flood mark visited cells as blocked without harming the
    // caller's.
    for (std::vector<MapPoint> pending{start}; !pending.empty();) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // Has to come before the index is worked out below, since neighbours are added without a
        // look at the edges. It also ends the flood, as marked cells fail here. With beside at 0
        // it means that the target itself must be free.
        if (!grid.IsFree(x, y)) continue;
        if (std::abs(x - target.x) <= beside && std::abs(y - target.y) <= beside) return true;
        grid.data[(y - grid.top) * grid.width + x - grid.left] = ObstacleMapEntry::kBlocked;
        pending.insert(pending.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return false;
}

// The finder may step diagonally and the flood may not, yet both reach the same cells: a diagonal
// is legal just when both cells at its corner are free, and then two straight steps do the same.
TEST(AStarPathFinder, FindsALegalPathWheneverAFloodGetsThere) {
    // The fixed seed gives the same 200 grids on each run, so a round number in a failure can be
    // found again.
    std::mt19937 random(1);
    AStarPathFinder finder;
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        ObstacleMapEntry grid{.width = 24, .height = 16, .left = 100, .top = 50};
        // The first cell, 100/50, is the start and is kept free; of the others about 30 in a
        // hundred are blocked. The target may be blocked too, which is why ending beside it counts
        // as found.
        for (int i = 0; i < grid.width * grid.height; ++i) grid.data.push_back(i > 0 && random() % 100 < 30);
        const MapPoint start{100, 50};
        const MapPoint target{120, 62};

        const auto path = finder.FindPath(grid, start, target);
        ASSERT_EQ(!path.empty(), FloodTouches(grid, start, target)) << round;
        if (path.empty()) continue;
        ++found;
        EXPECT_EQ(path.front(), start);
        // Halving turns a distance of 0 or 1 into 0, so the path may end on the target or on a
        // neighbour.
        EXPECT_EQ(Distance(path.back(), target) / 2, 0);
        // Stopping beside the target is not good enough where the target can be entered.
        if (FloodTouches(grid, start, target, 0)) {
            EXPECT_EQ(path.back(), target) << round;
        }
        for (size_t i = 1; i < path.size(); ++i) {
            const MapPoint from = path[i - 1], to = path[i];
            EXPECT_EQ(Distance(from, to), 1);
            // From 0/0 to 1/1 both 1/0 and 0/1 must be free, or the player would cut through a
            // wall's corner. For a straight step the two corner cells are the step's own ends.
            EXPECT_TRUE(grid.IsFree(to.x, to.y) && grid.IsFree(from.x, to.y) && grid.IsFree(to.x, from.y));
        }
    }
    // Shows that the grids are a fair mix: if nearly all were open or nearly all closed, one side
    // of the comparison would hardly be tested.
    EXPECT_GT(found, 20);
    EXPECT_LT(found, 180);
}

// Grids drawn row by row: '#' blocked, 'S' the start, 'E' where the path must end, and the target there too unless a
// 'T' (free) or an 'X' (blocked) marks it.
TEST(AStarPathFinder, EntersAFreeTargetEvenWhenItIsFirstSeenAcrossACorner) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
    };
    // clang-format off
    const Case cases[] = {
        {"a free target beside the start", {"S#.",
                                            ".E.",
                                            "..."}},
        {"a free target further on", {"S..#.",
                                      "...#.",
                                      "..#E.",
                                      "....."}},
        {"a blocked target", {"S.#",
                              ".E#",
                              "##X"}},
        {"a free target that only a corner leads to", {"S.#",
                                                        ".E#",
                                                        "##T"}},
    };
    // clang-format on
    AStarPathFinder finder;
    for (const Case& c : cases) {
        ObstacleMapEntry grid{.width = static_cast<int>(c.rows[0].size()), .height = static_cast<int>(c.rows.size())};
        MapPoint start, end;
        std::optional<MapPoint> target;
        for (int y = 0; y < grid.height; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                // Cells are appended row by row, matching the index of y times width plus x by
                // which the grid is read.
                const char cell = c.rows[y][x];
                if (cell == 'S') start = {x, y};
                if (cell == 'E') end = {x, y};
                if (cell == 'T' || cell == 'X') target = MapPoint{x, y};
                grid.data.push_back(cell == '#' || cell == 'X' ? ObstacleMapEntry::kBlocked : ObstacleMapEntry::kFree);
            }
        }
        // Without a T or X the end is the target. In the last drawing T at 2/2 is free, but 2/1
        // and 1/2 are walls, so the path has to stop at 1/1.
        const auto path = finder.FindPath(grid, start, target.value_or(end));
        ASSERT_FALSE(path.empty()) << c.name;
        EXPECT_EQ(path.back(), end) << c.name;
    }
}

class Route : public support::CoreFixture {
protected:
    // The auto path takes its own coarser units, 16 across and 32 down, while the tests give map
    // positions.
    static void Start(MapPoint to) { LocalPlayer().StartAutoPath(to.x / 16, to.y / 32, AUTO_PATH_MAP); }

    // Steps until the robot is idle, for 3000 steps at most. The check afterwards fails both when
    // the limit ran out and when the player's own path mode was left set.
    void WalkToTheEnd() {
        for (int step = 0; step < 3000 && AutoRobotMgr::Singleton().GetMode() != enRobotMode::Idle; ++step) Step();
        EXPECT_EQ(LocalPlayer().m_nAutoPathMode, AUTO_PATH_NONE);
    }
};

// Room for a search over 800,000 cells, more than a map holds, is taken once, when the core is made.
TEST_F(Route, TheSearchHasItsRoomFromTheStart) { EXPECT_GE(AutoRobotMgr::Singleton().GetAStarPoolSize(), 800'000u); }

TEST_F(Route, LeadsThroughTheGapInTheWallAndIgnoresAHastySecondTap) {
    EnterWorld();
    Start(sample::town::kBeyondWall);
    // The second tap follows three steps after the first and is dropped: the player ends beyond
    // the wall, not at the gate, and a single arrival is reported.
    Step(3);
    Start(sample::town::kGate);
    WalkToTheEnd();

    EXPECT_LT(Distance(Body().GetMpsPos(), sample::town::kBeyondWall), 2 * kCellSize);
    EXPECT_THAT(SystemMessages(), ElementsAre("Đã đến nơi cần đến."));
}

// Not the nearest free cell: the first one of the square around the tap, column by column.
TEST_F(Route, ATapOnThePondEndsAtTheFirstFreeCellOfTheSquareAroundIt) {
    EnterWorld();
    const ObstacleMapEntry& grid = *g_MapObstacleMgr.GetMapObstacle(CurrentWorld().m_nMapId);
    const MapPoint tap{sample::town::kPond.x / kCellSize, sample::town::kPond.y / kCellSize};
    ASSERT_FALSE(grid.IsFree(tap.x, tap.y));
    std::optional<MapPoint> first, nearest;
    // The square runs from 8 cells before the tap to 7 after it, and x is the outer loop. Swapping
    // the loops would make another cell the first.
    for (int x = tap.x - 8; x < tap.x + 8; ++x) {
        for (int y = tap.y - 8; y < tap.y + 8; ++y) {
            if (!grid.IsFree(x, y)) continue;
            if (!first) first = MapPoint{x, y};
            const auto away = [&](MapPoint cell) { return std::abs(cell.x - tap.x) + std::abs(cell.y - tap.y); };
            if (!nearest || away({x, y}) < away(*nearest)) nearest = MapPoint{x, y};
        }
    }
    // If the first free cell were also the nearest, the test couldn't tell the two rules apart.
    ASSERT_TRUE(first && *first != *nearest);

    Start(sample::town::kPond);
    WalkToTheEnd();

    const MapPoint at = Body().GetMpsPos();
    EXPECT_EQ((MapPoint{at.x / kCellSize, at.y / kCellSize}), *first);
    EXPECT_THAT(SystemMessages(), ElementsAre("Đã đến nơi cần đến."));
}

// East of the town's edge all is blocked, further than the square around a tap reaches, so that the last free cell on
// the line to the tap is the player's own.
TEST_F(Route, ARouteThatWouldNotMoveThePlayerCannotBeTaken) {
    EnterWorld();
    const ObstacleMapEntry& grid = *g_MapObstacleMgr.GetMapObstacle(CurrentWorld().m_nMapId);
    // Begins 16 rows above the gate and moves east until the next cell is blocked.
    MapPoint edge{sample::town::kGate.x / kCellSize, sample::town::kGate.y / kCellSize - 16};
    while (grid.IsFree(edge.x + 1, edge.y)) ++edge.x;
    // 40 cells past the edge, the square around the tap starts 32 cells beyond it, so it can't
    // touch free ground. The loops below confirm this for the map in use.
    const MapPoint tap{edge.x + 40, edge.y};
    for (int x = tap.x - 8; x < tap.x + 8; ++x) {
        for (int y = tap.y - 8; y < tap.y + 8; ++y) ASSERT_FALSE(grid.IsFree(x, y));
    }
    // Enters again, now in the middle of the edge cell; half a cell is added because the product
    // alone gives its corner.
    EnterWorld(sample::kTownMap, {edge.x * kCellSize + kCellSize / 2, edge.y * kCellSize + kCellSize / 2});

    Start({tap.x * kCellSize, tap.y * kCellSize});
    WalkToTheEnd();
    EXPECT_THAT(SystemMessages(), ElementsAre("Nơi này không thể đến!"));
}

// Standing on the first free cell of the square around a tap is being where the tap leads.
TEST_F(Route, ATapNearWhereThePlayerStandsArrivesAtOnce) {
    EnterWorld();
    const ObstacleMapEntry& grid = *g_MapObstacleMgr.GetMapObstacle(CurrentWorld().m_nMapId);
    const MapPoint tap{sample::town::kPond.x / kCellSize, sample::town::kPond.y / kCellSize};
    std::optional<MapPoint> first;
    // Both loops also stop on first, as leaving the inner one alone would let the next column
    // overwrite the result.
    for (int x = tap.x - 8; x < tap.x + 8 && !first; ++x) {
        for (int y = tap.y - 8; y < tap.y + 8 && !first; ++y) {
            if (grid.IsFree(x, y)) first = MapPoint{x, y};
        }
    }
    ASSERT_TRUE(first);
    EnterWorld(sample::kTownMap, {first->x * kCellSize + kCellSize / 2, first->y * kCellSize + kCellSize / 2});

    Start(sample::town::kPond);
    WalkToTheEnd();
    // No step is needed here either, yet this counts as an arrival, unlike the tap beyond the
    // edge, which is refused.
    EXPECT_THAT(SystemMessages(), ElementsAre("Đã đến nơi cần đến."));
}

TEST_F(Route, ATargetOffTheMapEndsTheOldRoute) {
    EnterWorld();
    Start(sample::town::kGate);
    // A second of walking makes sure that the route to the gate is under way when the bad target
    // comes.
    Step(kStepsPerSecond);
    const MapPoint at = Body().GetMpsPos();
    Start({0, 0});
    WalkToTheEnd();
    // Gives an old route that was still alive the time to carry the player on, which the distance
    // check would then notice. The lone refusal among the messages shows that the gate was not
    // reported as reached.
    Step(kStepsPerSecond);

    EXPECT_LT(Distance(Body().GetMpsPos(), at), kCellSize);
    EXPECT_THAT(SystemMessages(), ElementsAre("Nơi này không thể đến!"));
}

}  // namespace
