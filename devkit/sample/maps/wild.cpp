// The wild: a long road through woods, with clearings, a lake, old walls and a cliff to the north.
#include "sample/maps/map_plan.h"

namespace sample {
namespace {

using namespace props;

void LayRoads(MapPlan& plan) {
    const auto at = [&plan](MapPoint spot) { return plan.PointOf(spot); };
    plan.Lay(Terrain::Road, {at(wild::kRoadStart), at(wild::kRoadEnd)}, 60);
    // The three side roads begin at fixed points with y 3072. They do not follow kRoadStart and
    // kRoadEnd, so moving the main road means moving these too.
    plan.Lay(Terrain::Road, {{2200, 3072}, {2260, 2760}, at(wild::kBoarClearing), {2700, 1700}, at(wild::kLookout)},
             38);
    plan.Lay(Terrain::Road,
             {{3000, 3072}, {3080, 3480}, at(wild::kBanditClearing), {3900, 4500}, at(wild::kBossClearing)}, 38);
    plan.Lay(Terrain::Road, {{4000, 3072}, {4080, 2600}, at(wild::kWispClearing)}, 38);
    plan.Lay(Terrain::Paving, {at(wild::kBossClearing)}, 220);
    plan.Lay(Terrain::Paving, {at(wild::kLookout)}, 80);
}

void BuildRuins(MapPlan& plan) {
    plan.PutWall(WallStyle::Stone, {2500, 2960}, {2820, 2800});
    plan.PutWall(WallStyle::Stone, {4300, 3220}, {4620, 3380});
    const auto [x, y] = plan.PointOf(wild::kBossClearing);
    // Two walls that mirror each other, rising towards the middle by 160 over 320 and leaving an
    // opening of 200 above the clearing.
    plan.PutWall(WallStyle::Stone, {x - 420, y - 220}, {x - 100, y - 380});
    plan.PutWall(WallStyle::Stone, {x + 100, y - 380}, {x + 420, y - 220});
    const Point gate = plan.PointOf(wild::kGate);
    // Uneven because a pillar takes 16 pixels of ground behind its foot: the free space runs from
    // -90 to 110 - 16 = 94, almost centred on the gate.
    for (const double side : {-90, 110}) plan.Put(kPillar, {gate.x, gate.y + side});
}

}  // namespace

MapPlan PlanWild() {
    MapPlan plan(kWildMap, {832, 640, 4480, 4896});
    plan.LayPatches(Terrain::Meadow, 150);
    plan.LayPatches(Terrain::Forest, 60);
    LayRoads(plan);
    plan.Lay(Terrain::Water, {{1700, 4200}, plan.PointOf(wild::kLake), {2260, 4520}}, 280);
    plan.Lay(Terrain::Water, {{3480, 3300}, {3720, 3320}}, 96);
    plan.Cut({{2500, 200}, {3650, 200}}, 570);

    BuildRuins(plan);
    // Naming Point once gives the list its element type; bare braces alone would leave nothing to
    // deduce it from.
    for (const Point foot : {Point{1250, 2800}, {2080, 3330}, {3780, 2900}, {4900, 2920}}) plan.PutGreatTree(foot);
    plan.PutTrap(wild::kGate, kTownMap.id);

    // Routes are planned as if this region were empty, so it nearly is.
    const Point separate = plan.PointOf(wild::kSeparateFilesSpot);
    plan.StoreSeparately(wild::kSeparateFilesSpot);
    // Put by hand, about 156 from the spot and so well inside the 420 kept clear below.
    plan.Put(kRock, {separate.x + 100, separate.y - 120});
    plan.KeepClear(separate, 420);

    for (const MapPoint spot :
         {wild::kWolfClearing, wild::kBoarClearing, wild::kBanditClearing, wild::kWispClearing, wild::kBossClearing}) {
        // Three overlapping circles in a row make the clear ground 320 wider than it is high.
        for (const double side : {-160, 0, 160}) {
            plan.KeepClear({plan.PointOf(spot).x + side, plan.PointOf(spot).y}, wild::kClearingRadius / 2 + 100);
        }
    }
    plan.KeepClear(plan.PointOf(wild::kSpawn), 220);
    // Follows every KeepClear call, so that the clearings, the spawn and the nearly empty region
    // are known by then.
    plan.Scatter({&kOak, &kOak, &kPine, &kPine, &kBush, &kBush, &kRock}, 1000);
    plan.ScatterCovers(2000);
    return plan;
}

}  // namespace sample
