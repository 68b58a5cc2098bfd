/*
 * Holds one region's ground images, buildings, obstacles and traps, and answers for the points
 * inside it. Map points go through CellAt, which finds the cell or rejects the point, before a
 * table is read or written. Ground covers that reach over a border are copied in from neighbouring
 * regions and kept sorted among the region's own.
 */
#include "scene/scene_place_region.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int32_t kObstacleBits = 255;  // the kind and the shape; a lookup reads nothing else
constexpr int kMaxObstacleKind = 4;

}  // namespace

void KScenePlaceRegionC::SetNestRegion(const KScenePlaceRegionC& other) {
    const int dx = other.m_Index.nX - m_Index.nX;
    const int dy = other.m_Index.nY - m_Index.nY;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return;
    // Each of the eight neighbours gets its own code and mask bit: dx 1 and dy -1 give kOwnCode +
    // 2. A neighbour already taken in is ignored, so its covers are not added twice.
    const int code = dy + 3 * dx + kOwnCode;
    if (code == kOwnCode || (m_nNestMask & 1u << code)) return;
    m_nNestMask |= 1u << code;

    const auto [left, top] = Corner();
    for (Cover cover : other.m_Covers) {
        const RECT& box = cover.bounds;
        const bool reachesHere =
            box.left < left + kRegionWidth && left < box.right && box.top < top + kRegionHeight && top < box.bottom;
        // Copies that the neighbour itself borrowed are not passed on. Boxes that merely touch the
        // border do not count.
        if (cover.owner != kOwnCode || !reachesHere) continue;
        cover.owner = code;
        cover.image.nHeightLimit = (box.bottom - box.top) / 2;
        AddGrundCoverObj(cover);
    }
}

void KScenePlaceRegionC::AddGrundCoverObj(const Cover& cover) {
    const auto key = [](const Cover& it) { return std::tie(it.layer, it.order, it.bounds.top, it.owner); };
    const auto next = std::ranges::find_if(m_Covers, [&](const Cover& it) { return key(cover) < key(it); });
    // The covers' images are the tail of m_Ground, in the order of m_Covers, so the distance from
    // the end fits both. This insert comes first because the next one invalidates the iterator.
    m_Ground.insert(m_Ground.end() - (m_Covers.end() - next), cover.image);
    m_Covers.insert(next, cover);
}

void KScenePlaceRegionC::GetBuildinObjs(std::vector<KIpotBuildinObj>& branches, std::vector<KIpotBuildinObj>& lines,
                                        std::vector<KIpotBuildinObj>& points) {
    for (KBuildinObj& building : m_Branches) branches.emplace_back(building);
    for (KBuildinObj& building : m_Lines) lines.emplace_back(building);
    for (KBuildinObj& building : m_Points) points.emplace_back(building);
}

std::optional<KRPosition2> KScenePlaceRegionC::CellAt(int x, int y) const {
    const int64_t column = (int64_t{x} - Corner().nX) / kCellSize;
    const int64_t row = (int64_t{y} - Corner().nY) / kCellSize;
    if (column < 0 || column >= kRegionCellsX || row < 0 || row >= kRegionCellsY) return std::nullopt;
    return KRPosition2{static_cast<int>(column), static_cast<int>(row)};
}

int KScenePlaceRegionC::GetObstacleInfoMin(int x, int y, int fineX, int fineY) const {
    const auto cell = CellAt(x, y);
    if (!cell) return 0;
    // The offset within the cell in fine steps: 5 units and a fine part of 512 make 5 * 1024 + 512
    // = 5632.
    const int64_t inX = int64_t{fineX} + (x - Corner().nX) % kCellSize * kOffsetScale;
    const int64_t inY = int64_t{fineY} + (y - Corner().nY) % kCellSize * kOffsetScale;
    return GetCellObstacle(CellIndex(cell->nX, cell->nY), inX, inY);
}

bool KScenePlaceRegionC::AddObstacle(int x, int y, int kind) {
    // A kind outside 0 to 4 is refused before anything is written. False can also mean that the
    // point lies outside the region.
    return kind >= 0 && kind <= kMaxObstacleKind && SetObstacle(x, y, MakeObstacle(kind, ObstacleShape::Whole));
}

bool KScenePlaceRegionC::SetObstacle(int x, int y, int32_t value) {
    const auto cell = CellAt(x, y);
    if (cell) m_Obstacles[CellIndex(cell->nX, cell->nY)] = static_cast<uint8_t>(value & kObstacleBits);
    return cell.has_value();
}

void KScenePlaceRegionC::SetObstacles(const RegionObstacles& cells) {
    for (int column = 0; column < kRegionCellsX; ++column) {
        for (int row = 0; row < kRegionCellsY; ++row) {
            m_Obstacles[CellIndex(column, row)] = static_cast<uint8_t>(cells[column][row] & kObstacleBits);
        }
    }
}

uint32_t KScenePlaceRegionC::GetTrap(int x, int y) const {
    const auto cell = CellAt(x, y);
    // Outside the region the answer is 0. The traps are indexed by column first, without
    // CellIndex.
    return cell ? m_Traps[cell->nX][cell->nY] : 0;
}
