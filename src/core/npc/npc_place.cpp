// A character's position, and the region lists and occupied cells that go with it.
#include "core/npc/npc.h"
#include "core/world/sub_world.h"

namespace {

// An offset of exactly one cell stays where it is.
void CarryOffset(int& cell, int& offset) {
    // An offset of -10 becomes the span less 10 in the cell before. The loops carry over several
    // cells, and the cell may end up outside its region, which MovePos mends with WrapCell.
    for (; offset < 0; offset += kCellOffsetSpan) --cell;
    for (; offset > kCellOffsetSpan; offset -= kCellOffsetSpan) ++cell;
}

// Rounds to the nearest whole map unit, halves upward: at 1024 to the unit, 1500 gives 1024 and
// 1536 gives 2048. The mask works only while kOffsetScale is a power of two.
int RoundToMapUnit(int offset) { return (offset + kOffsetScale / 2) & ~(kOffsetScale - 1); }

bool IsInsideRegion(const RegionPosition& place) {
    return place.cellX >= 0 && place.cellX < kRegionCellsX && place.cellY >= 0 && place.cellY < kRegionCellsY;
}

}  // namespace

MapPoint KNpc::GetMpsPos() const { return CurrentWorld().NewMap2Mps(m_Place); }

void KNpc::FixPos() {
    m_Place.offX = RoundToMapUnit(m_Place.offX);
    m_Place.offY = RoundToMapUnit(m_Place.offY);
}

void KNpc::OccupyCell() {
    KRegion* region = CurrentWorld().GetRegion(m_Place.region);
    // Client-only characters take up no cell, and off the map there is no region to mark.
    // ReleaseCell has the same conditions, so the two stay paired.
    if (region && !IsClientOnly()) region->OccupyCell(m_nIndex, m_Place.cellX, m_Place.cellY);
}

void KNpc::ReleaseCell() {
    KRegion* region = CurrentWorld().GetRegion(m_Place.region);
    if (region && !IsClientOnly()) region->ReleaseCell(m_nIndex, m_Place.cellX, m_Place.cellY);
}

void KNpc::LeaveMap() {
    if (!IsOnMap()) return;
    KRegion::RemoveNpc(m_nIndex, false);
    ReleaseCell();
    // Cleared last, because ReleaseCell finds the region through m_Place.
    m_Place.region = kNoRegion;
}

// Refuses a place outside the loaded regions.
bool KNpc::Relocate(const RegionPosition& place, bool focus) {
    KSubWorld& world = CurrentWorld();
    const KRegion* from = world.GetRegion(m_Place.region);
    const KRegion* to = world.GetRegion(place.region);
    // Everything is checked before the first change, so a refused move leaves the place and the
    // occupied cell as they were.
    if (!from || !to || !IsInsideRegion(place)) return false;

    ReleaseCell();
    m_Place = place;
    OccupyCell();
    if (to != from) world.NpcChangeRegion(from->m_nRegionId, to->m_nRegionId, m_nIndex, focus);
    return true;
}

void KNpc::MovePos(int dx, int dy) {
    // Works on a copy: if Relocate refuses the new cell, the offsets are not moved either and the
    // character stays put.
    RegionPosition place = m_Place;
    place.offX += dx;
    place.offY += dy;
    CarryOffset(place.cellX, place.offX);
    CarryOffset(place.cellY, place.offY);
    if (place.cellX == m_Place.cellX && place.cellY == m_Place.cellY) {
        m_Place = place;
    } else if (IsOnMap()) {
        Relocate(CurrentWorld().WrapCell(place), false);
    }
}

bool KNpc::MoveNpc(int x, int y) { return Relocate(CurrentWorld().Mps2Map(x, y), true); }

bool KNpc::SetPos(int x, int y) {
    if (x < 0 || y < 0 || MapPoint{x, y} == GetMpsPos()) return false;
    KSubWorld& world = CurrentWorld();
    const KRegion* from = world.GetRegion(m_Place.region);
    // Unlike Relocate, this accepts a character that is in no region yet.
    const int oldId = from ? from->m_nRegionId : kNoRegion;
    const int newId = RegionIdAt(x, y);

    ReleaseCell();
    // For the local player this loads the regions around the point.
    if (newId != oldId) world.NpcChangeRegion(oldId, newId, m_nIndex, true);
    // Converted only after the region change, since the point's region may have been loaded by it.
    // If there is still none, the character is taken off the map, not put back.
    m_Place = world.Mps2Map(x, y);
    if (!IsOnMap()) {
        KRegion::RemoveNpc(m_nIndex, false);
        m_nRegionId = kNoRegion;
        return false;
    }
    OccupyCell();
    StandUpAgain(true);
    return true;
}
