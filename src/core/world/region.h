// One loaded region of the map: who and what stands on it, and which cells they occupy.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "scene/geometry.h"

class KNpcRelations;

// Answers of the barrier tests, besides the map's own obstacle kinds.
inline constexpr int kNoBarrier = 0;
inline constexpr int kBarrierNpc = 4;
inline constexpr int kBarrierUnloaded = 255;

// A character, object or missile is on the list of at most one region. Indices outside their pool and cells outside
// the region are ignored everywhere.
class KRegion {
public:
    KRegion();
    ~KRegion();
    KRegion(const KRegion&) = delete;
    KRegion& operator=(const KRegion&) = delete;

    // Closes the slot and makes it the empty region at these region coordinates.
    void Load(int slot, int regionX, int regionY);
    // Takes in the characters that wait for this region and adds the ground objects of its file.
    bool LoadObjectC(std::string_view mapPath);
    // Takes the characters off the map, frees the missiles and objects, and empties the slot.
    void Close();
    bool IsLoaded() const { return m_nRegionId != kNoRegion; }

    // One logic step of everything here. Members may come and go meanwhile.
    void NewRegActivate();

    // Adding does nothing to one that is already on a list; removing takes it off whichever list it is on.
    void AddNpc(int index);
    static void RemoveNpc(int index, bool keepGraphics);
    void AddMissle(int index);
    static void RemoveMissle(int index);
    // An object also occupies its cell and puts its obstacle into the scene.
    void AddObj(int index);
    static void RemoveObj(int index);

    // Pool indices in order of arrival. Copy a list before adding or removing while walking it.
    std::span<const int> Npcs() const { return m_NpcList; }
    std::span<const int> Missles() const { return m_MissleList; }

    // Counts the characters on a cell. Whoever moves a character keeps this up to date; AddNpc does not.
    void OccupyCell(int npc, int cellX, int cellY);
    void ReleaseCell(int npc, int cellX, int cellY);
    int NpcsOnCell(int cellX, int cellY) const { return m_NpcCellCount.At(cellX, cellY); }
    // The character on a cell inside the region that holds exactly one.
    int SoleNpcOnCell(int cellX, int cellY) const { return m_Occupants[cellX][cellY]; }
    // kBarrierNpc when `test` is set and a character occupies the cell. The count is read whether or not `test` is
    // set: way-finding asks this for every move that it tries, with a `test` that varies from try to try.
    int GetBarrierMin(int cellX, int cellY, bool test) const {
        const bool occupied = NpcsOnCell(cellX, cellY) > 0;
        return test && occupied ? kBarrierNpc : kNoBarrier;
    }
    // The same for a cell inside the region, by its number (CellIndex), for a caller that has checked the cell. Both
    // questions are asked, without a branch, for the tries of way-finding.
    int GetBarrierMin(int cell, bool test) const {
        const bool occupied = m_NpcCellCount.AtInside(cell) > 0;
        return (test & occupied) ? kBarrierNpc : kNoBarrier;
    }

    // The searches give the first match as a pool index, or 0.
    int SearchNpc(uint32_t serverId) const;
    int SearchNpcSettingIdx(int settingIndex) const;
    int SearchNpcName(std::string_view name) const;
    // A character on the cell whose relation to `npc` shares a bit with the mask.
    int FindNpc(int cellX, int cellY, int npc, int relationMask) const;
    int FindNpc(int cellX, int cellY, const KNpcRelations& relations, int relationMask) const;
    int FindObject(int cellX, int cellY, bool pickableOnly) const;
    // The nearest item or money within 400 units of a map point.
    int FindObjectNear(int x, int y) const;

    // Tells the regions apart in one byte, loaded or not, in the pools' records of who is on which region.
    uint8_t GetNumber() const { return m_nNumber; }

    int m_nIndex = kNoRegion;  // its slot in the sub-world
    int m_nRegionId = kNoRegion;
    int m_nLeft = 0;  // map units
    int m_nTop = 0;
    std::array<int, kNeighbourCount> m_nNeighbour;  // slots by Neighbour; kNoRegion when not loaded
    std::array<int, kNeighbourCount> m_nNeighbourId;

private:
    class CellCounts {
    public:
        void Add(int x, int y) {
            if (Holds(x, y)) ++m_counts[CellIndex(x, y)];
        }
        void Remove(int x, int y) {
            if (At(x, y) > 0) --m_counts[CellIndex(x, y)];
        }
        int At(int x, int y) const { return Holds(x, y) ? m_counts[CellIndex(x, y)] : 0; }
        int AtInside(int cell) const { return m_counts[cell]; }

    private:
        static bool Holds(int x, int y) { return x >= 0 && x < kRegionCellsX && y >= 0 && y < kRegionCellsY; }

        std::array<uint16_t, kRegionCells> m_counts{};
    };

    uint8_t m_nNumber;
    std::vector<int> m_NpcList;
    std::vector<int> m_ObjList;
    std::vector<int> m_MissleList;
    CellCounts m_NpcCellCount;
    // The indices of each cell's characters, combined by exclusive or: for a cell with one, it is that one.
    std::array<std::array<uint16_t, kRegionCellsY>, kRegionCellsX> m_Occupants{};
    CellCounts m_ObjCellCount;
};
