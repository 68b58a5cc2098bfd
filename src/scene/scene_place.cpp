// The scene place's life, its window of regions and its queries.
#include "scene/scene_place.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "base/format.h"
#include "base/ini_file.h"
#include "scene/ipo_tree.h"
#include "scene/map_obstacle_mgr.h"
#include "scene/region_loader.h"
#include "scene/render_bridge.h"
#include "scene/scene_world.h"

KScenePlaceC g_ScenePlace;

namespace {

// The window of loaded regions reaches this far from its centre, and follows the focus once that is two regions off.
constexpr int kWindowReach = 3;
// Seven regions a side make 49 cells, with number 24 in the centre.
constexpr int kWindowSide = 2 * kWindowReach + 1;
constexpr int kWindowSlack = 1;

// The window's cells, numbered row after row, in the order of loading: a spiral outwards from the centre.
constexpr int m_PRIIdxTable[] = {24, 31, 30, 23, 16, 17, 18, 25, 32, 39, 38, 37, 36, 29, 22, 15, 8,
                                 9,  10, 11, 12, 19, 26, 33, 40, 47, 46, 45, 44, 43, 42, 35, 28, 21,
                                 14, 7,  0,  1,  2,  3,  4,  5,  6,  13, 20, 27, 34, 41, 48};
constexpr size_t kInnerBlock = 25;  // the 5 by 5 regions around the centre

constexpr int kMaxScrollLayers = 256;
constexpr size_t kMaxPathLength = 255;
// Ground without a loaded region reads as an obstacle, not as free.
constexpr int kUnloadedObstacle = 1;

KRPosition2 RegionOf(int x, int y) { return {x / kRegionWidth, y / kRegionHeight}; }
// The larger of the two differences, so a diagonal step counts as one: (3, 3) and (5, 4) are two
// apart.
int RegionsApart(KRPosition2 a, KRPosition2 b) { return std::max(std::abs(a.nX - b.nX), std::abs(a.nY - b.nY)); }

}  // namespace

// Until the world is known the draw order has no places, and takes nothing in.
KScenePlaceC::KScenePlaceC() : m_ObjectTree(std::make_unique<KIpoTree>(0, 0)) {}

KScenePlaceC::~KScenePlaceC() = default;

// Does nothing while a loader exists. m_pLoader is set only once its thread has started, so the
// other methods can take it as the sign that the place is ready. The draw order is sized by the
// world's slot counts and is rebuilt only for a different world.
bool KScenePlaceC::Initialize(ISceneWorld& world) {
    if (m_pLoader) return true;
    if (m_pWorld != &world) {
        m_pWorld = &world;
        m_ObjectTree = std::make_unique<KIpoTree>(world.CharacterSlots(), world.MissileSlots());
    }
    auto loader = std::make_unique<RegionLoader>();
    if (loader->Start() != 0) return false;
    m_pLoader = std::move(loader);
    return true;
}

void KScenePlaceC::Terminate() {
    // Closing comes first because it still needs the loader to cancel its work.
    ClosePlace();
    m_pLoader.reset();
}

bool KScenePlaceC::OpenPlace(int mapId) {
    if (!m_pLoader) return false;
    // The current place is closed before the new one is checked, so a failed call leaves no place
    // open.
    ClosePlace();
    const auto file = KMapObstacleMgr::GetMapName(mapId);
    if (mapId < 0 || !file) return false;
    KIniFile worldFile;
    if (!worldFile.Load(MapFolder(*file) + ".wor")) return false;

    m_nPlaceId = mapId;
    m_szFolder = MapFolder(*file);
    m_szPlaceName = m_pWorld->PlaceName();
    m_Map.Load(worldFile, m_szFolder);
    // A centre off the map makes the first real focus look like a far jump: region (10, 5) is 13
    // regions away, which makes SetFocusPosition raise m_bLoading.
    m_FocusRegion = m_WindowCentre = {-kWindowReach, -kWindowReach};
    LoadScrollingBackgrounds();
    return true;
}

void KScenePlaceC::LoadScrollingBackgrounds() {
    m_ScrollList.clear();
    KIniFile file;
    // The file goes by the map's number, not its folder name. Without it the list stays empty, as
    // it does with a count of zero or less.
    if (!file.Load(Format("\\maps\\%d.ini", m_nPlaceId))) return;
    const int count = std::min(file.GetInteger("Main", "Count"), kMaxScrollLayers);
    for (int i = 0; i < count; ++i) {
        const std::string section = std::to_string(i);
        const auto number = [&](std::string_view key) { return file.GetInteger(section, key); };
        m_ScrollList.push_back({{number("AreaLeft"), number("AreaTop"), number("AreaRight"), number("AreaBottom")},
                                {number("PicCenterPointX"), number("PicCenterPointY")},
                                file.GetString(section, "Image", {}, kMaxPathLength)});
    }
}

