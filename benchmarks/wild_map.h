// The ground on which the core's benchmarks stand: the sample world's wild map, around its bandit clearing.
#pragma once

#include <cstdint>

#include "base/random.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "sample/map_ids.h"
#include "scene/scene_place.h"
#include "support/home.h"

namespace bench {

inline constexpr MapPoint kCentre = sample::wild::kBanditClearing;

// A fresh core on the sample packs, with the same dice on every run, and the regions around the centre loaded. The
// benchmark releases it at its end (g_ReleaseCore), while the packs are still open, so that no region is being read
// when they close and the next benchmark starts on a fresh core too.
inline void LoadWild(support::TempHome& home) {
    home.MountSamplePacks();
    g_InitCore();
    g_RandomStart(1);
    const int mapId = sample::kWildMap.id;
    CurrentWorld().LoadMapC(mapId, mapId, RegionIdAt(kCentre.x, kCentre.y), kCentre.x, kCentre.y, true);
}

// A character on the map, known by its own index as its server id.
inline int AddCharacter(int settingIndex, MapPoint at) {
    const int index = NpcSet.Add(PackNpcTemplate(settingIndex, 1), 0, 0, at.x, at.y);
    NpcSet.SetID(index, static_cast<uint32_t>(index));
    if (settingIndex < 0) Npc[index].SetKind(KIND_PLAYER);
    return index;
}

// As LoadWild, with the own player standing at the centre and the scene done loading.
inline void EnterWild(support::TempHome& home) {
    LoadWild(home);
    LocalPlayer().m_nIndex = AddCharacter(kMalePlayerTemplate, kCentre);
    g_SubWorldSet.MainLoop();
    g_ScenePlace.Breathe();
    g_ScenePlace.WaitUntilLoaded();
}

// Free ground in the loaded regions, a little away from their outer edge.
inline MapPoint RandomFreePoint() {
    constexpr int kMargin = 200;
    const int left = (kCentre.x / kRegionWidth - 1) * kRegionWidth + kMargin;
    const int top = (kCentre.y / kRegionHeight - 1) * kRegionHeight + kMargin;
    for (;;) {
        const MapPoint point{left + g_Random(3 * kRegionWidth - 2 * kMargin),
                             top + g_Random(3 * kRegionHeight - 2 * kMargin)};
        if (CurrentWorld().TestBarrier(point.x, point.y) == kNoBarrier) return point;
    }
}

}  // namespace bench
