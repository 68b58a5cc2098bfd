// The sub-world's window of regions: opening a map, following the player, and moving things between regions.
#include <cstdlib>
#include <string>

#include "base/file_path.h"
#include "base/ini_file.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/missile.h"
#include "core/skill/missile_set.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"

namespace {

// The halves of an id wrap around, so the neighbour to the left of column 0 is column -1.
MapPoint RegionCoordinates(int regionId) {
    return {static_cast<int16_t>(RegionIdX(regionId)), static_cast<int16_t>(RegionIdY(regionId))};
}

// Compares signed columns and rows, diagonals included: around a centre at (5, 5), region (6, 4)
// is in the window and (7, 5) is not.
bool IsInWindow(int regionId, int centerId) {
    const MapPoint region = RegionCoordinates(regionId);
    const MapPoint center = RegionCoordinates(centerId);
    return std::abs(region.x - center.x) <= 1 && std::abs(region.y - center.y) <= 1;
}

}  // namespace

// Settles the centre first, then fills the slots around it. The centre is whichever slot holds the
// region, not a fixed place in the array, so following the player moves no loaded region.
void KSubWorld::LoadMapC(int mapId, int worldId, int regionId, int x, int y, bool focus) {
    if (mapId != m_nMapId) OpenMap(mapId, worldId);

    if (const int slot = FindRegion(regionId); slot != kNoRegion) {
        m_nCenterRegion = slot;
    } else {
        // The new region takes the old centre's slot, whatever that held.
        LoadRegion(m_nCenterRegion, regionId);
        g_ScenePlace.LoadObstacle(mapId, x / kCellSize, y / kCellSize);
    }
    const KRegion& center = m_Region[m_nCenterRegion];
    g_ScenePlace.SetFocusPosition(center.m_nLeft, center.m_nTop, 0, focus);

    for (const int neighbourId : center.m_nNeighbourId) {
        if (FindRegion(neighbourId) != kNoRegion) continue;
        // Neighbours that are already loaded stay. After a step from column 5 to column 6, the
        // slots of column 4 are out of the window and take the regions of column 7.
        if (const int slot = FindFreeRegion(regionId); slot != kNoRegion) LoadRegion(slot, neighbourId);
    }
    // The links are slots, so they go stale once a slot takes another region; hence all are found
    // again after the last load.
    LinkNeighbours();
}

void KSubWorld::OpenMap(int mapId, int worldId) {
    // Close resets both ids, so the new ones must be set after it.
    Close();
    g_ScenePlace.ClosePlace();

    m_szMapPath.clear();
    g_SetFilePath("/");
    if (KIniFile mapList; mapList.Load(kMapListFile)) {
        m_szMapPath = "maps\\" + mapList.GetString("List", std::to_string(mapId));
    }
    m_nWorldId = worldId;
    m_nMapId = mapId;

    g_ScenePlace.LoadMap(mapId);
    g_ScenePlace.OpenPlace(mapId);
    LocalPlayer().StopAutoPath();
    // The player's slot belonged to the map just closed.
    LocalPlayer().Body().m_Place.region = kNoRegion;
}

void KSubWorld::LoadRegion(int slot, int regionId) {
    const MapPoint region = RegionCoordinates(regionId);
    m_Region[slot].Load(slot, region.x, region.y);
    m_Region[slot].LoadObjectC(m_szMapPath);
}

int KSubWorld::FindFreeRegion(int centerId) const {
    for (int slot = 0; slot < kRegionSlots; ++slot) {
        if (!m_Region[slot].IsLoaded() || !IsInWindow(m_Region[slot].m_nRegionId, centerId)) return slot;
    }
    return kNoRegion;
}

void KSubWorld::LinkNeighbours() {
    for (KRegion& region : m_Region) {
        for (int i = 0; i < kNeighbourCount; ++i) region.m_nNeighbour[i] = FindRegion(region.m_nNeighbourId[i]);
    }
}

void KSubWorld::NpcChangeRegion(int oldRegionId, int newRegionId, int index, bool focus) {
    if (!IsNpcIndex(index)) return;
    KNpc& npc = Npc[index];
    int slot = FindRegion(newRegionId);

    if (oldRegionId == kNoRegion) {
        // Leaves before the ids at the end are written, so a character not yet placed stays as it
        // was.
        if (slot == kNoRegion) return;
        m_Region[slot].AddNpc(index);
        if (focus && g_pRenderBridge) g_pRenderBridge->FreeScenery();
    } else {
        KRegion::RemoveNpc(index, slot != kNoRegion);
        if (npc.IsPlayer()) {
            // m_Place names a slot, which LoadMapC may give to another region, so the map position
            // is worked out beforehand. For the same reason the new slot is looked up again
            // afterwards.
            const MapPoint at = NewMap2Mps(npc.m_Place);
            LoadMapC(m_nMapId, m_nWorldId, newRegionId, at.x, at.y, focus);
            slot = FindRegion(newRegionId);
        }
        if (slot != kNoRegion) m_Region[slot].AddNpc(index);
    }
    // One that has left the window waits, off the map, for its region to be loaded.
    npc.m_nRegionId = newRegionId;
    npc.m_Place.region = slot;
    g_ScenePlace.m_bPlayerPlaced = true;
}

void KSubWorld::MissleChangeRegion(int oldSlot, int newSlot, int index) {
    if (!IsMissleIndex(index)) return;
    // An old slot of kNoRegion means that the missile is on no list yet.
    if (oldSlot != kNoRegion) KRegion::RemoveMissle(index);
    if (KRegion* region = GetRegion(newSlot)) {
        region->AddMissle(index);
    } else if (newSlot == kNoRegion) {
        MissleSet.Remove(index);
    }
}

void KSubWorld::Activate() {
    // Without a map the frame number stands still.
    if (m_nWorldId < 0) return;
    ++m_nFrame;
    for (KRegion& region : m_Region) region.NewRegActivate();
}

// The centre slot and the frame number are kept; LoadMapC loads the next map's first region into
// that slot.
void KSubWorld::Close() {
    for (KRegion& region : m_Region) region.Close();
    m_nWorldId = kNoMap;
    m_nMapId = kNoMap;
}
