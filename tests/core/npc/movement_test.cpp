/*
 * Moves characters over the sample map by orders, direct calls and server commands, and checks
 * where they end. An order given by SendCommand is carried out by the steps that follow, so the
 * tests step the world before they look. Besides the position they check the counts kept by cells
 * and regions, which have to change together with it. Distances are relative to the player's
 * start, and obstacles are added before the move that meets them.
 */
#include "npc_fixture.h"
#include "scene/scene_place.h"

namespace {

class MovementTest : public NpcTest {
protected:
    // A wall of cells from (dx, fromY) to (dx, toY).
    static void BuildWall(int dx, int fromY, int toY, int kind = 1) {
        // Both ends are included, so equal values of fromY and toY give a single cell. Kind 1
        // stops jumps as well, while kind 3 is low enough to jump over.
        for (int dy = fromY; dy <= toY; dy += kCellSize)
            ASSERT_TRUE(g_ScenePlace.AddObstacle(At(dx, dy).x, At(dx, dy).y, kind));
    }

    // Gives every point at which the character stood after a step.
    std::vector<MapPoint> RunTo(KNpc& npc, MapPoint to) {
        // Steps before it asks, because the order has not started to move the character yet; this
        // also leaves at least one point for front() and back(). The limit of 200 ends the loop
        // for one that does not come to rest.
        std::vector<MapPoint> path;
        npc.SendCommand(DO_RUN, to.x, to.y);
        do {
            Step();
            path.push_back(npc.GetMpsPos());
        } while (npc.IsMoving() && path.size() < 200);
        return path;
    }
};

TEST_F(MovementTest, WalksStraightFacingItsWayAndStopsOnThePoint) {
    KNpc& wolf = Put(sample::kNpcWolf, At(-100, 100));
    wolf.SendCommand(DO_WALK, At(0, 0).x, At(0, 0).y);
    // Replaces the first order before a step was made, so the wolf keeps to y 100 instead of
    // heading for the start.
    wolf.SendCommand(DO_WALK, At(-48, 100).x, At(-48, 100).y);
    Step();
    EXPECT_EQ(wolf.GetMpsPos(), At(-95, 100));
    EXPECT_EQ(wolf.m_nDir, 48);
    EXPECT_EQ(wolf.m_nAction, ACTION_MOVE);
    // The way is 52 units at 5 a step: ten steps make 50, and the eleventh is cut to 2 so that the
    // wolf lands on the point.
    Step(10);
    EXPECT_EQ(wolf.GetMpsPos(), At(-48, 100));
    EXPECT_EQ(wolf.GetDoing(), DO_STAND);
    EXPECT_EQ(CountOnCell(At(-100, 100)), 0);
    EXPECT_EQ(CountOnCell(At(-48, 100)), 1);
}

TEST_F(MovementTest, NeverStepsOverACell) {
    KNpc& wolf = Put(sample::kNpcWolf, At(-100, 100));
    wolf.m_Cur.runSpeed = 40;
    // A speed of 40 would give -60, but the step is cut to 31, since a longer one could pass a
    // cell without testing it.
    EXPECT_EQ(RunTo(wolf, At(100, 100)).front(), At(-69, 100));
}

TEST_F(MovementTest, ObstacleModeDecidesWhatItGoesRound) {
    constexpr int kWallY = 96, kBoarY = -96;
    BuildWall(0, kWallY - kCellSize, kWallY + kCellSize);
    Put(sample::kNpcBoar, At(0, kBoarY));
    // Compares whole cells at the points after each step, which is enough because a step is
    // shorter than a cell.
    const auto entersCell = [](const std::vector<MapPoint>& path, MapPoint point) {
        return std::ranges::any_of(path, [point](MapPoint at) {
            return at.x / kCellSize == point.x / kCellSize && at.y / kCellSize == point.y / kCellSize;
        });
    };
    const struct {
        NpcObstacleMode mode;
        int dy;
        bool passesThrough;
    } cases[] = {
        {OBSTACLE_MODE_ALL, kWallY, false},      {OBSTACLE_MODE_ALL, kBoarY, false},
        {OBSTACLE_MODE_MAP_ONLY, kWallY, false}, {OBSTACLE_MODE_MAP_ONLY, kBoarY, true},
        {OBSTACLE_MODE_NONE, kWallY, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " at " << c.dy);
        KNpc& wolf = Put(sample::kNpcWolf, At(-100, c.dy));
        wolf.m_ObstacleMode = c.mode;
        // One order is good for one detour, and the far corner of the wall takes a second.
        auto path = RunTo(wolf, At(100, c.dy));
        if (c.dy == kWallY) std::ranges::copy(RunTo(wolf, At(100, c.dy)), std::back_inserter(path));
        EXPECT_LE(Distance(path.back(), At(100, c.dy)), 1);
        EXPECT_EQ(entersCell(path, At(0, c.dy)), c.passesThrough);
        // Takes the wolf off so that it does not stand in the way of the next case.
        NpcSet.Remove(wolf.m_nIndex);
    }
}

TEST_F(MovementTest, GivesUpWhenWalledIn) {
    // The two columns and the two single cells close a ring around the wolf's cell. The limit of
    // 40 steps below, far under the 200 of RunTo, shows that it stopped by itself.
    BuildWall(64, 64, 128);
    BuildWall(128, 64, 128);
    BuildWall(96, 64, 64);
    BuildWall(96, 128, 128);
    KNpc& wolf = Put(sample::kNpcWolf, At(96, 96));
    const auto path = RunTo(wolf, At(-100, 96));
    EXPECT_EQ(wolf.GetDoing(), DO_STAND);
    EXPECT_LE(path.size(), 40u);
    EXPECT_EQ(CountOnCell(At(96, 96)), 1);
}

TEST_F(MovementTest, CrossesRegionsAndLeavesTheMapAtTheEdgeOfTheLoadedOnes) {
    KNpc& wolf = Put(sample::kNpcWolf, At(0, 64));
    wolf.m_ObstacleMode = OBSTACLE_MODE_NONE;
    const int home = wolf.m_Place.region;
    const MapPoint next = At(kRegionWidth + 10, 64);
    RunTo(wolf, next);
    EXPECT_EQ(wolf.m_nRegionId, RegionIdAt(next.x, next.y));
    // SearchNpc gives 0 for one who is not listed: the old region must have let go of the wolf, or
    // it would be found in two places.
    EXPECT_EQ(CurrentWorld().m_Region[home].SearchNpc(wolf.GetID()), 0);
    EXPECT_EQ(CurrentWorld().m_Region[wolf.m_Place.region].SearchNpc(wolf.GetID()), wolf.m_nIndex);

    const MapPoint outside = At(3 * kRegionWidth, 64);
    // No region is loaded there, so both ways of moving are refused and leave the wolf on its
    // point and in its cell.
    EXPECT_FALSE(wolf.MoveNpc(outside.x, outside.y));
    wolf.MovePos(2 * kRegionWidth * kOffsetScale, 0);
    EXPECT_EQ(wolf.GetMpsPos(), next);
    EXPECT_EQ(CountOnCell(next), 1);

    // Two units before the right edge of the region that holds next, so that the first steps of
    // the run cross it. Unlike the refused moves above, running out takes the wolf off the map.
    const MapPoint edge{(next.x / kRegionWidth + 1) * kRegionWidth - 2, next.y};
    ASSERT_TRUE(wolf.MoveNpc(edge.x, edge.y));
    wolf.m_ObstacleMode = OBSTACLE_MODE_ALL;
    RunTo(wolf, outside);
    EXPECT_FALSE(wolf.IsOnMap());
    EXPECT_EQ(CountOnCell(edge), 0);
}

TEST_F(MovementTest, ThePositionSetTakesTheWindowAlongForThePlayerOnly) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    const MapPoint far = At(3 * kRegionWidth, 0);
    // Unlike MoveNpc, a refused SetPos does not keep the old place: the wolf is off the map and
    // its cell is free. Once the player's own SetPos has brought the regions there, the same call
    // succeeds.
    EXPECT_FALSE(wolf.SetPos(far.x, far.y));
    EXPECT_FALSE(wolf.IsOnMap());
    EXPECT_EQ(CountOnCell(At(64, 0)), 0);

