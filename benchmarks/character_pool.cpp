// What a full map of characters costs in memory: the pool itself and what its characters take from the heap once they
// move about and are drawn, every one of them leaving after-images.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <vector>

#include "base/random.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "scene/scene_place.h"
#include "support/home.h"
#include "support/null_render_bridge.h"
#include "wild_map.h"

namespace {

constexpr int kCharacters = 1000;
constexpr int kSteps = 200;

size_t HeapInUse() { return mallinfo2().uordblks; }

using bench::AddCharacter;
using bench::RandomFreePoint;

void CharacterPool(benchmark::State& state) {
    support::TempHome home;
    const support::NullRenderBridge bridge;
    bench::EnterWild(home);

    // Whatever the map itself still loads is counted too, so the figure is an upper bound.
    const size_t before = HeapInUse();
    std::vector<int> crowd;
    for (int i = 0; i < kCharacters; ++i) {
        const int templates[] = {kMalePlayerTemplate, kFemalePlayerTemplate, sample::kNpcWolf};
        crowd.push_back(AddCharacter(templates[i % 3], RandomFreePoint()));
        Npc[crowd.back()].m_Condition.afterImages = kSteps * 2;
    }
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            for (const int index : crowd) {
                KNpc& npc = Npc[index];
                npc.StampSync();
                if (npc.IsMoving()) continue;
                const MapPoint to = RandomFreePoint();
                npc.SendCommand(DO_RUN, to.x, to.y);
            }
            g_SubWorldSet.MainLoop();
            for (const int index : crowd) Npc[index].Paint();
        }
    }
    const size_t heap = HeapInUse() - before;
    state.counters["pool_bytes"] = sizeof Npc;
    state.counters["heap_bytes"] = static_cast<double>(heap);
    state.counters["total_bytes"] = static_cast<double>(sizeof Npc + heap);
    g_ReleaseCore();
}

BENCHMARK(CharacterPool)->Name("World/CharacterPool")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
