// The current map as the logic sees it: 3 by 3 regions around the player, the view origin and the world step.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/game_text.h"
#include "core/world/map_music.h"
#include "core/world/region.h"
#include "scene/geometry.h"

class KScenePlaceRegionC;

inline constexpr int kRegionSlots = 9;
inline constexpr int kNoMap = -1;

// Section "List" gives each map's folder under its id, and its name under "<id>_name".
inline constexpr std::string_view kMapListFile = "\\settings\\MapList.ini";

class KSubWorld {
public:
    // The region is kNoRegion, and the rest 0, for a point outside the loaded regions.
    RegionPosition Mps2Map(int x, int y) const;
    // (0, 0) for a slot outside 0..8.
    MapPoint NewMap2Mps(const RegionPosition& position) const;
    // The slot of a loaded region, or kNoRegion.
    int FindRegion(int regionId) const;
    // Null for a slot outside 0..8.
    KRegion* GetRegion(int slot) { return IsSlot(slot) ? &m_Region[slot] : nullptr; }
    const KRegion* GetRegion(int slot) const { return IsSlot(slot) ? &m_Region[slot] : nullptr; }
    static int GetDistance(int x1, int y1, int x2, int y2) { return Distance({x1, y1}, {x2, y2}); }

    // The position after a move of at most one cell each way, in 1/1024 units. Its region is kNoRegion when the move
    // leaves the loaded regions.
    RegionPosition Moved(RegionPosition position, int dx, int dy) const;
    // Carries a cell that lies up to one region outside its region over to the neighbour that holds it.
    RegionPosition WrapCell(RegionPosition position) const {
        // Most cells asked about lie inside their own region: the step asks several per missile and character.
        const bool inside = IsSlot(position.region) && position.cellX >= 0 && position.cellX < kRegionCellsX &&
                            position.cellY >= 0 && position.cellY < kRegionCellsY;
        return inside ? position : WrapCellAcross(position);
    }

    // The view: y grows downwards at half the map's scale, and `height` lifts a point off the ground.
    void SetViewSize(float width, float height) { m_ViewSize = {width, height}; }
    MapPointF GetViewSize() const { return m_ViewSize; }
    void LookAt(int x, int y, int height);
    MapPoint GetMpsByLocalPosition(int x, int y, int height = 0) const;
    MapPointF GetMpsByLocalPositionF(float x, float y, float height = 0) const;
    MapPoint GetLocalPositionByMps(int x, int y, int height = 0) const;
    MapPointF GetLocalPositionByMpsF(float x, float y, float height = 0) const;

    // The map's obstacle kind at a point.
    int GetBarrier(int x, int y) const;
    // The same, but kBarrierUnloaded outside the loaded regions.
    int TestBarrier(int x, int y) const;
    // For a missile: the same at Moved(from, dx, dy).
    int TestBarrier(const RegionPosition& from, int dx, int dy) const;
    // For a character, after a move of at most one cell each way: the finer obstacle test, and with `testNpcs`
    // kBarrierNpc for entering an occupied cell.
    int TestBarrierMin(const RegionPosition& from, int dx, int dy, bool testNpcs) const;

    // Moves a character between region lists, by region id. The window follows the player's own character.
    void NpcChangeRegion(int oldRegionId, int newRegionId, int index, bool focus);
    // Moves a missile between region lists, by slot. A new slot of kNoRegion frees it.
    void MissleChangeRegion(int oldSlot, int newSlot, int index);

    // Opens the map unless it is the current one, and centres the window on a region. (x, y) is the player's map
    // position, if known.
    void LoadMapC(int mapId, int worldId, int regionId, int x, int y, bool focus);
    void Activate();
    void Close();

    GameText m_strName;
    int m_nWorldId = kNoMap;
    int m_nMapId = kNoMap;
    std::array<KRegion, kRegionSlots> m_Region;
    int m_nCenterRegion = 0;  // slot
    std::string m_szMapPath;
    int m_nOriginX = 0;  // the view's top left corner
    int m_nOriginY = 0;
    uint32_t m_nFrame = 0;  // logic steps, counted on from the server's number

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kRegionSlots; }
    RegionPosition WrapCellAcross(RegionPosition position) const;

    void OpenMap(int mapId, int worldId);
    void LoadRegion(int slot, int regionId);
    int FindFreeRegion(int centerId) const;
    void LinkNeighbours();

    MapPointF m_ViewSize{1280, 720};
};

// Answers TestBarrierMin for several moves from one position, as way-finding tries them: the position's region, in the
// world and in the scene, is found once. Make one for each decision: it holds only while nothing moves between regions
// and the scene's process area stays as it is.
class KBarrierProbe {
public:
    KBarrierProbe(const KSubWorld& world, const RegionPosition& from, bool testNpcs);

    // TestBarrierMin(from, dx, dy, testNpcs).
    int Test(int dx, int dy) const;
    // The index of the first of the directions (0..63) in which a move of `step` map units, at most one cell, meets no
    // barrier; -1 when each one meets some. Way-finding tries its detours so.
    int FirstFree(std::span<const uint8_t> directions, int step) const;

private:
    // The answer for a move that stays in the region and where the scene answers by cell, as most moves do; kAcross
    // for the others. It makes no call, so that FirstFree can hold the position in registers across its tries.
    static constexpr int kAcross = -1;
    int TestInRegion(int64_t dx, int64_t dy) const;
    // FirstFree's tries from the first one that TestInRegion cannot answer on, one by one.
    int FirstFreeFrom(std::span<const uint8_t> directions, size_t first, int step) const;
    // The rarer moves: into another region, or where the scene cannot answer by cell.
    int TestAcross(int dx, int dy) const;

    const KSubWorld& m_World;
    RegionPosition m_From;
    const KRegion* m_pRegion;            // m_From's, or null off the map
    const KScenePlaceRegionC* m_pScene;  // the scene's region of m_From, when it can answer by cell
    // m_From in 1/1024 map units from its region's top-left corner, where a move in the region is one addition.
    int64_t m_nInRegionX, m_nInRegionY;
    // The number of m_From's cell, or kNoCell when it is no cell of the region.
    static constexpr int kNoCell = -1;
    int m_nFromCell;
    bool m_bTestNpcs;
};

class KSubWorldSet {
public:
    // One logic step of the world.
    void MainLoop();
    // Ends the map and resets the player, at logout and before a server switch.
    void Close();
    // Empty when the map list has no name for the id.
    static GameText GetWorldNameFromID(int mapId);

    KMapMusic m_cMusic;
    uint32_t m_nLoopCount = 0;  // logic steps since the start
    uint32_t m_nPing = 0;       // milliseconds
};

extern std::array<KSubWorld, 1> SubWorld;
extern KSubWorldSet g_SubWorldSet;

// The client only ever has one sub-world.
inline KSubWorld& CurrentWorld() { return SubWorld[0]; }