    EXPECT_TRUE(Body().SetPos(far.x, far.y));
    EXPECT_EQ(Body().GetMpsPos(), far);
    EXPECT_EQ(CountOnCell(far), 1);
    EXPECT_TRUE(wolf.SetPos(far.x, far.y));
    EXPECT_EQ(CountOnCell(far), 2);
}

TEST_F(MovementTest, JumpsCrossLowObstaclesOnly) {
    KNpc& wolf = Put(sample::kNpcWolf, At(-96, 96));
    const struct {
        int kind;
        bool canJump;
        // From -96 in steps of 12, seven steps make 84 and end at -12; the eighth would enter the
        // wall at 0. With nothing to stop it the whole 192 is covered.
        int distance;
    } cases[] = {{1, true, 84}, {3, true, 192}, {3, false, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        BuildWall(0, 96, 96, c.kind);
        auto [x, y] = At(96, 96);
        int distance = 192;
        // The point and the distance are passed in as wishes and come back as what was reached, so
        // they are set anew for each case.
        EXPECT_TRUE(wolf.TestMovePos(x, y, distance, 12, c.canJump));
        EXPECT_EQ(distance, c.distance);
        EXPECT_EQ((MapPoint{x, y}), At(c.distance - 96, 96));
        g_ScenePlace.ClearObstacle(At(0, 96).x, At(0, 96).y);
    }
    EXPECT_FALSE(wolf.TestJump(At(-56, 96).x, At(-56, 96).y));

    // Where the reach ends above a low wall with no free ground before it, there is nowhere to land.
    BuildWall(-64, 96, 96, 3);
    wolf.m_Cur.jumpSpeed = kCellSize;
    wolf.m_Cur.jumpReach = 1;
    EXPECT_FALSE(wolf.TestJump(At(96, 96).x, At(96, 96).y));
}

TEST_F(MovementTest, ForcedMovesEndOnTheirPointAndFreeTheCharacter) {
    for (const NPCCMD doing : {DO_KNOCKBACK, DO_DRAG}) {
        KNpc& wolf = Put(sample::kNpcWolf, At(-80, 100));
        wolf.ProcNetCommand(doing, 2, At(100, 100).x, At(100, 100).y);
        // The wolf is moved to the right but faces left, against its way. Two steps for 180 units
        // put it at 10 after the first.
        EXPECT_EQ(wolf.m_nDir, 16);
        Step();
        EXPECT_EQ(wolf.GetDoing(), doing);
        EXPECT_EQ(CountOnCell(At(10, 100)), 1);
        Step();
        EXPECT_EQ(wolf.GetMpsPos(), At(100, 100));
        EXPECT_TRUE(wolf.GetDoing() == DO_STAND && wolf.CheckCanSkill());

        // The wolf already stands on this point, so there is no way to take a direction from and
        // the old one has to stay.
        wolf.ProcNetCommand(doing, 1, At(100, 100).x, At(100, 100).y);
        EXPECT_EQ(wolf.m_nDir, 16);
        wolf.ProcNetCommand(DO_STAND);
        // The distance to such a point does not fit in 32 bits; the wolf must stay where it is.
        wolf.ProcNetCommand(doing, 1, INT32_MIN, INT32_MAX);
        Step();
        EXPECT_EQ(wolf.GetMpsPos(), At(100, 100));
        NpcSet.Remove(wolf.m_nIndex);
    }
}

}  // namespace
