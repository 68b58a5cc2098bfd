// The sub-world's coordinates, view and barrier tests.
#include "core/world/sub_world.h"

#include <bit>

#include "scene/scene_place.h"
#include "scene/scene_place_region.h"

std::array<KSubWorld, 1> SubWorld;

namespace {

// The view looks down at 30 degrees: heights shrink by this factor, and depth by half.
constexpr double kHeightFactor = 0.866025403784439;
constexpr int kFixedHeightFactor = 887;  // the same in 1/1024

int ViewHeight(int height) { return static_cast<int>(int64_t{height} * kFixedHeightFactor >> kOffsetShift); }

// A move carries into the next cell at most once. In a crowd, moves and the tries of way-finding cross cell edges in
// no order that a branch predictor could learn, so the carry is counted rather than branched on.
void MoveAlongAxis(int& cell, int& offset, int delta) {
    const int64_t moved = int64_t{offset} + delta;
    const int carry = int{moved >= kCellOffsetSpan} - int{moved < 0};
    cell += carry;
    offset = static_cast<int>(moved - int64_t{carry} * kCellOffsetSpan);
}

// A place in a region along one axis, in 1/1024 map units from the region's edge. The cell's span is a power of two,
// so the cell is a shift of it and the offset in the cell a mask: a move from one such place to another is an
// addition, whatever cell edges it crosses, and asks no question of the carry.
struct AxisInRegion {
    static_assert(std::has_single_bit(unsigned{kCellOffsetSpan}));
    static constexpr int kSpanShift = std::countr_zero(unsigned{kCellOffsetSpan});

    AxisInRegion(int cell, int offset) : units(int64_t{cell} * kCellOffsetSpan + offset) {}
    explicit AxisInRegion(int64_t inRegion) : units(inRegion) {}
    int Cell() const { return static_cast<int>(units >> kSpanShift); }
    int64_t Offset() const { return units & (kCellOffsetSpan - 1); }

    int64_t units;
};

// The 64 directions' moves of one map unit, x and y side by side, for the tries of way-finding: one table takes one
// register fewer in their loop, which would otherwise keep its values on the stack.
struct UnitMove {
    int x, y;
};
constexpr std::array<UnitMove, kDirectionCount> kUnitMoves = [] {
    std::array<UnitMove, kDirectionCount> moves{};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        moves[direction] = {g_nCos[direction], g_nSin[direction]};
    }
    return moves;
}();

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

bool IsCellOfRegion(int cellX, int cellY) {
    return cellX >= 0 && cellX < kRegionCellsX && cellY >= 0 && cellY < kRegionCellsY;
}

// The scene's region that answers the obstacle lookups of a region by cell, where its cells are the region's own. The
// scene finds the region of a point by truncating division, so that a region left of or above the map's corner has to
// be asked point by point, as do regions that the scene has not loaded.
const KScenePlaceRegionC* SceneRegionOf(const KRegion& region) {
    if (region.m_nLeft < 0 || region.m_nTop < 0) return nullptr;
    return g_ScenePlace.GetProcessRegion({region.m_nLeft / kRegionWidth, region.m_nTop / kRegionHeight});
}

int ObstacleAtPoint(const KRegion& region, const RegionPosition& position) {
    constexpr int kFraction = kOffsetScale - 1;
    const MapPoint point = PointIn(region, position);
    return g_ScenePlace.GetObstacleInfoMin(point.x, point.y, position.offX & kFraction, position.offY & kFraction);
}

// A free cell that a move enters may be occupied. In a crowd, whether a try stays in its cell and whether it meets an
// obstacle or a character follow no pattern, so both answers are worked out and one is chosen, without a branch.
int OrOccupied(int obstacle, int occupied) { return obstacle != kNoBarrier ? obstacle : occupied; }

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
    return KBarrierProbe(*this, from, testNpcs).Test(dx, dy);
}

KBarrierProbe::KBarrierProbe(const KSubWorld& world, const RegionPosition& from, bool testNpcs)
    : m_World(world),
      m_From(from),
      m_pRegion(world.GetRegion(from.region)),
      m_pScene(m_pRegion ? SceneRegionOf(*m_pRegion) : nullptr),
      m_nInRegionX(AxisInRegion(from.cellX, from.offX).units),
      m_nInRegionY(AxisInRegion(from.cellY, from.offY).units),
      m_nFromCell(IsCellOfRegion(from.cellX, from.cellY) ? CellIndex(from.cellX, from.cellY) : kNoCell),
      m_bTestNpcs(testNpcs) {}

inline int KBarrierProbe::TestInRegion(int64_t dx, int64_t dy) const {
    const AxisInRegion x(m_nInRegionX + dx), y(m_nInRegionY + dy);
    const int cellX = x.Cell(), cellY = y.Cell();
    // Such a move's cell and offset are those of the scene region's cells, as the point that it makes would give.
    if (!m_pScene || !IsCellOfRegion(cellX, cellY)) return kAcross;
    const int cell = CellIndex(cellX, cellY);
    const int obstacle = m_pScene->GetCellObstacle(cell, x.Offset(), y.Offset());
    // Its own cell never stops a character.
    return OrOccupied(obstacle, m_pRegion->GetBarrierMin(cell, m_bTestNpcs & (cell != m_nFromCell)));
}

int KBarrierProbe::Test(int dx, int dy) const {
    const int barrier = TestInRegion(dx, dy);
    return barrier != kAcross ? barrier : TestAcross(dx, dy);
}

int KBarrierProbe::FirstFree(std::span<const uint8_t> directions, int step) const {
    // Asked once here, so that the loop need not ask it for every try.
    if (!m_pScene) return FirstFreeFrom(directions, 0, step);
    for (size_t tried = 0; tried < directions.size(); ++tried) {
        const UnitMove move = kUnitMoves[directions[tried]];
        const int barrier = TestInRegion(int64_t{step} * move.x, int64_t{step} * move.y);
        if (barrier == kAcross) return FirstFreeFrom(directions, tried, step);
        if (barrier == kNoBarrier) return static_cast<int>(tried);
    }
    return -1;
}

int KBarrierProbe::FirstFreeFrom(std::span<const uint8_t> directions, size_t first, int step) const {
    for (size_t tried = first; tried < directions.size(); ++tried) {
        const int direction = directions[tried];
        if (Test(step * g_nCos[direction], step * g_nSin[direction]) == kNoBarrier) return static_cast<int>(tried);
    }
    return -1;
}

int KBarrierProbe::TestAcross(int dx, int dy) const {
    const RegionPosition to = MovedBy(m_World, m_From, dx, dy);
    const KRegion* region = m_World.GetRegion(to.region);
    if (!region) return kBarrierUnloaded;
    // A position that lies further out than the next region is left to the point lookup, which checks its range.
    const KScenePlaceRegionC* scene = IsCellOfRegion(to.cellX, to.cellY) ? SceneRegionOf(*region) : nullptr;
    const int obstacle =
        scene ? scene->GetCellObstacle(CellIndex(to.cellX, to.cellY), to.offX, to.offY) : ObstacleAtPoint(*region, to);
    // Its own cell never stops a character.
    const bool sameCell = to.region == m_From.region && to.cellX == m_From.cellX && to.cellY == m_From.cellY;
    return OrOccupied(obstacle, region->GetBarrierMin(to.cellX, to.cellY, m_bTestNpcs && !sameCell));
}
