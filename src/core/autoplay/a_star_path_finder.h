// Finds a way between two cells of a map's obstacle grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/geometry.h"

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

    // Takes the memory for searches over grids of up to this many cells, so that none has to take it as it goes.
    void InitAStar(size_t cells);
    // The cells that a search can cover with the memory it has.
    size_t GetPoolSize() const { return m_Marks.capacity(); }

private:
    // What the search knows of each cell lies in three arrays, so that the look at whether a neighbour is finished
    // with, which most looks end with, touches only one byte a cell. A cell belongs to the current search only when
    // its mark carries the current search number, so nothing is cleared between searches.
    static constexpr uint8_t kClosed = 1;
    static constexpr int kSearchShift = 1;
    static constexpr uint8_t kLastSearch = UINT8_MAX >> kSearchShift;
    static constexpr int kWayShift = 4;  // of a step byte: the walls below, the Neighbour it was reached by above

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
    // Makes the cell known to the search, when it is not yet.
    void Visit(size_t index);
    bool IsClosed(size_t index) const { return (m_Marks[index] & kClosed) != 0; }
    std::vector<MapPoint> ConstructPath(const ObstacleMapEntry& grid, MapPoint start, MapPoint end) const;

    // One entry for each cell; the memory is kept between searches.
    std::vector<uint8_t> m_Marks;  // the search number and kClosed
    std::vector<int32_t> m_Costs;  // from the start
    std::vector<uint8_t> m_Steps;
    uint8_t m_nSearch = 0;
    OpenList m_Open;
    std::vector<size_t> m_Flood;
};
