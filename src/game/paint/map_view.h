// The map as it is seen: owns the map's layers and paints into them what the core and the scene place describe.
#pragma once

#include <array>
#include <functional>

#include "core/npc/npc_types.h"
#include "core/skill/missile_template.h"
#include "core/world/object.h"
#include "engine/node.h"
#include "game/paint/mini_map_painter.h"
#include "game/paint/scenery_sprites.h"
#include "scene/render_bridge.h"

class CharacterContainer;
class FrameSprite;
class GameLabel;
class GroundLayer;
class MapContainerNode;
class MapNodeRoot;
class NpcInfoNode;

// The main game scene adds one at the origin, below its HUD. From then until it leaves the scene it is g_pRenderBridge.
// In its Draw, which runs before this is drawn, that scene calls g_ScenePlace.Paint and PaintMap, then
// PaintGroundObjects.
class MapView final : public engine::Node, public IRenderBridge {
public:
    MapView();
    ~MapView() override;

    // Zooms around the middle of the screen, and sets g_nMapScale.
    void setMapScale(float scale);
    // Has every ground object that has a container paint itself.
    void PaintGroundObjects();

    // Zoomed with the map; above the ground objects and below the characters. For the attack range and the aim marker.
    engine::Node& AttackRangeLayer() { return m_AttackRangeLayer; }
    // Call Attach on it with the HUD's nodes.
    MiniMapPainter& MiniMap() { return m_MiniMap; }
    // Where the player's character was painted last, from the bottom left and before zooming. The joystick aims from
    // it.
    engine::Vec2 PlayerScreenPos() const { return m_PlayerScreenPos; }

    // Receives the parts of a figure that a window asked the core to draw; to be passed on to that window.
    std::function<void(FigureView view, const KRUImage& record, PartGroup group, int part, int order)> onFigurePart;

    void MoveObject(ContainerKind kind, int index, int part, bool remove, int x, int y, int z) override;
    void FreeAllSprite() override;
    void FreeScenery() override;

    void DrawPrimitives_NpcRes(int npc, int container, const KRUImage* record, PartGroup group, int part,
                               int order) override;
    void DrawPrimitives_Shadow(int npc, const KRUImage& record) override;
    void DrawPrimitives_SpecialSpr(int npc, const KRUImage& record) override;
    void DrawPrimitives_State(int npc, int state, const KRUImage& record, StatePlace place) override;
    void RemoveSpriteByIdx(int npc, int state) override;
    void DrawPrimitives_MenuState(int npc, int slot, const KRUImage& record) override;
    void RemoveMenuByIdx(int npc, int slot) override;
    void DrawPrimitives_NpcOther(int npc, int kind, bool remove) override;
    void DrawPrimitives_NpcBlood(int npc, int slot, const KRUImage* record, bool remove) override;
    void DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part, int order) override;

    void DrawPrimitives_Miss(int missile, const KRUImage& record) override;
    void DrawPrimitives_SkillSpecial(int special, int sub, const KRUImage* record, bool remove) override;
    void DrawPrimitives_Obj(int object, const KRUImage& record, KRColor nameColor, std::string_view name) override;

    void DrawPrimitives_RolePoint(const KRUImage& record, MarkerKind kind, int index, int z,
                                  std::string_view name) override;
    void HideRolePoint(int index) override;
    void DrawPrimitives_MiniMap(const RECT& mapRegions, const std::string& picturePath, const RECT& view) override;

    void BeginMapPass() override;
    void EndMapPass() override;
    void DrawPrimitives_MapBackground(const std::string& picturePath, KRPosition2 position) override;
    void DrawPrimitives_Map(KRPosition2 region, std::span<const KRUGroundImage> records) override;
    void DrawPrimitives_BigMap(const KRUImage4& building) override;
    void DrawAboveHead(const KRUImage4& image) override;

protected:
    void OnExit() override { Uninstall(); }

private:
    // The nodes of the things in the core's pools, by pool index; null where there is none yet.
    struct CharacterNodes {
        std::array<CharacterContainer*, 1 + kAfterImageCount> containers{};
        NpcInfoNode* info = nullptr;
        engine::Node* flyingNumbers = nullptr;
    };
    struct MissileNodes {
        MapContainerNode* container = nullptr;
        FrameSprite* sprite = nullptr;
        bool placedByFrame = false;  // since the container was last moved
    };
    struct ObjectNodes {
        engine::Node* container = nullptr;
        FrameSprite* sprite = nullptr;
        GameLabel* label = nullptr;
        KRPosition3 position;
    };

    void Uninstall();
    void MoveCharacter(int index, int part, KRPosition3 position);
    void RemoveCharacter(int index, int part);
    void MoveMissile(int index, bool remove, KRPosition3 position);
    void MoveGroundObject(int index, bool remove, KRPosition3 position);
    CharacterContainer* ContainerOf(int npc, int part = 0) const;

    // From back to front.
    GroundLayer& m_GroundLayer;
    engine::Node& m_ObjectLayer;
    engine::Node& m_AttackRangeLayer;
    engine::Node& m_BuildingLayer;  // this and the next two are drawn by the root
    engine::Node& m_MissileLayer;
    engine::Node& m_NpcLayer;
    MapNodeRoot& m_Root;
    engine::Node& m_AboveHeadLayer;
    engine::Node& m_SkillSpecialLayer;
    engine::Node& m_NpcInfoLayer;
    engine::Node& m_NpcTopLayer;

    ScenerySprites m_Buildings;
    ScenerySprites m_AboveHead;
    MiniMapPainter m_MiniMap;
    std::array<CharacterNodes, MAX_NPC> m_Characters;
    std::array<MissileNodes, MAX_MISSLE> m_Missiles;
    std::array<ObjectNodes, MAX_OBJECT> m_Objects;
    engine::Vec2 m_PlayerScreenPos;
};