void KScenePlaceC::ClosePlace() {
    m_bPlayerPlaced = false;
    if (!IsOpen()) return;
    // After this the loader holds nothing of the old folder, so no old region can turn up in the
    // next place.
    m_pLoader->Cancel();
    m_nPlaceId = -1;
    m_szFolder.clear();
    m_szPlaceName.clear();
    m_bHasFocus = m_bLoading = m_bLoadedOnce = m_bPreprocess = false;
    m_pAboveHeadObjs.clear();
    m_ObjectTree->Clear();
    // These are plain pointers to objects that m_Regions owns, so they are cleared before the
    // regions are destroyed.
    m_ProcessArea = {};
    m_Regions.clear();
    // The sprites go first, so that their textures are unused by the time the minimap has those dropped.
    if (g_pRenderBridge) g_pRenderBridge->FreeAllSprite();
    m_Map.Free();
}

// Moves the focus and, when it enters another region, updates the window and the process area.
// Within one region only the world's view and the minimap follow.
void KScenePlaceC::SetFocusPosition(int x, int y, int /*z*/, bool resetLayers) {
    // The limit keeps later sums on these coordinates from overflowing.
    const KRPosition2 focus{std::clamp(x, -kMaxMapCoordinate, kMaxMapCoordinate),
                            std::clamp(y, -kMaxMapCoordinate, kMaxMapCoordinate)};
    if (!IsOpen() || (m_bHasFocus && focus == m_FocusPos)) return;
    const bool first = !std::exchange(m_bHasFocus, true);
    m_FocusPos = focus;
    m_pWorld->LookAt(focus);

    const KRPosition2 region = RegionOf(focus.nX, focus.nY);
    const bool newRegion = first || region != m_FocusRegion;
    m_Map.SetFocusPosition(focus.nX, focus.nY, newRegion);
    if (!newRegion) return;

    m_FocusRegion = region;
    ClearPreprocess();
    const int shift = RegionsApart(region, m_WindowCentre);
    // Here the focus has left the old window altogether, so the place counts as loading until
    // enough regions are in.
    if (shift > kWindowReach) m_bLoading = true;
    // With the centre at (10, 10), a focus in (11, 10) keeps the window and one in (12, 10) moves
    // it. The slack avoids reloading when the player walks to and fro across a region border.
    if (first || shift > kWindowSlack) SetRegionsToLoad();
    if (resetLayers && g_pRenderBridge) g_pRenderBridge->FreeScenery();
    // Must follow SetRegionsToLoad, which may have destroyed regions that the process area still
    // points to.
    ChangeProcessArea();
}

void KScenePlaceC::SetRegionsToLoad() {
    m_WindowCentre = m_FocusRegion;
    std::erase_if(m_Regions,
                  [this](const auto& it) { return RegionsApart(it->GetRegionIndex(), m_WindowCentre) > kWindowReach; });
    std::deque<KRPosition2> missing;
    for (const int cell : m_PRIIdxTable) {
        // Cell 24 gives offset (0, 0), the centre. Cell 31 gives 31 % 7 - 3 = 0 and 31 / 7 - 3 =
        // 1, the region below it.
        const KRPosition2 index{m_WindowCentre.nX + cell % kWindowSide - kWindowReach,
                                m_WindowCentre.nY + cell / kWindowSide - kWindowReach};
        if (std::ranges::none_of(m_Regions, [&](const auto& it) { return it->GetRegionIndex() == index; })) {
            missing.push_back(index);
        }
    }
    // The list may name regions that the loader is reading or holds for Take; Request leaves those
    // out. It replaces the earlier list, so regions no longer wanted are not read.
    m_pLoader->Request(m_szFolder, std::move(missing));
}

void KScenePlaceC::TakeLoadedRegions() {
    for (auto& region : m_pLoader->Take()) {
        // The window may have moved on while it was being read.
        if (RegionsApart(region->GetRegionIndex(), m_WindowCentre) <= kWindowReach) ARegionLoaded(std::move(region));
    }
}

void KScenePlaceC::ARegionLoaded(std::unique_ptr<KScenePlaceRegionC> region) {
    // The links are offered in both directions, since regions arrive one by one and either may be
    // the earlier. The new region joins m_Regions only afterwards, so it is never offered to
    // itself.
    for (const auto& other : m_Regions) {
        region->SetNestRegion(*other);
        other->SetNestRegion(*region);
    }
    if (const int slot = AreaSlot(region->GetRegionIndex()); slot >= 0) {
        // The pointer stays good after the move below, which hands over ownership but does not
        // move the region itself.
        m_ProcessArea[slot] = region.get();
        m_bPreprocess = true;
    }
    m_Regions.push_back(std::move(region));
    // The 26th region ends the loading state. Regions kept from the previous window count too.
    if (m_bLoading && m_Regions.size() > kInnerBlock) {
        m_bLoading = false;
        m_bLoadedOnce = true;
    }
}

void KScenePlaceC::ChangeProcessArea() {
    m_ProcessArea = {};
    for (const auto& region : m_Regions) {
        if (const int slot = AreaSlot(region->GetRegionIndex()); slot >= 0) m_ProcessArea[slot] = region.get();
    }
    m_bPreprocess = true;
}

