// One logic step of a crowded map.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "base/random.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/skill/missile_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "scene/scene_place.h"
#include "support/home.h"
#include "wild_map.h"

namespace {

using bench::AddCharacter;
using bench::RandomFreePoint;

// Plays the server: everybody is kept on the move and the air full.
void KeepBusy(const std::vector<int>& crowd, int missiles) {
    for (const int index : crowd) {
        KNpc& npc = Npc[index];
        npc.StampSync();
        // A runner keeps its goal until it stops, so only idle characters cost a new point and a
        // new command.
        if (npc.IsMoving()) continue;
        const MapPoint to = RandomFreePoint();
        if (!npc.IsOnMap()) npc.SetPos(to.x, to.y);
        npc.SendCommand(DO_RUN, to.x, to.y);
    }
    const KSkill* skill = g_SkillManager.GetOrdinSkill(sample::kSkillSpark, 1);
    // Both limits matter: the count stops the casting once enough missiles fly, and the number of
    // tries ends the loop even when casts add nothing.
    for (int tries = 0; tries < missiles && MissleSet.GetCount() < missiles; ++tries) {
        const MapPoint at = RandomFreePoint();
        skill->Cast(crowd[g_Random(static_cast<uint32_t>(crowd.size()))], at.x, at.y);
    }
}

// Manual timing covers the logic step alone. The work of KeepBusy, which would otherwise blur the
// result, stays outside the measured span.
void WorldStep(benchmark::State& state) {
    support::TempHome home;
    bench::EnterWild(home);

    std::vector<int> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.push_back(AddCharacter(i % 2 == 0 ? kFemalePlayerTemplate : sample::kNpcWolf, RandomFreePoint()));
    }

    // Sums over all iterations, which kAvgIterations divides again: 100 characters moving in each
    // of 10 steps add up to 1000 and are reported as 100.
    double moving = 0, missiles = 0;
    for (auto _ : state) {
        KeepBusy(crowd, static_cast<int>(state.range(1)));
        // Counted before the step, so this is the load the step starts with; the moving characters
        // are counted after it.
        missiles += MissleSet.GetCount();
        const auto start = std::chrono::steady_clock::now();
        g_SubWorldSet.MainLoop();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (const int index : crowd) moving += Npc[index].IsMoving();
    }
    state.counters["moving"] = {moving, benchmark::Counter::kAvgIterations};
    state.counters["in_flight"] = {missiles, benchmark::Counter::kAvgIterations};
    // The size of the object itself, fixed when compiled, so memory it allocates while running is
    // not in it.
    state.counters["pool_bytes"] = sizeof Npc;
    g_ReleaseCore();
}

BENCHMARK(WorldStep)
    ->Name("World/Step")
    ->ArgNames({"characters", "missiles"})
    ->Args({100, 50})
    ->Args({1000, 499})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
