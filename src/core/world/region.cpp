/*
 * Keeps the lists of characters, objects and missiles of each region and steps them once per logic
 * step. Three file-wide tables, shared by all regions, record by pool index which region lists a
 * member, so adding and removing go through them and a member can be taken off without knowing its
 * region. Load has to come before LoadObjectC, which uses the slot and id that it sets. Cell
 * counts are kept apart from the lists: objects enter theirs with AddObj, characters only through
 * OccupyCell and ReleaseCell.
 */
#include "core/world/region.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/npc/npc.h"
#include "core/npc/npc_relation.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/skill/missile.h"
#include "core/skill/missile_set.h"
#include "core/world/object_set.h"
#include "scene/region_files.h"
#include "scene/scene_place.h"

namespace {

constexpr int kNearObjectRange = 400;  // map units, excluded
constexpr size_t kMaxMapPathLength = 511;

// The regions by number; 0 is none. Constant-initialised, since the sub-world's regions are built during static
// initialisation, perhaps before this file's.
constinit std::array<KRegion*, 256> l_Numbered{};

// Remembers which region lists each member of one pool. Every step asks this about every member, in an order that
// has little to do with their indices, so a member's entry is the region's number, one byte.
template <int PoolSize>
class Membership {
public:
    using List = std::vector<int> KRegion::*;

    bool Link(int index, KRegion& region, List list) {
        // A member of another region is refused too, so a move between regions must unlink first.
        if (!InPool(index) || m_regions[index] != kNone) return false;
        (region.*list).push_back(index);
        m_regions[index] = region.GetNumber();
        return true;
    }

    // Gives the region that it was in.
    KRegion* Unlink(int index, List list) {
        if (!InPool(index) || m_regions[index] == kNone) return nullptr;
        // Clears the record and looks up the region in one go. The region must stay alive while a
        // member carries its number.
        KRegion* region = l_Numbered[std::exchange(m_regions[index], kNone)];
        // Link lists a member once, so the search stops at it.
        std::vector<int>& members = region->*list;
        if (const auto found = std::ranges::find(members, index); found != members.end()) members.erase(found);
        return region;
    }

    // Visits those who are listed now and still are when their turn comes, whatever the visits do to the list.
    template <typename Visit>
    void ForEach(const KRegion& region, List list, Visit visit) const {
        const uint8_t number = region.GetNumber();
        // A copy, because a visit may erase from the list or grow it. If the list is 5, 8, 9 and
        // the visit to 5 unlinks 8, the record of 8 no longer matches and only 9 follows. Members
        // that arrive meanwhile wait for the next walk.
        const std::vector<int> members(region.*list);
        for (const int member : members) {
            if (m_regions[member] == number) visit(member);
        }
    }

private:
    static constexpr uint8_t kNone = 0;

    static bool InPool(int index) { return index > 0 && index < PoolSize; }

    std::array<uint8_t, PoolSize> m_regions{};
};

// There are only the sub-world's few region slots, so the numbers never run out.
uint8_t TakeNumber(KRegion& region) {
    // Starts at 1 because 0 means no region. The lowest free number is taken, so with 1 and 3 in
    // use the next region gets 2.
    const auto free = std::ranges::find(l_Numbered.begin() + 1, l_Numbered.end(), nullptr);
    *free = &region;
    return static_cast<uint8_t>(free - l_Numbered.begin());
}

Membership<MAX_NPC> l_Npcs;
Membership<MAX_OBJECT> l_Objects;
Membership<MAX_MISSLE> l_Missles;

template <typename Predicate>
int FirstOf(const std::vector<int>& list, Predicate matches) {
    // 0 can mean no match because Link never lists index 0.
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? 0 : *found;
}

}  // namespace

KRegion::KRegion() : m_nNumber(TakeNumber(*this)) {
    m_nNeighbour.fill(kNoRegion);
    m_nNeighbourId.fill(kNoRegion);
}

KRegion::~KRegion() { l_Numbered[m_nNumber] = nullptr; }

