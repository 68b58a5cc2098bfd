/*
 * Checks the geometry of the map and the window of loaded regions that follows the player. Points
 * become places, made of a region slot, a cell and a fine offset, and moves are tried against
 * obstacles, occupants and the window's edge. The World fixture works on the one current world: a
 * test enters a map, spawns characters or missiles, and then compares the regions' lists and
 * counts with the positions. Walking tests repeat the check of the whole window after each step,
 * so a broken link shows where it arises. The remaining tests cover directions, the projection to
 * the view, the session's chance and the tables of maps.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

#include "base/random.h"
#include "core/npc/npc_set.h"
#include "core/skill/missile.h"
#include "core/skill/missile_set.h"
#include "core/world/max_map.h"
#include "sample/npc_ids.h"
#include "scene/scene_place.h"
#include "support/core_fixture.h"
#include "support/display_text_compare.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Geometry, EveryDirectionIsFoundAgainFromItsVector) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        // The factor 100 makes the vectors longer, so the direction is shown not to depend on the
        // length.
        EXPECT_EQ(DirectionOf(g_nCos[direction] * 100, g_nSin[direction] * 100), direction);
    }
    // A quarter turn is 16 directions: 16 is towards falling x, 32 towards falling y and 48
    // towards growing x.
    EXPECT_EQ(DirectionOf(-5, 0), 16);
    EXPECT_EQ(DirectionOf(0, -5), 32);
    EXPECT_EQ(DirectionOf(0, 0), kNoDirection);
    // The difference of these two does not fit in 32 bits, so it has to be taken in a wider type.
    EXPECT_EQ(DirectionTo({INT32_MIN, 0}, {INT32_MAX, 0}), 48);
}

TEST(SubWorldView, HalvesDepthAndLiftsHeights) {
    KSubWorld world;
    // The point looked at lands at (640, 360) of the view.
    world.LookAt(1000, 2000, 0);
    EXPECT_EQ(world.GetLocalPositionByMps(1000, 2000), (MapPoint{640, 360}));
    // A depth of 100 counts half, giving 360 + 50 = 410. A height of 100 lifts by 86.6, cut to 86
    // for whole numbers: 410 - 86 = 324. The way back cuts the same amount, so it returns to
    // exactly 2100; the float versions keep the fraction and give 323.4.
    EXPECT_EQ(world.GetLocalPositionByMps(1010, 2100, 100), (MapPoint{650, 324}));
    EXPECT_EQ(world.GetMpsByLocalPosition(650, 324, 100), (MapPoint{1010, 2100}));
    EXPECT_NEAR(world.GetLocalPositionByMpsF(1010, 2100, 100).y, 323.4, 0.01);
    EXPECT_NEAR(world.GetMpsByLocalPositionF(650, 323.4f, 100).y, 2100, 0.01);
}

class World : public support::CoreFixture {
protected:
    // The nine regions around the character are loaded and linked, and it is listed and counted exactly once.
    void ExpectWindowAroundBody() {
        const MapPoint at = Body().GetMpsPos();
        // The checks of the neighbours all start from the centre, so a wrong centre ends the check
        // here.
        ASSERT_EQ(world.m_Region[world.m_nCenterRegion].m_nRegionId, RegionIdAt(at.x, at.y));
        for (int way = 0; way < kNeighbourCount; ++way) {
            const auto [dx, dy] = kNeighbourOffsets[way];
            const KRegion* neighbour = world.GetRegion(world.m_Region[world.m_nCenterRegion].m_nNeighbour[way]);
            ASSERT_TRUE(neighbour);
            EXPECT_EQ(neighbour->m_nRegionId, RegionIdAt(at.x + dx * kRegionWidth, at.y + dy * kRegionHeight));
            // The eight ways go round in order, so way + 4 is the opposite one: links must lead
            // back to the centre.
            EXPECT_EQ(neighbour->m_nNeighbour[(way + 4) % 8], world.m_nCenterRegion);
            // One region further out lies outside the window, so that link must be empty and not
            // point at a slot now used for something else.
            EXPECT_EQ(neighbour->m_nNeighbour[way], kNoRegion);
            EXPECT_EQ(neighbour->SearchNpc(kPlayerId), 0);
        }
        const RegionPosition& place = Body().m_Place;
        EXPECT_EQ(world.m_Region[place.region].SearchNpc(kPlayerId), Body().m_nIndex);
        // The count must be exactly 1: 0 would let others walk through the character, and 2 would
        // leave a barrier behind when it moves on. No other character may share the cell while
        // this is checked.
        EXPECT_EQ(world.m_Region[place.region].NpcsOnCell(place.cellX, place.cellY), 1);
    }

    // Runs until the character is within 16 of the goal. The limit of 600 steps ends a run that
    // gets stuck, and the distance check at the end then reports it.
    void RunTo(MapPoint to) {
        Body().ClientGotoPos(to.x, to.y, GOTO_RUN);
        for (int step = 0; step < 600 && Distance(Body().GetMpsPos(), to) > 16; ++step) {
            Step();
            // A fatal failure leaves just the function it occurs in, so without this wrapper the
            // run would go on and repeat the failure at each step.
            ASSERT_NO_FATAL_FAILURE(ExpectWindowAroundBody());
        }
        // Further steps show that the character comes to rest near the goal and does not run past
        // it.
        Step(10);
        ASSERT_LE(Distance(Body().GetMpsPos(), to), 16);
    }

    KSubWorld& world = CurrentWorld();
};

// Another session: its chance is its own from the start.
class CoreCreation : public support::CoreFixture {
protected:
    static constexpr uint32_t kOtherSession = 1'000'003;

    void SetUp() override {
        // The seed is set before the base class starts the core, so that what is started there
        // already uses it.
        g_PinSessionSeed(kOtherSession);
        CoreFixture::SetUp();
    }
};

TEST_F(CoreCreation, StartsOrdinaryChanceFromTheSessionSeed) {
    const auto draws = [] {
        std::vector<int> drawn;
        for (int draw = 0; draw < 8; ++draw) drawn.push_back(g_Random(1000));
        return drawn;
    };
    const std::vector<int> drawn = draws();
    // Starting again from the same seed must give the same eight numbers. That holds only if the
    // core used this seed and drew nothing from it before the first eight.
    g_RandomStart(kOtherSession);
    EXPECT_EQ(drawn, draws());
}

TEST_F(World, StepsWithoutAMapAndIsCreatedOnlyOnce) {
    Step(3);
    // The set counts its loops without a map, while the frames of the world stand still until one
    // is entered.
    EXPECT_EQ(g_SubWorldSet.m_nLoopCount, 3u);
    EXPECT_EQ(world.m_nFrame, 0u);
    EXPECT_EQ(world.TestBarrier(1000, 2100), kBarrierUnloaded);

    EnterWorld();
    // Asking for the shell again gives the existing one.
    EXPECT_EQ(CoreGetShell(), g_pCoreShell);
    EXPECT_EQ(NpcSet.SearchID(kPlayerId), Body().m_nIndex);
}

TEST_F(World, ConvertsPointsAndCarriesMovesOverBorders) {
    // The window is centred on the region in column 1, row 2.
    world.LoadMapC(99, 99, MakeRegionId(1, 2), 0, 0, false);
    const RegionPosition place = world.Mps2Map(1000, 2100);
    // 1000 is 512 + 15 * 32 + 8, so column 1, cell 15 and 8 units; 2100 is 2 * 1024 + 32 + 20, so
    // row 2, cell 1 and 20 units. Offsets count 1024 to a unit.
    EXPECT_EQ(place, (RegionPosition{world.m_nCenterRegion, 15, 1, 8 * 1024, 20 * 1024}));
    EXPECT_EQ(world.NewMap2Mps(place), (MapPoint{1000, 2100}));
    // The column is 65536 too high. Cut to 16 bits it would be column 1 again, which is loaded, so
    // this must not be found.
    EXPECT_EQ(world.Mps2Map(1000 + 65536 * kRegionWidth, 2100).region, kNoRegion);

    // 32000 + 1024 is 256 past the cell's 32768, so x enters cell 0 of the next column. 100 - 200
    // is -100, so y goes back to 32668 in cell 31 of the row above.
    const RegionPosition corner = world.Moved({place.region, 15, 0, 32000, 100}, 1024, -200);
    EXPECT_EQ(corner, (RegionPosition{world.FindRegion(MakeRegionId(2, 1)), 0, 31, 256, 32668}));
    // That region is the corner of the window, so crossing its right border leads to where nothing
    // is loaded.
    EXPECT_EQ(world.TestBarrier({corner.region, 15, 5, 32000, 0}, 1024, 0), kBarrierUnloaded);
}

TEST_F(World, TheWindowFollowsThePlayerThereAndBack) {
    const MapPoint start = sample::wild::kSpawn;
    EnterWorld(sample::kWildMap, start);
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf, .at = {start.x - 100, start.y + 100}});
    const int missile = MissleSet.Add(0, start.x, start.y);
    // Add gives an index above 0 on success; without this check the later count of 0 would prove
    // nothing.
    ASSERT_GT(missile, 0);

    // Three region widths put the start outside the window, which reaches one region to either
    // side.
    RunTo({start.x + 3 * kRegionWidth, start.y - 20});
    // The wolf leaves the map but keeps its entry and its position, which is why it can be found
    // at the same point after the way back.
    EXPECT_FALSE(Npc[wolf].IsOnMap());
    EXPECT_EQ(MissleSet.GetCount(), 0);

    RunTo({start.x, start.y + 20});
    EXPECT_EQ(Npc[wolf].GetMpsPos(), (MapPoint{start.x - 100, start.y + 100}));
}

TEST_F(World, ACellIsABarrierUntilItsLastOccupantLeaves) {
    EnterWorld();
    const MapPoint beside{sample::town::kSpawn.x + kCellSize, sample::town::kSpawn.y};
    const int first = Spawn({.settingIndex = sample::kNpcWolf, .at = beside});
    const int second = Spawn({.settingIndex = sample::kNpcBoar, .at = beside});
    // Tries a move of exactly one cell towards growing x; the flag tells whether occupants count.
    const auto barrier = [&](bool npcs) { return world.TestBarrierMin(Body().m_Place, kCellOffsetSpan, 0, npcs); };
    const RegionPosition cell = Npc[first].m_Place;
    const KRegion& region = world.m_Region[cell.region];

    EXPECT_EQ(barrier(false), kNoBarrier);
    // The body stands on this cell itself, so a short move must not be stopped by its own
    // presence.
    EXPECT_EQ(world.TestBarrierMin(Body().m_Place, 1, 0, true), kNoBarrier) << "its own cell";
    EXPECT_EQ(region.FindNpc(cell.cellX, cell.cellY, Body().m_nIndex, RELATION_SELF), 0);
    ASSERT_TRUE(g_ScenePlace.AddObstacle(beside.x, beside.y, 2));
    EXPECT_EQ(barrier(true), 2) << "an obstacle comes before its occupants";
    ASSERT_TRUE(g_ScenePlace.ClearObstacle(beside.x, beside.y));

    NpcSet.Remove(first);
    // One occupant has gone and one remains, so the cell stays closed and the search now gives the
    // second.
    EXPECT_EQ(barrier(true), kBarrierNpc);
    EXPECT_EQ(region.FindNpc(cell.cellX, cell.cellY, Body().m_nIndex, RELATION_ALL), second);
    NpcSet.Remove(second);
    EXPECT_EQ(barrier(true), kNoBarrier);
}

// Rounding can leave a place's offset on its cell's far edge; the place still names its own cell. A move that stays on
// the edge enters the next cell, whose occupants stop it, while a move back stays in its own cell.
TEST_F(World, APlaceOnItsCellsFarEdgeMeetsTheOccupantsOfTheNextCell) {
    EnterWorld();
    const int wolf =
        Spawn({.settingIndex = sample::kNpcWolf, .at = {sample::town::kSpawn.x + kCellSize, sample::town::kSpawn.y}});
    RegionPosition edge = Npc[wolf].m_Place;
    // The step back to the cell before must stay in the same region, which needs a cell index
    // above 0.
    ASSERT_GT(edge.cellX, 0);
    --edge.cellX;
    // The full span on the previous cell is the same map point as offset 0 on the wolf's cell.
    edge.offX = kCellOffsetSpan;

    EXPECT_EQ(world.TestBarrierMin(edge, 0, 0, true), kBarrierNpc);
    const std::array<uint8_t, 2> directions = {48, 16};  // toward growing x, then back
    // The result is an index into the list, not a direction: 48 is blocked by the wolf, so 16 at
    // index 1 is the first free one.
    EXPECT_EQ(KBarrierProbe(world, edge, true).FirstFree(directions, 1), 1);
}

// The finer test reads the obstacle by cell and fine offset; it must give what the map point of the move gives, at the
// lake's shaped shore, across region borders and at the window's edge.
TEST_F(World, TheFinerBarrierTestGivesTheObstacleOfThePointThatAMoveReaches) {
    EnterWorld(sample::kWildMap, sample::wild::kLake);
    // The expected value, found the slow way: move, turn the place into a map point, and look up
    // the obstacle there with the fraction of a unit that the point loses.
    const auto obstacleAt = [&](const RegionPosition& to) {
        const KRegion* region = world.GetRegion(to.region);
        if (!region) return kBarrierUnloaded;
        const MapPoint point = world.NewMap2Mps(to);
        return g_ScenePlace.GetObstacleInfoMin(point.x, point.y, to.offX % kOffsetScale, to.offY % kOffsetScale);
    };

    int tries = 0, mismatches = 0, unloaded = 0;
    std::set<std::tuple<int, int, int>> freeCells, blockedCells;
    for (int slot = 0; slot < kRegionSlots; ++slot) {
        for (int cellX = 0; cellX < kRegionCellsX; ++cellX) {
            for (int cellY = 0; cellY < kRegionCellsY; ++cellY) {
                // The second offset is the rest of the span, so the three starts lie on a diagonal
                // of the cell, and one has a fraction of a unit.
                for (const int offset : {3 * kOffsetScale, 16 * kOffsetScale + 500, 29 * kOffsetScale}) {
                    const RegionPosition from{slot, cellX, cellY, offset, kCellOffsetSpan - offset};
                    int firstFree = -1;
                    for (int dir = 0; dir < kDirectionCount; dir += 4) {
                        const int dx = 21 * g_nCos[dir], dy = 21 * g_nSin[dir];
                        const RegionPosition to = world.Moved(from, dx, dy);
                        const int expected = obstacleAt(to);
                        const int found = world.TestBarrierMin(from, dx, dy, false);
                        ++tries;
                        unloaded += expected == kBarrierUnloaded;
                        // Counts all mismatches but describes just the first four, so that a
                        // general fault does not flood the log.
                        if (found != expected && ++mismatches < 5) {
                            ADD_FAILURE()
                                << "slot " << slot << " cell " << cellX << "," << cellY << " offset " << offset
                                << " direction " << dir << ": " << found << " instead of " << expected;
                        }
                        (expected == kNoBarrier ? freeCells : blockedCells).insert({to.region, to.cellX, to.cellY});
                        // Stays -1 when no direction is free, which is also what the probe must
                        // return then.
                        if (firstFree < 0 && found == kNoBarrier) firstFree = dir / 4;
                    }
                    // The same directions tried in turn, as way-finding does, some in the region and some across.
                    std::array<uint8_t, kDirectionCount / 4> directions{};
                    for (size_t i = 0; i < directions.size(); ++i) directions[i] = static_cast<uint8_t>(4 * i);
                    EXPECT_EQ(KBarrierProbe(world, from, false).FirstFree(directions, 21), firstFree)
                        << "slot " << slot << " cell " << cellX << "," << cellY << " offset " << offset;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << tries;
    // Guards the test itself: without moves over the window's edge, that case would pass untested.
    EXPECT_GT(unloaded, 0) << "moves out of the window";
    std::vector<std::tuple<int, int, int>> shaped;
    // The algorithm needs sorted input, which std::set provides. A cell in both sets is partly
    // blocked, so the shaped shore was really reached.
    std::ranges::set_intersection(freeCells, blockedCells, std::back_inserter(shaped));
    EXPECT_FALSE(shaped.empty()) << "cells both free and blocked, depending on where in them a move ends";
}

TEST_F(World, AMissileThatLeavesTheWindowIsFreedAndOnNoList) {
    EnterWorld();
    const int missile = MissleSet.Add(0, sample::town::kSpawn.x, sample::town::kSpawn.y);
    // Moving to no region is how a missile leaves the window: it must be freed and also taken off
    // the list of its old region.
    world.MissleChangeRegion(Missle[missile].m_Place.region, kNoRegion, missile);
    EXPECT_EQ(MissleSet.GetCount(), 0);
    for (const KRegion& region : world.m_Region) EXPECT_TRUE(region.Missles().empty());
}

TEST_F(World, ChangesMapAndCloses) {
    EnterWorld();
    EnterWorld(sample::kWildMap, sample::wild::kSpawn);
    EXPECT_EQ(world.m_nMapId, sample::kWildMap.id);
    ExpectWindowAroundBody();
    // The old map's spawn point must no longer read as free ground.
    EXPECT_NE(world.TestBarrier(sample::town::kSpawn.x, sample::town::kSpawn.y), kNoBarrier);

    g_SubWorldSet.Close();
    EXPECT_EQ(world.m_nMapId, kNoMap);
    EXPECT_EQ(NpcSet.SearchID(kPlayerId), 0);
    // A step after closing must do no harm, and a map can then be entered afresh.
    Step();
    EnterWorld();
    ExpectWindowAroundBody();
}

TEST_F(World, ListsMapsAndTheirNpcs) {
    EXPECT_EQ(tcvn2utf8(KSubWorldSet::GetWorldNameFromID(sample::kTownMap.id)), sample::kTownMap.name);
    EXPECT_EQ(KSubWorldSet::GetWorldNameFromID(99), "");

    // An empty name matches both maps, and a part of the name is enough to find one.
    EXPECT_EQ(MaxMap.GetMapMasterByName("").size(), 2u);
    EXPECT_THAT(MaxMap.GetMapMasterByName("Liễu"), ElementsAre(testing::Field(&MapMaster::id, sample::kTownMap.id)));
    // An unknown id gives an empty record with id 0, not an error.
    EXPECT_EQ(MaxMap.GetMapMasterById(99).id, 0);
    EXPECT_THAT(MaxMap.GetNpcsByMapId(99), IsEmpty());

    const NpcMaster wolf = MaxMap.GetNpcsByMapId(sample::kWildMap.id).at(0);
    EXPECT_EQ(wolf.name, "Sói Xám"_tcvn);
    // The table holds positions in units of 512. For a map where the wolf does not live, the
    // result is an empty record with y 0.
    EXPECT_EQ(MaxMap.GetNpcMapMasterByMapIdAndNpcId(sample::kWildMap.id, wolf.id).y,
              sample::wild::kWolfClearing.y / 512);
    EXPECT_EQ(MaxMap.GetNpcMapMasterByMapIdAndNpcId(sample::kTownMap.id, wolf.id).y, 0);
}

}  // namespace
