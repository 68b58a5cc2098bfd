// The local player on the open square of the sample town, and shorthands for putting characters around it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/npc/npc_set.h"
#include "sample/npc_ids.h"
#include "support/core_fixture.h"

class NpcTest : public support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld();
    }

    // Relative to where the player starts, which is on the left edge of a cell and of a region.
    static MapPoint At(int dx, int dy) { return {sample::town::kSpawn.x + dx, sample::town::kSpawn.y + dy}; }

    KNpc& Put(int settingIndex, MapPoint at) {
        KNpc& npc = Npc[Spawn({.settingIndex = settingIndex, .at = at})];
        npc.Activate();  // carries out the order to stand that came with it
        return npc;
    }
    KNpc& PutPlayer(MapPoint at) { return Put(kMalePlayerTemplate, at); }

    static int CountOnCell(MapPoint point) {
        const RegionPosition place = CurrentWorld().Mps2Map(point.x, point.y);
        return CurrentWorld().m_Region.at(place.region).NpcsOnCell(place.cellX, place.cellY);
    }
};
