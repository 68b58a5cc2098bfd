/*
 * Searches a grid of free and blocked cells for a path that prefers open ground, since each
 * blocked neighbour makes a cell dearer to enter. FindPath first lets IsCutOff flood outwards from
 * the target, then runs A* from the start with OpenList as its queue, and ConstructPath walks the
 * stored steps back. The per-cell arrays outlive a search. Their marks carry a search number, so
 * ForgetNodes drops old results without clearing, and Visit must come before any other use of a
 * cell's entries.
 */
#include "core/autoplay/a_star_path_finder.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>

#include "scene/map_obstacle_mgr.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// The order decides ties: of two equally cheap ways into a cell the one found first stays.
constexpr Neighbour kVisitOrder[] = {DIR_LEFTUP, DIR_UP,       DIR_RIGHTUP, DIR_LEFT,
                                     DIR_RIGHT,  DIR_LEFTDOWN, DIR_DOWN,    DIR_RIGHTDOWN};

// In 32 bits, which divide faster; a grid has far fewer cells.
MapPoint CellAt(const ObstacleMapEntry& grid, size_t index) {
    const auto cell = static_cast<uint32_t>(index);
    const auto width = static_cast<uint32_t>(grid.width);
    return {static_cast<int>(cell % width) + grid.left, static_cast<int>(cell / width) + grid.top};
}

// A diagonal step is estimated at 20 but costs 14 in the open, so the search leans towards the
// target and the path need not be the cheapest.
int Estimate(MapPoint from, MapPoint to) { return (std::abs(to.x - from.x) + std::abs(to.y - from.y)) * kStraightCost; }

size_t IndexOf(const ObstacleMapEntry& grid, MapPoint cell) {
    // The reverse of CellAt; the cell must lie in the grid. With left 100, top 50 and width 10,
    // cell (103, 52) has index 23.
    return static_cast<size_t>(cell.y - grid.top) * grid.width + static_cast<size_t>(cell.x - grid.left);
}

int CountWalls(const ObstacleMapEntry& grid, MapPoint cell) {
    // Starts at 1 because the result multiplies the step cost: a diagonal step into a cell with
    // two blocked neighbours costs 3 * 14 = 42.
    int factor = 1;
    for (const MapPoint offset : kNeighbourOffsets) factor += !grid.IsFree(cell.x + offset.x, cell.y + offset.y);
    return factor;
}

bool CutsACorner(const ObstacleMapEntry& grid, MapPoint from, MapPoint to) {
    // From (0, 0) to (1, 1) both (1, 0) and (0, 1) must be free. Swapping from and to tests the
    // same two cells.
    return from.x != to.x && from.y != to.y && !(grid.IsFree(to.x, from.y) && grid.IsFree(from.x, to.y));
}

// From a free neighbour, without cutting a corner.
bool CanBeEntered(const ObstacleMapEntry& grid, MapPoint cell) {
    return grid.IsFree(cell.x, cell.y) && std::ranges::any_of(kNeighbourOffsets, [&](MapPoint offset) {
               const MapPoint from{cell.x + offset.x, cell.y + offset.y};
               return grid.IsFree(from.x, from.y) && !CutsACorner(grid, from, cell);
           });
}

}  // namespace

int GetCostInUnarySearch(const ObstacleMapEntry& grid, MapPoint from, MapPoint to) {
    if (!grid.IsFree(to.x, to.y) || CutsACorner(grid, from, to)) return kImpossibleStep;
    return CountWalls(grid, to) * (from.x != to.x && from.y != to.y ? kDiagonalCost : kStraightCost);
}

