#include "core/scene_objects.h"

#include <cstdlib>

#include "core/npc/npc.h"
#include "core/skill/missile.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"

namespace {

constexpr float kSightMargin = 160;  // map units beyond the edge of the view

bool IsInSight(int x, int y) {
    const KRPosition2 focus = g_ScenePlace.GetFocus();
    const MapPointF view = CurrentWorld().GetViewSize();
    // The view shows twice its height in map units.
    return static_cast<float>(std::abs(x - focus.nX)) <= view.x / 2 + kSightMargin &&
           static_cast<float>(std::abs(y - focus.nY)) <= view.y + kSightMargin;
}

void DrawNpc(int index, int x, int y, int z) {
    KNpc& npc = Npc[index];
    const bool inSight = IsInSight(x, y);
    g_pRenderBridge->MoveObject(ContainerKind::Character, index, 0, !inSight, x, y, z);
    if (!inSight) {
        g_pRenderBridge->DrawPrimitives_NpcOther(index, 0, true);
        return;
    }
    npc.PaintFlyChar();
    npc.PaintOther();
    npc.Paint();
}

}  // namespace

void CoreDrawGameObj(SceneObjectKind kind, int index, int x, int y, int z) {
    if (!g_pRenderBridge) return;
    if (kind == SceneObjectKind::Character && IsNpcIndex(index)) {
        DrawNpc(index, x, y, z);
    } else if (kind == SceneObjectKind::Missile && IsMissleIndex(index)) {
        Missle[index].Paint();
        g_pRenderBridge->MoveObject(ContainerKind::Missile, index, 0, false, x, y, z);
    }
}

std::optional<KLightInfo> CoreGetGameObjLightInfo(SceneObjectKind kind, int index) {
    if (kind == SceneObjectKind::Missile && IsMissleIndex(index) && Missle[index].IsInUse()) {
        return Missle[index].GetLightInfo();
    }
    if (kind == SceneObjectKind::Character && IsNpcIndex(index) && Npc[index].IsPlayer()) {
        // Nothing gives a character a light of its own, so it is black and reaches nowhere.
        constexpr uint32_t kBlack = 0xFF000000;
        const MapPoint at = CurrentWorld().NewMap2Mps(Npc[index].m_Place);
        return KLightInfo{.oPosition = {at.x, at.y, Npc[index].m_nHeight}, .dwColor = kBlack};
    }
    return std::nullopt;
}
