#include "core/autoplay/a_star_path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

#include "scene/map_obstacle_mgr.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

constexpr Neighbour kVisitOrder[] = {DIR_LEFTUP, DIR_UP,       DIR_RIGHTUP, DIR_LEFT,
                                     DIR_RIGHT,  DIR_LEFTDOWN, DIR_DOWN,    DIR_RIGHTDOWN};

struct OpenCell {
    int score;  // the cost so far and the estimate of the rest
    MapPoint cell;

    bool operator>(const OpenCell& other) const { return score > other.score; }
};

int Estimate(MapPoint from, MapPoint to) { return (std::abs(to.x - from.x) + std::abs(to.y - from.y)) * kStraightCost; }

}  // namespace

int GetCostInUnarySearch(const ObstacleMapEntry& grid, MapPoint from, MapPoint to) {
    if (!grid.IsFree(to.x, to.y)) return kImpossibleStep;
    const bool diagonal = from.x != to.x && from.y != to.y;
    if (diagonal && !(grid.IsFree(to.x, from.y) && grid.IsFree(from.x, to.y))) return kImpossibleStep;

    int factor = 1;
    for (const MapPoint offset : kNeighbourOffsets) factor += !grid.IsFree(to.x + offset.x, to.y + offset.y);
    return factor * (diagonal ? kDiagonalCost : kStraightCost);
}

std::vector<MapPoint> AStarPathFinder::FindPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint target) {
    if (!grid.Contains(start.x, start.y)) return {};
    if (start == target) return {start};

    m_Nodes.assign(grid.data.size(), {});
    NodeAt(grid, start).cost = 0;
    std::priority_queue<OpenCell, std::vector<OpenCell>, std::greater<>> open;
    open.push({Estimate(start, target), start});

    while (!open.empty()) {
        const MapPoint from = open.top().cell;
        open.pop();
        Node& current = NodeAt(grid, from);
        if (current.closed) continue;  // it was queued again at a lower cost
        current.closed = true;

        for (const Neighbour way : kVisitOrder) {
            const MapPoint cell{from.x + kNeighbourOffsets[way].x, from.y + kNeighbourOffsets[way].y};
            if (cell == target) {
                auto path = ConstructPath(grid, start, from);
                if (GetCostInUnarySearch(grid, from, cell) != kImpossibleStep) path.push_back(cell);
                return path;
            }
            if (!grid.Contains(cell.x, cell.y)) continue;
            Node& node = NodeAt(grid, cell);
            if (node.closed) continue;
            const int step = GetCostInUnarySearch(grid, from, cell);
            if (step == kImpossibleStep || current.cost + step >= node.cost) continue;
            node = {.cost = current.cost + step, .cameBy = static_cast<uint8_t>(way)};
            open.push({node.cost + Estimate(cell, target), cell});
        }
    }
    return {};
}

AStarPathFinder::Node& AStarPathFinder::NodeAt(const ObstacleMapEntry& grid, MapPoint cell) {
    return m_Nodes[(cell.y - grid.top) * grid.width + cell.x - grid.left];
}

std::vector<MapPoint> AStarPathFinder::ConstructPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint end) {
    std::vector<MapPoint> path{end};
    while (path.back() != start) {
        const MapPoint cell = path.back();
        const MapPoint step = kNeighbourOffsets[NodeAt(grid, cell).cameBy];
        path.push_back({cell.x - step.x, cell.y - step.y});
    }
    std::ranges::reverse(path);
    return path;
}
