// The obstacle grids of whole maps, over which automatic routes are planned.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/paint_records.h"

// One byte for each cell of 32 by 32 map units. Cell numbers are the map's, not the grid's.
struct ObstacleMapEntry {
    static constexpr uint8_t kFree = 0;
    static constexpr uint8_t kBlocked = 255;

    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> data;  // row after row

    bool Contains(int cellX, int cellY) const {
        return cellX >= left && cellX < left + width && cellY >= top && cellY < top + height;
    }
    // False outside the grid.
    bool IsFree(int cellX, int cellY) const {
        return Contains(cellX, cellY) && data[static_cast<size_t>((cellY - top) * width + cellX - left)] == kFree;
    }
};

class KMapObstacleMgr {
public:
    // Prepares the map's grid, from its cached bitmap or else from its regions; false when there is none. An
    // assembled grid is filled from the cell, or, when that lies off the map, by a later FillPending.
    bool LoadMapObstacle(int mapId, int cellX, int cellY);

    // Blocks what cannot be reached from the cell, if the map's grid is still waiting for that.
    void FillPending(int mapId, int cellX, int cellY);

    // Null when the map has no grid. Valid until the same map is prepared again.
    const ObstacleMapEntry* GetMapObstacle(int mapId) const;

    // The corner cells of the map prepared last.
    const RECT& GetBounds() const { return m_Bounds; }

    // The map's folder under "\maps"; nothing when the map list does not name it.
    static std::optional<std::string> GetMapName(int mapId);

private:
    bool LoadMapObstacleBitmap(int mapId, const std::string& name);
    bool GenOriginObstacle(int mapId, const std::string& folder);

    std::map<int, ObstacleMapEntry> m_Grids;
    RECT m_Bounds;
    std::optional<int> m_UnfilledMap;
};

// Blocks the grid's border and every cell that cannot be reached from the given one, or from the first free cell to
// its right and below. False, with the grid unchanged, when there is no such cell.
bool FillObstacle(ObstacleMapEntry& grid, int cellX, int cellY);

// The path of the folder that the map list names; the map's own files are that path with a suffix.
inline std::string MapFolder(const std::string& name) { return "\\maps\\" + name; }

extern KMapObstacleMgr g_MapObstacleMgr;