// Null both outside the process area and where the region has not arrived yet, so callers must
// check.
KScenePlaceRegionC* KScenePlaceC::RegionAt(int x, int y) const {
    const int slot = AreaSlot(RegionOf(x, y));
    return slot >= 0 ? m_ProcessArea[slot] : nullptr;
}

// Blocks the caller. The loop ends when the loader has nothing left or its time limit for one
// region runs out.
void KScenePlaceC::WaitUntilLoaded() {
    while (IsOpen() && m_pLoader->WaitForRegion()) TakeLoadedRegions();
}

void KScenePlaceC::Breathe() {
    if (IsOpen()) {
        // The loop after this blocks only during a place's first load. m_bLoadedOnce then stays
        // set until ClosePlace, so later far jumps load in the background.
        TakeLoadedRegions();
        while (m_bLoading && !m_bLoadedOnce && m_pLoader->WaitForRegion()) TakeLoadedRegions();
        // Comes after the regions are taken, so that several arrivals share one pass.
        if (m_bPreprocess) Preprocess();

        // The world enters a map before it knows where the player stands.
        if (const auto at = m_pWorld->Player().at; m_bPlayerPlaced && at) {
            // Can be repeated on each call, because FillPending does nothing once the grid is
            // filled.
            g_MapObstacleMgr.FillPending(m_nPlaceId, at->x / kCellSize, at->y / kCellSize);
        }
    }
}

void KScenePlaceC::MoveObject(SceneObjectKind kind, int id, int x, int y, int z, int flags) {
    // An object outside the process area is dropped from the draw order and comes back only with
    // another MoveObject.
    if (flags == 0 || AreaSlot(RegionOf(x, y)) < 0) {
        RemoveObject(kind, id);
    } else {
        // The bias affects the place in the draw order; the caller's own coordinates are
        // unchanged.
        m_ObjectTree->PlaceRto(kind, id, {x, y + kDrawOrderBias, z}, flags);
    }
}

void KScenePlaceC::RemoveObject(SceneObjectKind kind, int id) { m_ObjectTree->PluckRto(kind, id); }

int KScenePlaceC::GetObstacleInfoMin(int x, int y, int fineX, int fineY) const {
    const KScenePlaceRegionC* region = RegionAt(x, y);
    return region ? region->GetObstacleInfoMin(x, y, fineX, fineY) : kUnloadedObstacle;
}

// False when no region is loaded there. The grids in g_MapObstacleMgr are not touched here.
bool KScenePlaceC::AddObstacle(int x, int y, int kind) {
    KScenePlaceRegionC* region = RegionAt(x, y);
    return region && region->AddObstacle(x, y, kind);
}

bool KScenePlaceC::ClearObstacle(int x, int y) {
    KScenePlaceRegionC* region = RegionAt(x, y);
    return region && region->ClearObstacle(x, y);
}

bool KScenePlaceC::LoadObstacle(int mapId, int cellX, int cellY) {
    return g_MapObstacleMgr.LoadMapObstacle(mapId, cellX, cellY);
}

void KScenePlaceC::GetSceneFocus(int& mapId, int& x, int& y) const {
    // After ClosePlace this is -1, while the focus still holds its last value.
    mapId = m_nPlaceId;
    x = m_FocusPos.nX;
    y = m_FocusPos.nY;
}

void KScenePlaceC::GetSceneNameAndFocus(std::string& name, int& mapId, int& cellX, int& cellY) const {
    name = m_szPlaceName;
    mapId = m_nPlaceId;
    cellX = m_FocusPos.nX / kCellSize;
    // One step here spans two cells, so row 10 of the obstacle grid is reported as 5. The result
    // must not be used as a cell number for LoadObstacle.
    cellY = m_FocusPos.nY / (2 * kCellSize);
}

void KScenePlaceC::LoadMap(int /*mapId*/) { m_mapFlagMap.clear(); }

void KScenePlaceC::PaintMap(int x, int y) const {
    // There is no map before the world is known.
    if (m_pWorld) m_Map.PaintMap(x, y, *m_pWorld);
}

void KScenePlaceC::SetMapParam(uint32_t flags, uint32_t size) {
    m_Map.SetShowElemsFlag(flags);
    // The low 16 bits are the first measure and the high 16 bits the second, which is signed:
    // 0x00A00080 gives 128 and 160. With no flags the size is ignored and the old one stays.
    if (flags != 0) m_Map.SetSize(static_cast<uint16_t>(size), static_cast<int16_t>(size >> 16));
}

// Needs a world from Initialize, as does ViewPortCoordToSpaceCoord; only PaintMap may be called
// before.
void KScenePlaceC::SetPathFinder(int x, int y) { m_pWorld->WalkTo(x, y); }

void KScenePlaceC::ViewPortCoordToSpaceCoord(int& x, int& y, int z) const {
    const MapPoint point = m_pWorld->ViewToMap(x, y, z);
    x = point.x;
    y = point.y;
}
