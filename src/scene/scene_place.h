// The client's picture of the current map: the regions around the focus, their obstacles, and the painting of it all.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/paint_records.h"
#include "scene/scene_place_map.h"

class ISceneWorld;
class KIpoTree;
class KScenePlaceRegionC;
class RegionLoader;
struct KBuildinObj;

// The moving things that take a place in the draw order.
enum class SceneObjectKind { Character = 5, Missile = 7 };

// Flags of a moving thing; without kSceneLayerObjects it is never painted.
inline constexpr int kSceneLayerGround = 1;
inline constexpr int kSceneLayerObjects = 2;
inline constexpr int kSceneCharacterFlags = 14;
inline constexpr int kSceneMissileFlags = 2;
inline constexpr int kSceneLitMissileFlags = 10;

// Everything here belongs to the render thread. The loader thread only reads files into regions of its own, which the
// place takes over in Breathe and Paint.
class KScenePlaceC {
public:
    KScenePlaceC();
    ~KScenePlaceC();

    // Starts the loader thread, once; nothing works before. The world stays the place's from then on.
    bool Initialize(ISceneWorld& world);
    // Closes the place and ends the loader thread.
    void Terminate();

    // False, with the place closed, when the map list does not name the map or its world file is missing.
    bool OpenPlace(int mapId);
    void ClosePlace();

    // Centres the view on a map point. With resetLayers, a change of region has the scenery made anew.
    void SetFocusPosition(int x, int y, int z, bool resetLayers);
    // The size of the screen, in view units.
    void SetRepresentAreaSize(int width, int height);
    // Has the buildings ordered again at the next step.
    void RepresentShellReset() { m_bPreprocess = true; }

    // Once per logic step. Blocks while the first regions of a newly opened place load.
    void Breathe();
    // Once per display frame.
    void Paint();
    // Blocks until every region asked for is loaded and in place.
    void WaitUntilLoaded();
    bool IsLoading() const { return m_bLoading; }

    // Gives a thing its place in the draw order, or takes it out when the flags are 0 or the point is far from the
    // focus. The place knows each thing by its kind and pool index.
    void MoveObject(SceneObjectKind kind, int id, int x, int y, int z, int flags);
    void RemoveObject(SceneObjectKind kind, int id);

    // The obstacle kind at a map point: 0 when free, 1 where nothing is loaded. Fine offsets are 1/1024 of a unit.
    int GetObstacleInfo(int x, int y) const { return GetObstacleInfoMin(x, y, 0, 0); }
    int GetObstacleInfoMin(int x, int y, int fineX, int fineY) const;
    // The region of the process area with this index, which answers the obstacle queries of its points; null when it
    // lies outside the area or is not loaded yet.
    const KScenePlaceRegionC* GetProcessRegion(KRPosition2 index) const {
        const int slot = AreaSlot(index);
        return slot >= 0 ? m_ProcessArea[slot] : nullptr;
    }
    bool AddObstacle(int x, int y, int kind);
    bool ClearObstacle(int x, int y);
    // Prepares the whole-map grid of g_MapObstacleMgr.
    bool LoadObstacle(int mapId, int cellX, int cellY);

    void GetSceneFocus(int& mapId, int& x, int& y) const;
    // The name is a game text; the focus is in units of 32 across and 64 down.
    void GetSceneNameAndFocus(std::string& name, int& mapId, int& cellX, int& cellY) const;
    KRPosition2 GetFocus() const { return m_FocusPos; }
    // A point of the view, z units above the ground, becomes the map point under it.
    void ViewPortCoordToSpaceCoord(int& x, int& y, int z) const;

    // The minimap.

    // Forgets the flag markers; called on every map change.
    void LoadMap(int mapId);
    void SetFlagMap(std::string_view text) { m_Map.SetFlagMap(text); }
    void PaintMap(int x, int y) const;
    // The size, taken unless the flags are 0, has the width in its low 16 bits and the height in its high 16.
    void SetMapParam(uint32_t flags, uint32_t size);
    // Starts the player's automatic walk to a point in map-picture pixels: x in 16 map units, y in 32.
    void SetPathFinder(int x, int y);

    // Set by the world once the player's character stands on the map; nothing is painted before.
    bool m_bPlayerPlaced = false;

private:
    // The process area: the regions around the focus that are painted and answer obstacle queries.
    static constexpr int kAreaColumns = 5;
    static constexpr int kAreaRows = 3;

    struct tagSCROLL_INFO {
        RECT area;  // regions, bounds excluded; 0 is no bound
        KRPosition2 position;
        std::string image;
    };

    bool IsOpen() const { return m_nPlaceId >= 0; }
    void LoadScrollingBackgrounds();

    void SetRegionsToLoad();
    void TakeLoadedRegions();
    void ARegionLoaded(std::unique_ptr<KScenePlaceRegionC> region);
    void ChangeProcessArea();
    // -1 outside the process area.
    int AreaSlot(KRPosition2 region) const {
        const int column = region.nX - m_FocusRegion.nX + kAreaColumns / 2;
        const int row = region.nY - m_FocusRegion.nY + kAreaRows / 2;
        return column >= 0 && column < kAreaColumns && row >= 0 && row < kAreaRows ? row * kAreaColumns + column : -1;
    }
    KScenePlaceRegionC* RegionAt(int x, int y) const;

    void Preprocess();
    void ClearPreprocess();
    void PaintBackgrounds() const;
    RECT PaintRect() const;

    ISceneWorld* m_pWorld = nullptr;
    std::unique_ptr<RegionLoader> m_pLoader;
    std::unique_ptr<KIpoTree> m_ObjectTree;
    std::vector<std::unique_ptr<KScenePlaceRegionC>> m_Regions;  // the loaded part of the 7 by 7 window
    std::array<KScenePlaceRegionC*, kAreaColumns * kAreaRows> m_ProcessArea{};
    std::vector<KBuildinObj*> m_pAboveHeadObjs;  // in painting order
    std::vector<tagSCROLL_INFO> m_ScrollList;
    KScenePlaceMapC m_Map;

    int m_nPlaceId = -1;
    std::string m_szFolder;
    std::string m_szPlaceName;
    KRPosition2 m_FocusPos;
    KRPosition2 m_FocusRegion;
    KRPosition2 m_WindowCentre;  // the focus region when the window was last aimed
    KRPosition2 m_ViewSize;
    bool m_bHasFocus = false;
    bool m_bLoading = false;     // a new place, or the end of a long jump, is being loaded
    bool m_bLoadedOnce = false;  // only the first such load of a place is waited for
    bool m_bPreprocess = false;  // the buildings must be fed into the tree again
};

extern KScenePlaceC g_ScenePlace;