std::vector<MapPoint> AStarPathFinder::FindPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint target) {
    if (!grid.Contains(start.x, start.y)) return {};
    if (start == target) return {start};

    // Growth fills with zeros, and no search has the number 0, so added cells count as unvisited.
    m_Marks.resize(grid.data.size());
    m_Costs.resize(grid.data.size());
    m_Steps.resize(grid.data.size());
    ForgetNodes();
    if (IsCutOff(grid, start, target)) return {};
    // The flood has closed cells under its own number; without a new one the search would skip
    // them.
    ForgetNodes();
    Visit(IndexOf(grid, start));
    // After Visit, which sets the cost to INT32_MAX. At cost 0 no other way into the start can
    // replace it, so ConstructPath ends there.
    m_Costs[IndexOf(grid, start)] = 0;
    OpenList& open = m_Open;
    open.Clear();
    open.Push(Estimate(start, target), IndexOf(grid, start));

    // Away from the grid's edge a cell's neighbours are looked up by index alone.
    const uint8_t* cells = grid.data.data();
    // Strictly within the edge, so that index arithmetic to any neighbour stays in the grid and in
    // the right row.
    const auto inside = [&grid](MapPoint cell) {
        return cell.x > grid.left && cell.x < grid.left + grid.width - 1 && cell.y > grid.top &&
               cell.y < grid.top + grid.height - 1;
    };
    const auto offsetOf = [&grid](MapPoint step) { return static_cast<ptrdiff_t>(step.y) * grid.width + step.x; };

    // A target seen across a corner is entered by another way, if there is one; failing that the path ends where
    // the target was first seen, as it does beside a target that is blocked.
    const bool mayEnter = CanBeEntered(grid, target);
    std::optional<MapPoint> besideTarget;
    while (!open.Empty()) {
        const size_t at = open.Pop();
        m_Marks[at] |= kClosed;
        const MapPoint from = CellAt(grid, at);
        const int32_t costHere = m_Costs[at];
        const bool fromInside = inside(from);

        for (const Neighbour way : kVisitOrder) {
            const MapPoint step = kNeighbourOffsets[way];
            const MapPoint cell{from.x + step.x, from.y + step.y};
            // Tested before the cell's own state, because a blocked target still ends the search
            // with a path to the cell beside it.
            if (cell == target) {
                const bool enters = GetCostInUnarySearch(grid, from, cell) != kImpossibleStep;
                if (!enters && mayEnter) {
                    if (!besideTarget) besideTarget = from;
                    continue;
                }
                auto path = ConstructPath(grid, start, from);
                if (enters) path.push_back(cell);
                return path;
            }
            const bool diagonal = step.x != 0 && step.y != 0;
            // From a cell on the edge this may point into another row or outside the array, so it
            // is used only once the checks below have passed.
            const size_t index = at + offsetOf(step);
            if (fromInside) {
                if (cells[index] != ObstacleMapEntry::kFree) continue;
                // The same rule as CutsACorner, by index.
                if (diagonal && (cells[at + step.x] != ObstacleMapEntry::kFree ||
                                 cells[at + offsetOf({0, step.y})] != ObstacleMapEntry::kFree)) {
                    continue;
                }
            } else if (!grid.IsFree(cell.x, cell.y) || CutsACorner(grid, from, cell)) {
                continue;
            }
            // Comes before IsClosed, as the mark may still hold the closed flag of an earlier
            // search.
            Visit(index);
            if (IsClosed(index)) continue;
            uint8_t& steps = m_Steps[index];
            // The low bits of a step cache the result of CountWalls. That is at least 1, so 0
            // means not yet counted.
            int walls = steps & ((1 << kWayShift) - 1);
            if (walls == 0) {
                walls = 1;
                if (inside(cell)) {
                    for (const MapPoint around : kNeighbourOffsets) {
                        walls += cells[index + offsetOf(around)] != ObstacleMapEntry::kFree;
                    }
                } else {
                    walls = CountWalls(grid, cell);
                }
            }
            const int32_t cost = costHere + walls * (diagonal ? kDiagonalCost : kStraightCost);
            if (cost >= m_Costs[index]) {
                steps = static_cast<uint8_t>((steps & ~((1 << kWayShift) - 1)) | walls);
                continue;
            }
            // A cell that is open already keeps its place in the queue, by the score it was first given.
            const bool isNew = m_Costs[index] == INT32_MAX;
            m_Costs[index] = cost;
            // The high bits hold the way that led into this cell, which ConstructPath follows
            // backwards.
            steps = static_cast<uint8_t>(way << kWayShift | walls);
            if (isNew) open.Push(cost + Estimate(cell, target), index);
        }
    }
    if (besideTarget) return ConstructPath(grid, start, *besideTarget);
    return {};
}

// The queue starts as a ring of buckets, one score to a bucket, and changes to a heap for the rest
// of the search once the scores spread too far. Clearing returns it to the ring.
void AStarPathFinder::OpenList::Clear() {
    for (auto& bucket : m_Buckets) bucket.clear();
    m_Heap.clear();
    m_bHeap = false;
    m_nCount = 0;
}

void AStarPathFinder::OpenList::Push(int score, size_t index) {
    // With the score in the upper half, comparing entries compares scores first. Scores must not
    // be negative, and indices must fit in 32 bits.
    const uint64_t entry = static_cast<uint64_t>(score) << 32 | index;
    // Keeps all scores in the ring within kBucketCount consecutive values, so that no two share a
    // bucket. With eight buckets, 10 to 17 would fit, but 18 would fall in with 10.
    if (!m_bHeap && m_nCount > 0 && (score < m_nHigh - kBucketCount + 1 || score > m_nLow + kBucketCount - 1)) {
        // The scores have spread too far for the ring: the rest of the search goes by the heap.
        for (auto& bucket : m_Buckets) {
            m_Heap.insert(m_Heap.end(), bucket.begin(), bucket.end());
            bucket.clear();
        }
        std::ranges::make_heap(m_Heap, std::greater<>());
        m_bHeap = true;
    }
    ++m_nCount;
    if (m_bHeap) {
        m_Heap.push_back(entry);
        std::ranges::push_heap(m_Heap, std::greater<>());
        return;
    }
    // An empty ring has no range to keep to, so it starts again at this score.
    if (m_nCount == 1) m_nLow = m_nHigh = score;
    m_nLow = std::min(m_nLow, score);
    m_nHigh = std::max(m_nHigh, score);
    m_Buckets[static_cast<size_t>(score) % kBucketCount].push_back(entry);
}

