// Finds a way between two cells of a map's obstacle grid.
#pragma once

#include <cstddef>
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
    // A node belongs to the current search only when its search number is the current one, so nothing is cleared
    // between searches.
    struct Node {
        int32_t cost = 0;  // from the start
        uint16_t search = 0;
        uint8_t walls = 0;       // 1 + the blocked cells around, or 0 while not yet counted
        uint8_t cameBy : 7 = 0;  // a Neighbour
        bool closed : 1 = false;
    };
    static_assert(sizeof(Node) == 8);  // the search is bound by memory

    // The cells still to be looked at, lowest score first. Scores lie close together, so they are kept in a ring of
    // buckets, one a score; should they spread wider than the ring, a heap takes over for the rest of the search.
    class OpenList {
    public:
        OpenList() : m_Buckets(kBucketCount) {}

        void Clear();
        void Push(int score, size_t index);
        size_t Pop();
        bool Empty() const { return m_nCount == 0; }

    private:
        static constexpr int kBucketCount = 1 << 16;

        std::vector<std::vector<uint64_t>> m_Buckets;  // the score above the index
        std::vector<uint64_t> m_Heap;
        bool m_bHeap = false;
        size_t m_nCount = 0;
        int m_nLow = 0, m_nHigh = 0;  // of the scores in the ring; none lies below m_nLow
    };

    static constexpr size_t kLargestPocket = 1 << 14;  // cells

    void ForgetNodes();
    bool IsCutOff(const ObstacleMapEntry& grid, MapPoint start, MapPoint target);
    Node& Visit(size_t index);
    std::vector<MapPoint> ConstructPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint end) const;

    std::vector<Node> m_Nodes;  // one for each cell; the memory is kept between searches
    uint16_t m_nSearch = 0;
    OpenList m_Open;
    std::vector<size_t> m_Flood;
};
