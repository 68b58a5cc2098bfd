/*
 * Finds characters and dropped items near the player by looking through map cells instead of whole
 * pools. ScanCells supplies the cells from the inside outwards, and the two Find functions pass it
 * a visitor that filters what a cell holds and returns false when a list is full, which ends the
 * scan. GetNearestNpcArray then measures the hits, because the scan order follows distance only
 * roughly. Nothing is kept between calls.
 */
#include "core/autoplay/surroundings.h"

#include <algorithm>
#include <cstdint>

#include "core/item/item_kinds.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/world/object.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kLeastRadius = 50;

// Calls `visit(region, cellX, cellY)` for the cells of a disc, from the middle column outwards, until it returns false.
template <typename Visitor>
void ScanCells(int radius, Visitor visit) {
    if (radius < kLeastRadius) return;
    const KSubWorld& world = CurrentWorld();
    const RegionPosition center = LocalPlayer().Body().m_Place;
    const int reach = radius / kCellSize;

    // Nothing is loaded beyond the neighbouring regions, whatever the radius.
    for (int i = 0; i < std::min(reach, 2 * kRegionCellsX); ++i) {
        for (int j = 0; j < std::min(reach, 2 * kRegionCellsY); ++j) {
            // With a reach of 5, column 4 includes row 3 (16 + 9 = 25) and stops at row 4 (16 + 16
            // = 32). The right side is 64-bit because the square of a large reach would overflow
            // an int.
            if (i * i + j * j > int64_t{reach} * reach) break;
            // For the character's own cell all four offsets coincide. Repeated hits take up room
            // in a list but do not change which one is nearest.
            for (const MapPoint offset : {MapPoint{i, j}, {-i, j}, {-i, -j}, {i, -j}}) {
                const RegionPosition cell =
                    world.WrapCell({center.region, center.cellX + offset.x, center.cellY + offset.y});
                const KRegion* region = world.GetRegion(cell.region);
                // A region that is not there is passed over without ending the scan.
                if (region && !visit(*region, cell.cellX, cell.cellY)) return;
            }
        }
    }
}

}  // namespace

FoundNpcs FindNpcsAround(int relationMask, int radius) {
    FoundNpcs found;
    const int self = LocalPlayer().m_nIndex;
    ScanCells(radius, [&](const KRegion& region, int cellX, int cellY) {
        const int npc = region.FindNpc(cellX, cellY, self, relationMask);
        if (npc == 0 || Npc[npc].m_Condition.invisible) return true;
        // Either list ends the whole scan when it overflows: a 26th player hit also stops the
        // search for others.
        return (Npc[npc].IsKindPlayer() ? found.players : found.others).Add(npc);
    });
    return found;
}

FoundObjects FindItemsAround(int radius, bool equipment, bool others) {
    FoundObjects found;
    if (!equipment && !others) return found;
    ScanCells(radius, [&](const KRegion& region, int cellX, int cellY) {
        const int object = region.FindObject(cellX, cellY, true);
        if (object == 0 || Object[object].GetKind() != OBJ_ITEM) return true;
        const bool wanted = Object[object].m_ItemInfo.genre == GENRE_EQUIPMENT ? equipment : others;
        return !wanted || found.Add(object);
    });
    return found;
}

int GetNearestNpcArray(int relationMask, int radius) {
    const FoundNpcs found = FindNpcsAround(relationMask, radius);
    const int player = found.players.Nearest(DistanceToNpc, IsLiveNpc);
    return player != 0 ? player : found.others.Nearest(DistanceToNpc, IsLiveNpc);
}

bool IsLiveNpc(int npc) {
    // Must come first, as the index is used on the pool right below.
    if (!IsNpcIndex(npc)) return false;
    const KNpc& other = Npc[npc];
    return other.IsOnMap() && other.m_Cur.lifeMax > 0 && !other.m_Condition.invisible && !other.IsDead();
}

bool IsEnemy(int npc) { return IsNpcIndex(npc) && NpcSet.GetRelation(LocalPlayer().m_nIndex, npc) == RELATION_ENEMY; }

int DistanceToNpc(int npc) { return KNpcSet::GetDistance(LocalPlayer().m_nIndex, npc); }