void KRegion::Load(int slot, int regionX, int regionY) {
    // Must come first: it resets the slot, the id and the neighbours that are set below.
    Close();
    m_nIndex = slot;
    m_nRegionId = MakeRegionId(regionX, regionY);
    m_nLeft = regionX * kRegionWidth;
    m_nTop = regionY * kRegionHeight;
    // Only the ids are known here. The neighbours' slots stay kNoRegion, as Close left them.
    for (int i = 0; i < kNeighbourCount; ++i) {
        m_nNeighbourId[i] = MakeRegionId(regionX + kNeighbourOffsets[i].x, regionY + kNeighbourOffsets[i].y);
    }
}

bool KRegion::LoadObjectC(std::string_view mapPath) {
    if (mapPath.empty() || mapPath.size() > kMaxMapPathLength) return false;
    // Passes this region's slot, so Load must have set it.
    NpcSet.InsertNpcToRegion(m_nIndex);

    const std::string folder = "\\" + std::string(mapPath);
    const KRPosition2 region{RegionIdX(m_nRegionId), RegionIdY(m_nRegionId)};
    if (const auto container = RegionContainer::Open(folder, region)) {
        ObjSet.ClientAddRegionObj(container->Entry(RegionEntry::Objects));
    } else {
        ObjSet.ClientLoadRegionObj(folder, region.nX, region.nY);
    }
    return true;
}

void KRegion::Close() {
    l_Npcs.ForEach(*this, &KRegion::m_NpcList, [](int index) {
        RemoveNpc(index, false);
        Npc[index].m_Place.region = kNoRegion;
    });
    l_Missles.ForEach(*this, &KRegion::m_MissleList, [](int index) {
        // Unlinked before the pool frees it, so that no record is left for the next user of the
        // index.
        RemoveMissle(index);
        MissleSet.Remove(index);
        Missle[index].m_Place.region = kNoRegion;
    });
    l_Objects.ForEach(*this, &KRegion::m_ObjList, [](int index) { Object[index].Remove(); });

    // Clearing the counts is enough for characters: old values in m_Occupants are overwritten when
    // the first one enters a cell.
    m_NpcCellCount = {};
    m_nIndex = kNoRegion;
    m_nRegionId = kNoRegion;
    m_nNeighbour.fill(kNoRegion);
    m_nNeighbourId.fill(kNoRegion);
}

void KRegion::NewRegActivate() {
    l_Npcs.ForEach(*this, &KRegion::m_NpcList, [](int index) { Npc[index].Activate(); });
    l_Objects.ForEach(*this, &KRegion::m_ObjList, [](int index) { Object[index].Activate(); });
    l_Missles.ForEach(*this, &KRegion::m_MissleList, [](int index) { Missle[index].Activate(); });
    // An empty slot has m_nIndex equal to kNoRegion, which would match a body that stands on no
    // region, hence the test of IsLoaded.
    if (IsLoaded() && LocalPlayer().Body().m_Place.region == m_nIndex) LocalPlayer().Active();
}

void KRegion::AddNpc(int index) { l_Npcs.Link(index, *this, &KRegion::m_NpcList); }

void KRegion::RemoveNpc(int index, bool keepGraphics) {
    l_Npcs.Unlink(index, &KRegion::m_NpcList);
    // Releases the graphics even of a character that was on no list.
    if (!keepGraphics && IsNpcIndex(index)) Npc[index].RemoveRes();
}

void KRegion::AddMissle(int index) { l_Missles.Link(index, *this, &KRegion::m_MissleList); }

void KRegion::RemoveMissle(int index) { l_Missles.Unlink(index, &KRegion::m_MissleList); }

void KRegion::AddObj(int index) {
    // Stopping here keeps a repeated call from counting the object twice on its cell. The object's
    // place must be set before the call.
    if (!l_Objects.Link(index, *this, &KRegion::m_ObjList)) return;
    const KObj& object = Object[index];
    m_ObjCellCount.Add(object.m_Place.cellX, object.m_Place.cellY);
    if (object.m_nObstacle > 0) {
        const MapPoint at = object.GetMpsPos();
        g_ScenePlace.AddObstacle(at.x, at.y, object.m_nObstacle);
    }
}