size_t AStarPathFinder::OpenList::Pop() {
    // The queue must not be empty: the scan for a filled bucket below would find none and not end.
    --m_nCount;
    uint64_t entry = 0;
    if (m_bHeap) {
        std::ranges::pop_heap(m_Heap, std::greater<>());
        entry = m_Heap.back();
        m_Heap.pop_back();
    } else {
        while (m_Buckets[static_cast<size_t>(m_nLow) % kBucketCount].empty()) ++m_nLow;
        auto& bucket = m_Buckets[static_cast<size_t>(m_nLow) % kBucketCount];
        // Among equal scores the ring gives the latest entry, whereas the heap gives the lowest
        // index.
        entry = bucket.back();
        bucket.pop_back();
    }
    // The cast drops the score and leaves the index.
    return static_cast<uint32_t>(entry);
}

void AStarPathFinder::InitAStar(size_t cells) {
    // Only reserves memory; FindPath sets the sizes itself.
    m_Marks.reserve(cells);
    m_Costs.reserve(cells);
    m_Steps.reserve(cells);
}

void AStarPathFinder::ForgetNodes() {
    // A higher number makes all marks stale at once, without touching the arrays.
    if (++m_nSearch <= kLastSearch) return;
    // The numbers have gone round, so old marks could pass for new ones.
    std::ranges::fill(m_Marks, 0);
    m_nSearch = 1;
}

// A target in a small pocket of its own, such as a closed yard, would have the search flood all the rest of the map
// before it gives up; a plain flood from the target's side finds that out at a fraction of the cost.
bool AStarPathFinder::IsCutOff(const ObstacleMapEntry& grid, MapPoint start, MapPoint target) {
    // The flood enters only free cells and could not reach a blocked start. A start beside the
    // target needs no flood, as the search meets the target among its first neighbours.
    if (!grid.IsFree(start.x, start.y) || (std::abs(start.x - target.x) <= 1 && std::abs(start.y - target.y) <= 1)) {
        return false;
    }
    std::vector<size_t>& pending = m_Flood;
    pending.clear();
    const auto reach = [&](MapPoint cell) {
        const size_t index = IndexOf(grid, cell);
        Visit(index);
        if (IsClosed(index)) return;
        // Closed on being queued, so a cell enters the list only once.
        m_Marks[index] |= kClosed;
        pending.push_back(index);
    };
    // Starts from the neighbours without a corner check, because FindPath may end beside a target
    // that it sees across a corner.
    for (const MapPoint step : kNeighbourOffsets) {
        const MapPoint cell{target.x + step.x, target.y + step.y};
        if (grid.IsFree(cell.x, cell.y)) reach(cell);
    }
    const size_t startIndex = IndexOf(grid, start);
    // The list is both queue and record and grows during the loop, hence the index in place of an
    // iterator.
    for (size_t next = 0; next < pending.size(); ++next) {
        // Past the limit the question stays open, and false leaves it to the real search.
        if (pending.size() > kLargestPocket || pending[next] == startIndex) return false;
        const MapPoint from = CellAt(grid, pending[next]);
        for (const MapPoint step : kNeighbourOffsets) {
            const MapPoint cell{from.x + step.x, from.y + step.y};
            if (grid.IsFree(cell.x, cell.y) && !CutsACorner(grid, from, cell)) reach(cell);
        }
    }
    // Here the flood has run dry. A target without a free neighbour leaves the list empty and
    // counts as cut off.
    return std::ranges::find(pending, startIndex) == pending.end();
}

void AStarPathFinder::Visit(size_t index) {
    // The shift drops the closed flag, so a cell closed in this search keeps its entries.
    if (m_Marks[index] >> kSearchShift == m_nSearch) return;
    m_Marks[index] = static_cast<uint8_t>(m_nSearch << kSearchShift);
    m_Costs[index] = INT32_MAX;
    m_Steps[index] = 0;
}

std::vector<MapPoint> AStarPathFinder::ConstructPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint end) const {
    std::vector<MapPoint> path{end};
    // The end must have been reached in the current search; if it is the start itself, the path is
    // that one cell.
    while (path.back() != start) {
        const MapPoint cell = path.back();
        const MapPoint step = kNeighbourOffsets[m_Steps[IndexOf(grid, cell)] >> kWayShift];
        path.push_back({cell.x - step.x, cell.y - step.y});
    }
    std::ranges::reverse(path);
    return path;
}
