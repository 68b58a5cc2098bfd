// The town: a square with a fountain, houses around it, a pond, a walled south side and a gate to the east.
#include "sample/maps/map_plan.h"

namespace sample {
namespace {

using namespace props;

// A reference and not a copy, because the props are defined in another source and the order in
// which sources initialise their globals is open. Binding a reference reads nothing; the prop is
// first read when the town is planned.
struct Standing {
    const Prop& prop;
    Point foot;
};

const Standing kStanding[] = {
    {kHall, {2560, 1130}},    {kHouse, {2290, 1405}},   {kCottage, {2830, 1405}}, {kCottage, {2010, 1540}},
    {kHouse, {3130, 1520}},   {kHouse, {1640, 1500}},   {kCottage, {3470, 1500}}, {kCottage, {2180, 1100}},
    {kHouse, {2940, 1110}},   {kHouse, {3460, 1920}},   {kCottage, {2260, 2160}}, {kStall, {2212, 1545}},
    {kForge, {2912, 1545}},   {kLantern, {2470, 1400}}, {kLantern, {2650, 1400}}, {kLantern, {2470, 1930}},
    {kLantern, {2650, 1930}}, {kLantern, {3040, 1705}}, {kLantern, {3330, 1560}}, {kPillar, {3712, 1540}},
    {kPillar, {3712, 1730}},  {kBlossom, {3120, 1850}}, {kBlossom, {2260, 1990}}, {kBlossom, {1840, 1470}},
    {kBlossom, {2400, 1240}}, {kBlossom, {2720, 1240}}, {kBush, {2380, 1940}},    {kBush, {2740, 1940}},
    {kBush, {3010, 1800}},    {kRock, {2050, 1985}},    {kRock, {1590, 1990}},    {kBush, {1700, 1030}},
};

void BuildSouthWall(MapPlan& plan) {
    constexpr double kPiece = 256, kHalfGap = 96;
    constexpr int kPiecesEachSide = 5;
    const Point gap = plan.PointOf(town::kWallGap);
    for (int i = 0; i < kPiecesEachSide; ++i) {
        // Distance from the gap's middle to the near end of piece i: 96, 352 and so on. Five
        // pieces take the wall to 1376 on either side.
        const double near = kHalfGap + i * kPiece;
        // Both calls give the left end first, as a WallShape runs to the right.
        plan.PutWall(WallStyle::Stone, {gap.x - near - kPiece, gap.y}, {gap.x - near, gap.y});
        plan.PutWall(WallStyle::Stone, {gap.x + near, gap.y}, {gap.x + near + kPiece, gap.y});
    }
    // The pillars are centred on the ends of the wall, and with their 38 pixel shafts they cover
    // the cut edges.
    for (const double side : {-kHalfGap, kHalfGap}) plan.Put(kPillar, {gap.x + side, gap.y + 8});
}

void FenceGarden(MapPlan& plan) {
    const auto [x, y] = plan.PointOf(town::kPocket);
    // Four fences of equal slope form a closed diamond, 384 wide and 192 high, with no opening.
    // Each tip is reached from the left corner and left towards the right one.
    for (const double tip : {y - 96, y + 96}) {
        plan.PutWall(WallStyle::Fence, {x - 192, y}, {x, tip});
        plan.PutWall(WallStyle::Fence, {x, tip}, {x + 192, y});
    }
    for (const double side : {-70, 0, 70}) plan.PutCover(Cover::Flowers, {x + side, y});
}

}  // namespace

MapPlan PlanTown() {
    MapPlan plan(kTownMap, {1312, 640, 2496, 1984});
    plan.LayPatches(Terrain::Meadow, 36);
    plan.Lay(Terrain::Road, {{1500, 1600}, {1900, 1620}, plan.PointOf(town::kEastRoadEnd)}, 52);
    plan.Lay(Terrain::Road, {{2560, 1160}, {2560, 2440}, {2912, 2450}}, 52);
    plan.Lay(Terrain::Road, {{2180, 1150}, {2940, 1160}}, 36);
    plan.Lay(Terrain::Paving, {{2380, 1650}, {2740, 1650}}, 236);
    plan.Lay(Terrain::Water, {{1720, 2060}, plan.PointOf(town::kPond), {1940, 2080}}, 104);

    plan.Put(kFountain, plan.PointOf(town::kFountain));
    for (const auto& [prop, foot] : kStanding) plan.Put(prop, foot);
    // The named spot is the one to be covered, so the tree is placed from it: its foot goes 50
    // lower, which leaves the spot behind the trunk.
    const Point shade = plan.PointOf(town::kUnderCrown);
    plan.PutGreatTree({shade.x + 20, shade.y + 50});
    plan.PutGreatTree({3560, 1250});
    BuildSouthWall(plan);
    FenceGarden(plan);
    for (const WallLine& wall : {town::kSlantedWall, town::kCrossingWalls[0], town::kCrossingWalls[1]}) {
        plan.PutWall(WallStyle::Stone, plan.PointOf(wall.start), plan.PointOf(wall.end));
    }
    // One half of a pair: PlanWild sets the trap that leads back.
    plan.PutTrap(town::kGate, kWildMap.id);

    // Marked before the scattering below, which has to know the places to avoid. The garden and
    // the spot beyond the wall must stay free of chance obstacles.
    for (const MapPoint spot : {town::kHenSpot, town::kBeyondWall, town::kPocket})
        plan.KeepClear(plan.PointOf(spot), 120);
    plan.KeepClear({3020, 2150}, 200);
    // Oak and bush are named twice, so they hold four of the seven entries.
    plan.Scatter({&kOak, &kOak, &kBlossom, &kPine, &kBush, &kBush, &kRock}, 190);
    plan.ScatterCovers(520);
    return plan;
}

}  // namespace sample
