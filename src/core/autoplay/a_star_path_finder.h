// Finds a way between two cells of a map's obstacle grid.
#pragma once

#include <cstdint>
#include <vector>

#include "core/world/geometry.h"

struct ObstacleMapEntry;

inline constexpr int kImpossibleStep = -1;

// The cost of a step to a neighbouring cell. It grows with the obstacles around that cell, so that paths keep off the
// walls; a diagonal step never cuts a corner.
int GetCostInUnarySearch(const ObstacleMapEntry& grid, MapPoint from, MapPoint to);

class AStarPathFinder {
public:
    // The cells from the start to the target, or to a cell beside a target that cannot be entered; empty when there is
    // no way. The estimate favours speed, so the path need not be the cheapest.
    std::vector<MapPoint> FindPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint target);

private:
    struct Node {
        int32_t cost = INT32_MAX;  // from the start
        uint8_t cameBy = 0;        // a Neighbour
        bool closed = false;
    };

    Node& NodeAt(const ObstacleMapEntry& grid, MapPoint cell);
    std::vector<MapPoint> ConstructPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint end);

    std::vector<Node> m_Nodes;  // one for each cell; the memory is kept between searches
};
