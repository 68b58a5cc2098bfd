// The map view's layers, its pass, and the painters of scenery and of the minimap.
#include "game/paint/map_view.h"

#include "core/options.h"
#include "engine/screen.h"
#include "game/paint/ground_layer.h"
#include "game/paint/map_node_root.h"

// The layers are added in the order in which the header declares the members, whatever the order
// of this list, so moving a declaration changes what covers what.
MapView::MapView()
    : m_GroundLayer(Add<GroundLayer>()),
      m_ObjectLayer(Add<engine::Node>()),
      m_AttackRangeLayer(Add<engine::Node>()),
      m_BuildingLayer(Add<MapNode>()),
      m_MissileLayer(Add<MapNode>()),
      m_NpcLayer(Add<MapNode>()),
      m_Root(Add<MapNodeRoot>()),
      m_AboveHeadLayer(Add<engine::Node>()),
      m_SkillSpecialLayer(Add<engine::Node>()),
      m_NpcInfoLayer(Add<engine::Node>()),
      m_NpcTopLayer(Add<engine::Node>()),
      m_Buildings(m_BuildingLayer),
      m_AboveHead(m_AboveHeadLayer),
      m_PlayerScreenPos(engine::VisibleSize().Center()) {
    // The zoom is kept in a global, so a new view starts with the one last set.
    setMapScale(g_nMapScale);
    g_pRenderBridge = this;
}

// OnExit may have uninstalled it before; the comparison in Uninstall makes a second call do
// nothing.
MapView::~MapView() { Uninstall(); }

// The next scene's view may have taken over already.
void MapView::Uninstall() {
    if (g_pRenderBridge == this) g_pRenderBridge = nullptr;
}

void MapView::setMapScale(float scale) {
    g_nMapScale = scale;
    SetScale(scale);
    // Keeps the middle of the screen in place: with the middle at 400 and scale 1.5 the position
    // is -200, and -200 + 400 * 1.5 is 400 again.
    SetPosition(engine::VisibleSize().Center() * (1 - scale));
}

void MapView::MoveObject(ContainerKind kind, int index, int part, bool remove, int x, int y, int z) {
    switch (kind) {
        case ContainerKind::Character:
            // Part 0 is the character and the higher ones its after-images. Both are checked here
            // because MoveCharacter and RemoveCharacter index the arrays directly; the missile and
            // object functions check their own index.
            if (!IsNpcIndex(index) || part < 0 || part > kAfterImageCount) return;
            return remove ? RemoveCharacter(index, part) : MoveCharacter(index, part, {x, y, z});
        case ContainerKind::Missile: return MoveMissile(index, remove, {x, y, z});
        case ContainerKind::GroundObject: return MoveGroundObject(index, remove, {x, y, z});
    }
}

void MapView::FreeScenery() {
    // The root goes first, since it holds plain pointers to building sprites and would otherwise
    // keep them past the clearing below.
    m_Root.clearSprites();
    m_GroundLayer.Clear();
    m_Buildings.Clear();
    m_AboveHead.Clear();
}

void MapView::FreeAllSprite() {
    FreeScenery();
    for (engine::Node* layer : {&m_NpcLayer, &m_ObjectLayer, &m_MissileLayer, &m_NpcInfoLayer, &m_NpcTopLayer}) {
        layer->RemoveAllChildren();
    }
    // These arrays point to the nodes just removed, so they are emptied with the layers; the next
    // MoveObject then makes fresh containers.
    m_Characters.fill({});
    m_Missiles.fill({});
    m_Objects.fill({});
}

void MapView::BeginMapPass() {
    m_Root.clearSprites();
    m_GroundLayer.BeginPass();
    m_Buildings.BeginPass();
    m_AboveHead.BeginPass();
    // A character that has left the painted area gets no further call, and its name would stay where it was.
    for (const engine::Node* layer : {&m_NpcInfoLayer, &m_NpcTopLayer}) {
        for (const auto& node : layer->Children()) node->SetVisible(false);
    }
}

void MapView::EndMapPass() {
    m_GroundLayer.EndPass();
    m_Buildings.RemoveUnusedSprites();
    m_AboveHead.RemoveUnusedSprites();
}

void MapView::DrawPrimitives_MapBackground(const std::string& picturePath, KRPosition2 position) {
    m_GroundLayer.ShowBackground(picturePath, position);
}

void MapView::DrawPrimitives_Map(KRPosition2 region, std::span<const KRUGroundImage> records) {
    m_GroundLayer.ShowRegion(region, records);
}

void MapView::DrawPrimitives_BigMap(const KRUImage4& building) {
    if (GetCoreOption(OPTION_HIDE_SCENERY) != 0) return;
    // Registering here, in the order of the calls, is what sorts a building among the characters
    // and missiles. A null sprite is not registered.
    if (engine::Sprite* sprite = m_Buildings.Show(building)) m_Root.Register(*sprite);
}

// Not registered with the root: its own layer draws it, after everything the root draws.
void MapView::DrawAboveHead(const KRUImage4& image) { m_AboveHead.Show(image); }

void MapView::DrawPrimitives_RolePoint(const KRUImage& record, MarkerKind kind, int index, int z,
                                       std::string_view name) {
    m_MiniMap.ShowMarker(record, kind, index, z, name);
}

void MapView::HideRolePoint(int index) { m_MiniMap.HideMarker(index); }

void MapView::DrawPrimitives_MiniMap(const RECT& mapRegions, const std::string& picturePath, const RECT& view) {
    m_MiniMap.ShowPicture(mapRegions, picturePath, view);
}
