// A render bridge that is installed while it lives and draws nothing. Tests override the calls that they watch.
#pragma once

#include "scene/render_bridge.h"

namespace support {

// Stands in for the display where code calls through g_pRenderBridge. Every call is accepted and
// dropped, so a derived class needs a body only for what it wants to see.
class NullRenderBridge : public IRenderBridge {
public:
    // The pointer is set before a derived class's members exist, so nothing may be drawn until the
    // whole object is made.
    NullRenderBridge() { g_pRenderBridge = this; }
    // A copy would install itself, and its end would clear the pointer under the first one.
    NullRenderBridge(const NullRenderBridge&) = delete;
    NullRenderBridge& operator=(const NullRenderBridge&) = delete;
    // Clears the pointer and does not bring back a bridge installed earlier, so only one should
    // live at a time.
    ~NullRenderBridge() override { g_pRenderBridge = nullptr; }

    // With override on each of these, a signature changed in the interface stops the build here.
    void MoveObject(ContainerKind, int, int, bool, int, int, int) override {}
    void FreeAllSprite() override {}
    void FreeScenery() override {}
    void DrawPrimitives_NpcRes(int, int, const KRUImage*, PartGroup, int, int) override {}
    void DrawPrimitives_Shadow(int, const KRUImage&) override {}
    void DrawPrimitives_SpecialSpr(int, const KRUImage&) override {}
    void DrawPrimitives_State(int, int, const KRUImage&, StatePlace) override {}
    void RemoveSpriteByIdx(int, int) override {}
    void DrawPrimitives_MenuState(int, int, const KRUImage&) override {}
    void RemoveMenuByIdx(int, int) override {}
    void DrawPrimitives_NpcOther(int, int, bool) override {}
    void DrawPrimitives_NpcBlood(int, int, const KRUImage*, bool) override {}
    void DrawPrimitives_Custom(FigureView, const KRUImage&, PartGroup, int, int) override {}
    void DrawPrimitives_Miss(int, const KRUImage&) override {}
    void DrawPrimitives_SkillSpecial(int, int, const KRUImage*, bool) override {}
    // The text comes as a view: an override that records it should keep a copy.
    void DrawPrimitives_Obj(int, const KRUImage&, KRColor, std::string_view) override {}
    void DrawPrimitives_RolePoint(const KRUImage&, MarkerKind, int, int, std::string_view) override {}
    void HideRolePoint(int) override {}
    void DrawPrimitives_MiniMap(const RECT&, const std::string&, const RECT&) override {}
    void BeginMapPass() override {}
    void EndMapPass() override {}
    void DrawPrimitives_MapBackground(const std::string&, KRPosition2) override {}
    void DrawPrimitives_Map(KRPosition2, std::span<const KRUGroundImage>) override {}
    void DrawPrimitives_BigMap(const KRUImage4&) override {}
    void DrawAboveHead(const KRUImage4&) override {}
};

}  // namespace support
