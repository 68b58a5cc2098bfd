// The sub-world's coordinates, view and barrier tests.
#include "core/world/sub_world.h"

#include "scene/scene_place.h"

std::array<KSubWorld, 1> SubWorld;

namespace {

// The view looks down at 30 degrees: heights shrink by this factor, and depth by half.
constexpr double kHeightFactor = 0.866025403784439;
constexpr int kFixedHeightFactor = 887;  // the same in 1/1024

int ViewHeight(int height) { return static_cast<int>(int64_t{height} * kFixedHeightFactor >> kOffsetShift); }

void MoveAlongAxis(int& cell, int& offset, int delta) {
    int64_t moved = int64_t{offset} + delta;
    if (moved < 0) {
        --cell;
        moved += kCellOffsetSpan;
    } else if (moved >= kCellOffsetSpan) {
        ++cell;
        moved -= kCellOffsetSpan;
    }
    offset = static_cast<int>(moved);
}

// The barrier tests of every step call these, so they are kept where the compiler can hold the position in registers:
// copying it through memory in pieces of other sizes stalls each load that follows.
inline RegionPosition MovedBy(const KSubWorld& world, const RegionPosition& from, int dx, int dy) {
    int cellX = from.cellX, offX = from.offX, cellY = from.cellY, offY = from.offY;
    MoveAlongAxis(cellX, offX, dx);
    MoveAlongAxis(cellY, offY, dy);
    return world.WrapCell({from.region, cellX, cellY, offX, offY});
}

inline MapPoint PointIn(const KRegion& region, const RegionPosition& position) {
    return {region.m_nLeft + position.cellX * kCellSize + (position.offX >> kOffsetShift),
            region.m_nTop + position.cellY * kCellSize + (position.offY >> kOffsetShift)};
}

}  // namespace

RegionPosition KSubWorld::Mps2Map(int x, int y) const {
    // A point far off the map would wrap around to the id of a loaded region.
    constexpr int kRegionLimit = 0xFFFF;
    if (x <= -kRegionWidth || y <= -kRegionHeight || x / kRegionWidth > kRegionLimit ||
        y / kRegionHeight > kRegionLimit) {
        return {};
    }
    const int slot = FindRegion(RegionIdAt(x, y));
    if (slot == kNoRegion) return {};
    const int dx = x - m_Region[slot].m_nLeft;
    const int dy = y - m_Region[slot].m_nTop;
    return {slot, dx / kCellSize, dy / kCellSize, dx % kCellSize * kOffsetScale, dy % kCellSize * kOffsetScale};
}

MapPoint KSubWorld::NewMap2Mps(const RegionPosition& position) const {
    const KRegion* region = GetRegion(position.region);
    return region ? PointIn(*region, position) : MapPoint{};
}

int KSubWorld::FindRegion(int regionId) const {
    for (const KRegion& region : m_Region) {
        if (region.m_nRegionId == regionId) return region.m_nIndex;
    }
    return kNoRegion;
}

RegionPosition KSubWorld::Moved(RegionPosition position, int dx, int dy) const {
    return MovedBy(*this, position, dx, dy);
}

RegionPosition KSubWorld::WrapCellAcross(RegionPosition position) const {
    const auto wrap = [&](int& cell, int cells, Neighbour before, Neighbour after) {
        const KRegion* region = GetRegion(position.region);
        if (!region) {
            position.region = kNoRegion;
        } else if (cell < 0) {
            position.region = region->m_nNeighbour[before];
            cell += cells;
        } else if (cell >= cells) {
            position.region = region->m_nNeighbour[after];
            cell -= cells;
        }
    };
    wrap(position.cellX, kRegionCellsX, DIR_LEFT, DIR_RIGHT);
    wrap(position.cellY, kRegionCellsY, DIR_UP, DIR_DOWN);
    return position;
}

void KSubWorld::LookAt(int x, int y, int height) {
    m_nOriginX = static_cast<int>(static_cast<float>(x) - m_ViewSize.x / 2);
    m_nOriginY = static_cast<int>(static_cast<float>(y / 2 - ViewHeight(height)) - m_ViewSize.y / 2);
}

MapPoint KSubWorld::GetMpsByLocalPosition(int x, int y, int height) const {
    return {x + m_nOriginX, (y + m_nOriginY + ViewHeight(height)) * 2};
}

MapPointF KSubWorld::GetMpsByLocalPositionF(float x, float y, float height) const {
    return {x + static_cast<float>(m_nOriginX),
            static_cast<float>((double{y} + m_nOriginY + height * kHeightFactor) * 2)};
}

MapPoint KSubWorld::GetLocalPositionByMps(int x, int y, int height) const {
    return {x - m_nOriginX, y / 2 - m_nOriginY - ViewHeight(height)};
}

MapPointF KSubWorld::GetLocalPositionByMpsF(float x, float y, float height) const {
    return {x - static_cast<float>(m_nOriginX), static_cast<float>(y * 0.5 - m_nOriginY - height * kHeightFactor)};
}

int KSubWorld::GetBarrier(int x, int y) const { return g_ScenePlace.GetObstacleInfo(x, y); }

int KSubWorld::TestBarrier(int x, int y) const {
    return Mps2Map(x, y).region == kNoRegion ? kBarrierUnloaded : GetBarrier(x, y);
}

int KSubWorld::TestBarrier(const RegionPosition& from, int dx, int dy) const {
    const RegionPosition to = MovedBy(*this, from, dx, dy);
    if (!IsSlot(to.region)) return kBarrierUnloaded;
    const MapPoint point = PointIn(m_Region[to.region], to);
    return GetBarrier(point.x, point.y);
}

int KSubWorld::TestBarrierMin(const RegionPosition& from, int dx, int dy, bool testNpcs) const {
    const RegionPosition to = MovedBy(*this, from, dx, dy);
    if (!IsSlot(to.region)) return kBarrierUnloaded;

    constexpr int kFraction = kOffsetScale - 1;
    const MapPoint point = PointIn(m_Region[to.region], to);
    const int obstacle = g_ScenePlace.GetObstacleInfoMin(point.x, point.y, to.offX & kFraction, to.offY & kFraction);
    const bool sameCell = to.region == from.region && to.cellX == from.cellX && to.cellY == from.cellY;
    if (obstacle != kNoBarrier || sameCell) return obstacle;
    return m_Region[to.region].GetBarrierMin(to.cellX, to.cellY, testNpcs);
}