void KRegion::RemoveObj(int index) {
    KRegion* region = l_Objects.Unlink(index, &KRegion::m_ObjList);
    if (!region) return;
    // The place must still be the one that AddObj saw, since the cell to uncount and the obstacle
    // to clear are worked out from it.
    const KObj& object = Object[index];
    region->m_ObjCellCount.Remove(object.m_Place.cellX, object.m_Place.cellY);
    if (object.m_nObstacle > 0) {
        const MapPoint at = object.GetMpsPos();
        g_ScenePlace.ClearObstacle(at.x, at.y);
    }
}

int KRegion::SearchNpc(uint32_t serverId) const {
    return FirstOf(m_NpcList, [&](int index) { return Npc[index].GetID() == serverId; });
}

int KRegion::SearchNpcSettingIdx(int settingIndex) const {
    return FirstOf(m_NpcList, [&](int index) { return Npc[index].m_nSettingIdx == settingIndex; });
}

int KRegion::SearchNpcName(std::string_view name) const {
    return FirstOf(m_NpcList, [&](int index) { return Npc[index].m_strName == name; });
}

void KRegion::OccupyCell(int npc, int cellX, int cellY) {
    m_NpcCellCount.Add(cellX, cellY);
    // Add ignores a cell outside the region, and the count is then 0, so m_Occupants is never
    // indexed out of range.
    const int count = NpcsOnCell(cellX, cellY);
    if (count == 0) return;
    uint16_t& occupants = m_Occupants[cellX][cellY];
    // The first to enter overwrites, later ones are mixed in. If 5 enters, then 9, the value goes
    // from 5 to 12; when 5 leaves, 12 ^ 5 gives 9, the one that remains.
    occupants = static_cast<uint16_t>(count == 1 ? npc : occupants ^ npc);
}

// The character must be one that occupied this cell, or the combined value no longer yields the
// one left.
void KRegion::ReleaseCell(int npc, int cellX, int cellY) {
    if (NpcsOnCell(cellX, cellY) == 0) return;
    m_NpcCellCount.Remove(cellX, cellY);
    m_Occupants[cellX][cellY] ^= static_cast<uint16_t>(npc);
}

int KRegion::FindNpc(int cellX, int cellY, int npc, int relationMask) const {
    return FindNpc(cellX, cellY, KNpcRelations(npc), relationMask);
}

int KRegion::FindNpc(int cellX, int cellY, const KNpcRelations& relations, int relationMask) const {
    const int count = NpcsOnCell(cellX, cellY);
    if (count == 0) return 0;
    // Every missile asks about several cells a step, so the usual case must not walk the list.
    if (count == 1) return relations.IfRelated(SoleNpcOnCell(cellX, cellY), relationMask);
    // With two or more on the cell the combined value names none of them, so the list is walked
    // and the earliest arrival that matches wins.
    return FirstOf(m_NpcList, [&](int index) {
        const auto& place = Npc[index].m_Place;
        return place.cellX == cellX && place.cellY == cellY && (relations.To(index) & relationMask) != 0;
    });
}

int KRegion::FindObject(int cellX, int cellY, bool pickableOnly) const {
    // Spares the walk for an empty cell and also answers for a cell outside the region.
    if (m_ObjCellCount.At(cellX, cellY) == 0) return 0;
    return FirstOf(m_ObjList, [&](int index) {
        const KObj& object = Object[index];
        return object.m_Place.cellX == cellX && object.m_Place.cellY == cellY && (!pickableOnly || object.IsPickable());
    });
}

int KRegion::FindObjectNear(int x, int y) const {
    int nearest = 0;
    int best = kNearObjectRange * kNearObjectRange;
    for (const int index : m_ObjList) {
        if (!Object[index].IsPickable()) continue;
        const int distance = DistanceSquared(Object[index].GetMpsPos(), {x, y});
        // Squares are compared, so no root is needed: 159999 is near enough, 160000 is not. At
        // equal distance the earlier arrival stays.
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}
