// The scene place's paint pass, and the ordering of buildings that prepares it.
#include <algorithm>
#include <tuple>

#include "scene/ipo_tree.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"
#include "scene/scene_place_region.h"
#include "scene/scene_world.h"

namespace {

// What is painted reaches this far beyond the screen, in map units; further below, since things stand up from there.
constexpr int kMarginSides = 140;
constexpr int kMarginTop = 180;
constexpr int kMarginBottom = 300;

// The line that stands in for buildings lies behind everything in view.
constexpr int kPermanentLineReach = 1024;
constexpr int kPermanentLineBehind = 2048;

// Hands each object the tree visits to whatever paints it: buildings paint themselves within the
// area, while moving things go to the world by kind and pool index. It keeps a reference to the
// world and is made anew for each frame.
class TreePainter final : public IpoVisitor {
public:
    TreePainter(const RECT& area, ISceneWorld& world, bool animated)
        : m_Area(area), m_World(world), m_bAnimated(animated) {}

    void VisitBranchObject(const KIpotBuildinObj& object) override { object.PaintABranchObject(m_Area); }
    void VisitLeafObject(const KIpotBuildinObj& object) override { object.PaintABuildinObject(m_Area, m_bAnimated); }
    void VisitRuntimeObject(const KIpotRuntimeObj& object) override {
        const auto [x, y, z] = object.oPosition;
        m_World.DrawObject(object.eKind, object.nId, x, y, z);
    }

private:
    RECT m_Area;
    ISceneWorld& m_World;
    bool m_bAnimated;
};

// A bound of 0 is no bound.
bool IsStrictlyInside(KRPosition2 region, const RECT& area) {
    // Both bounds are excluded: with left 10 and right 20, regions 11 to 19 pass. An area of four
    // zeros passes everywhere.
    return (area.left == 0 || region.nX > area.left) && (area.right == 0 || region.nX < area.right) &&
           (area.top == 0 || region.nY > area.top) && (area.bottom == 0 || region.nY < area.bottom);
}

}  // namespace

void KScenePlaceC::SetRepresentAreaSize(int width, int height) { m_ViewSize = {width, height}; }

// The list points at images held by the regions, so it must be emptied before such a region goes.
void KScenePlaceC::ClearPreprocess() {
    m_pAboveHeadObjs.clear();
    m_ObjectTree->Fell();
}

void KScenePlaceC::Preprocess() {
    m_bPreprocess = false;
    ClearPreprocess();
    m_ObjectTree->SetPermanentBranchPos(m_FocusPos.nX - kPermanentLineReach, m_FocusPos.nX + kPermanentLineReach,
                                        m_FocusPos.nY - kPermanentLineBehind);
    std::vector<KIpotBuildinObj> branches, lines, points;
    for (KScenePlaceRegionC* region : m_ProcessArea) {
        // A slot is null while its region is not loaded, so the order is built from what is there.
        if (!region) continue;
        region->GetBuildinObjs(branches, lines, points);
        const auto images = region->GetAboveHeadLayer();
        for (auto image = images.rbegin(); image != images.rend(); ++image) m_pAboveHeadObjs.push_back(&*image);
    }
    // Sorts by y, then z. Being stable, it keeps the reversed order for ties: of two images in one
    // region at the same y and z, the later one in the layer is painted first.
    std::ranges::stable_sort(m_pAboveHeadObjs, [](const KBuildinObj* a, const KBuildinObj* b) {
        return std::tie(a->oBaseStart.nY, a->oBaseStart.nZ) < std::tie(b->oBaseStart.nY, b->oBaseStart.nZ);
    });
    // Planting waits for all the regions, so that buildings on both sides of a region border are
    // ordered together.
    PlantBuildings(*m_ObjectTree, branches, std::move(lines), points);
}

// For a focus of (5000, 5000) and a view of 800 by 600 at scale 1, the rectangle runs from (4460,
// 4220) to (5540, 5900). The view's height counts twice, once above the focus and once below.
RECT KScenePlaceC::PaintRect() const {
    const int left = m_FocusPos.nX - m_ViewSize.nX / 2 - kMarginSides;
    const int top = m_FocusPos.nY - m_ViewSize.nY - kMarginTop;
    const int width = m_ViewSize.nX + 2 * kMarginSides;
    const int height = 2 * m_ViewSize.nY + kMarginTop + kMarginBottom;
    // A scale of 0.5 gives 0.25, which pushes every side out by a quarter of the width or height.
    // Scales above 1 do not shrink the rectangle.
    const float growth = std::max(1 - g_nMapScale, 0.0f) / 2;
    const auto dx = static_cast<int>(growth * static_cast<float>(width));
    const auto dy = static_cast<int>(growth * static_cast<float>(height));
    return {left - dx, top - dy, left + width + dx, top + height + dy};
}

void KScenePlaceC::PaintBackgrounds() const {
    for (const tagSCROLL_INFO& layer : m_ScrollList) {
        if (IsStrictlyInside(m_FocusRegion, layer.area)) {
            g_pRenderBridge->DrawPrimitives_MapBackground(layer.image, layer.position);
        }
    }
}

void KScenePlaceC::Paint() {
    if (!g_pRenderBridge) return;
    if (!m_bPlayerPlaced) {
        g_pRenderBridge->FreeScenery();
        return;
    }
    if (!IsOpen()) return;
    // Done before the flag is tested, so that a rebuild in this frame already includes the new
    // regions.
    TakeLoadedRegions();
    if (m_bPreprocess) Preprocess();

    // Without scenery the ground and the above-head images are left out, but the tree is still
    // walked, since the moving things are painted from it.
    const bool withScenery = m_pWorld->ShowsScenery();
    const bool animated = m_pWorld->AnimatesScenery();
    g_pRenderBridge->BeginMapPass();
    PaintBackgrounds();
    for (const KScenePlaceRegionC* region : m_ProcessArea) {
        if (region && withScenery) g_pRenderBridge->DrawPrimitives_Map(region->GetRegionIndex(), region->GetGround());
    }
    const RECT area = PaintRect();
    TreePainter painter(area, *m_pWorld, animated);
    // The ground layer is finished for the whole area before the first object, so no ground piece
    // can cover an object. Both walks use the same rectangle.
    m_ObjectTree->Paint(area, kSceneLayerGround, painter);
    m_ObjectTree->Paint(area, kSceneLayerObjects, painter);
    if (withScenery) {
        for (KBuildinObj* image : m_pAboveHeadObjs) PaintAboveHeadObj(*image, animated);
    }
    g_pRenderBridge->EndMapPass();
}
