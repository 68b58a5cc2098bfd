// The world's step and its end.
#include "base/format.h"
#include "base/ini_file.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"

KSubWorldSet g_SubWorldSet;

void KSubWorldSet::MainLoop() {
    KSubWorld& world = CurrentWorld();
    ++m_nLoopCount;
    // Comes before Activate, so the music gets the frame number as it was before this step counts
    // it up.
    m_cMusic.Play(world.m_nMapId, world.m_nFrame, LocalPlayer().Body().IsFightMode());
    world.Activate();
    NpcSet.CheckBalance();
}

void KSubWorldSet::Close() {
    KPlayer& player = LocalPlayer();
    CurrentWorld().Close();
    NpcSet.RemoveAll();
    player.m_ItemList.RemoveAll();
    player.m_cTeam.Release();
    g_Team[0].Release();
    player.Release();
    m_cMusic.Stop();
}

// Reads the list file anew on each call. For map 53 the key is "53_name".
GameText KSubWorldSet::GetWorldNameFromID(int mapId) {
    KIniFile mapList;
    mapList.Load(kMapListFile);
    return mapList.GetString("List", Format("%d_name", mapId));
}
