// The draw pass: the link's watchdog, the HUD's refresh and the painting of the map.
#include "base/timer.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/mini_map_panel.h"
#include "game/paint/map_view.h"
#include "game/server_link.h"
#include "game/window_family.h"
#include "scene/scene_place.h"

namespace {

// The HUD's slow texts and bars are refreshed on one draw pass of this many.
constexpr uint32_t kRefreshInterval = 10;
constexpr uint32_t kLongestDrawCount = 2'000'000'000;

}  // namespace

void KGameWorld::Draw(engine::Renderer&) {
    IR_UpdateTime();
    m_pLink->Watch();

    const bool refresh = m_nDrawCount % kRefreshInterval == 0;
    if (!m_bQuitting && IsNpcIndex(m_Shell.GetPlayer().m_nIndex)) {
        const KNpc& body = m_Shell.GetPlayerNpc();
        if (refresh) m_szSelfName = body.m_strName;
        m_pHud->Show(body, refresh);
        if (refresh) {
            for (WindowFamily* family : Families()) family->OnHudRefresh();
        }
        g_ScenePlace.Paint();
        const MiniMapPanel& miniMap = m_pHud->MiniMap();
        g_ScenePlace.PaintMap(miniMap.MiniMapLeft(), miniMap.MiniMapTop());
    }
    m_pMap->PaintGroundObjects();
    m_nDrawCount = m_nDrawCount > kLongestDrawCount ? 0 : m_nDrawCount + 1;
}
