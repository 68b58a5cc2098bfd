// One loaded region of the map: its ground, its buildings and its obstacles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "scene/building.h"
#include "scene/region_files.h"

// The loader thread makes it and then hands it to the render thread for good.
class KScenePlaceRegionC {
public:
    explicit KScenePlaceRegionC(KRPosition2 index) : m_Index(index) {}

    // A part that is missing or damaged stays empty.
    void LoadRe(std::string_view folder);
    void Load(const RegionContainer& container);

    KRPosition2 GetRegionIndex() const { return m_Index; }

    // Takes copies of an adjacent region's cover objects that reach into this one, once for each neighbour.
    void SetNestRegion(const KScenePlaceRegionC& other);

    // The tiles, then the cover objects in their order.
    std::span<const KRUGroundImage> GetGround() const { return m_Ground; }
    // Appends the buildings that the draw-order tree takes.
    void GetBuildinObjs(std::vector<KIpotBuildinObj>& branches, std::vector<KIpotBuildinObj>& lines,
                        std::vector<KIpotBuildinObj>& points);
    std::span<KBuildinObj> GetAboveHeadLayer() { return m_AboveHead; }

    // Points are map units, and fine offsets 1/1024 of one. Outside the region all is free and nothing can be changed.
    int GetObstacleInfoMin(int x, int y, int fineX, int fineY) const;
    // The same for a cell of the region, by its number (CellIndex of a column and row inside it), and a point inside
    // the cell in 1/1024 map units from its top-left corner. Way-finding asks this for every move that it tries.
    int GetCellObstacle(int cell, int64_t inX, int64_t inY) const {
        const int value = m_Obstacles[cell];
        // Most cells are free, even in a crowd: only the others have a shape to ask about.
        if (value == 0) [[likely]]
            return 0;
        return ObstacleInShape(value, inX, inY);
    }
    bool AddObstacle(int x, int y, int kind);
    bool ClearObstacle(int x, int y) { return SetObstacle(x, y, 0); }
    uint32_t GetTrap(int x, int y) const;

private:
    struct Cover {
        KRUGroundImage image;
        RECT bounds;  // map units
        int layer;
        int order;
        int owner;  // the neighbour code of the region that it comes from
    };

    // Where the region's top-left corner lies, in map units.
    KRPosition2 Corner() const { return {m_Index.nX * kRegionWidth, m_Index.nY * kRegionHeight}; }
    std::optional<KRPosition2> CellAt(int x, int y) const;
    // The kind of a cell's obstacle where the point lies inside its shape, and otherwise 0.
    static int ObstacleInShape(int value, int64_t inX, int64_t inY) {
        constexpr int kKindMask = 15;
        return IsInShape(static_cast<ObstacleShape>(value >> 4 & kKindMask), inX, inY) ? value & kKindMask : 0;
    }
    // The point is measured from the cell's top-left corner, in 1/1024 map units.
    static bool IsInShape(ObstacleShape shape, int64_t x, int64_t y) {
        switch (shape) {
            case ObstacleShape::UpperLeft: return x + y <= kCellOffsetSpan;
            case ObstacleShape::UpperRight: return x >= y;
            case ObstacleShape::LowerLeft: return x <= y;
            case ObstacleShape::LowerRight: return x + y >= kCellOffsetSpan;
            default: return true;
        }
    }
    bool SetObstacle(int x, int y, int32_t value);
    void SetObstacles(const RegionObstacles& cells);
    bool IsNear(int x, int y) const;

    void LoadTraps(ByteReader entry);
    void LoadGround(ByteReader entry);
    void LoadTiles(ByteReader tiles, uint32_t count);
    void LoadBuildings(ByteReader entry);
    void AddGrundCoverObj(const Cover& cover);

    // A neighbour at (dx, dy) has the code dy + 3 dx + kOwnCode.
    static constexpr int kOwnCode = 4;

    KRPosition2 m_Index;
    uint32_t m_nNestMask = 0;  // a bit for the code of each linked neighbour
    // Only the kind and shape bits of each cell, by CellIndex: way-finding asks for them very often, and bytes
    // keep the cells of the regions around the player in the nearest cache.
    std::array<uint8_t, kRegionCells> m_Obstacles{};
    std::vector<KRUGroundImage> m_Ground;
    std::vector<Cover> m_Covers;  // match the tail of m_Ground
    std::vector<KBuildinObj> m_Branches, m_Lines, m_Points, m_AboveHead;
    std::array<std::array<uint32_t, kRegionCellsY>, kRegionCellsX> m_Traps{};
};
