// What the server's messages ask of the core most often: finding a character or object by its server id, whether a
// cell is taken, and draining the frames that piled up while the game was busy. None may grow with the crowd.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "net/frame_stream.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "support/home.h"
#include "wild_map.h"

namespace {

using bench::kCentre;

// Ids far apart, as a server hands them out over a long day.
uint32_t ServerId(int i) { return 100'000 + static_cast<uint32_t>(i) * 7'919; }

// A crowd of characters all standing near the centre, and one ground object for each eight of them. Closing the
// world takes them away again.
struct Crowd {
    explicit Crowd(int size) {
        for (int i = 0; i < size; ++i) {
            const MapPoint at{kCentre.x + g_Random(256) - 128, kCentre.y + g_Random(256) - 128};
            const int index = NpcSet.Add(PackNpcTemplate(sample::kNpcWolf, 1), 0, 0, at.x, at.y);
            if (index <= 0) continue;
            NpcSet.SetID(index, ServerId(i));
            ids.push_back(ServerId(i));
            if (i % 8 == 0 && ObjSet.ClientAdd(static_cast<int>(ServerId(i)), 1, -1, -1, 0, at.x, at.y, {}) > 0) {
                objectIds.push_back(static_cast<int>(ServerId(i)));
            }
        }
    }

    std::vector<uint32_t> ids;
    std::vector<int> objectIds;
};

void FindById(benchmark::State& state) {
    support::TempHome home;
    bench::LoadWild(home);
    const Crowd crowd(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        const size_t i = next++ % crowd.ids.size();
        benchmark::DoNotOptimize(NpcSet.SearchID(crowd.ids[i]));
        benchmark::DoNotOptimize(NpcSet.SearchID(crowd.ids[i] + 1));  // one that is not there
        if (!crowd.objectIds.empty())
            benchmark::DoNotOptimize(ObjSet.FindID(crowd.objectIds[i % crowd.objectIds.size()]));
    }
    state.counters["characters"] = static_cast<double>(crowd.ids.size());
    state.counters["objects"] = static_cast<double>(crowd.objectIds.size());
    g_ReleaseCore();
}

void CellOccupancy(benchmark::State& state) {
    support::TempHome home;
    bench::LoadWild(home);
    const Crowd crowd(static_cast<int>(state.range(0)));
    std::vector<RegionPosition> places;
    for (const uint32_t id : crowd.ids) places.push_back(Npc[NpcSet.SearchID(id)].m_Place);
    const KSubWorld& world = CurrentWorld();
    size_t next = 0;
    for (auto _ : state) {
        const RegionPosition& from = places[next++ % places.size()];
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) benchmark::DoNotOptimize(world.TestBarrierMin(from, dx, dy, true));
        }
    }
    state.counters["characters"] = static_cast<double>(crowd.ids.size());
    g_ReleaseCore();
}

void FrameBacklog(benchmark::State& state) {
    const int64_t frames = state.range(0);
    CipherKey sending{.value = 7, .multiplier = 33, .addend = 5};
    std::vector<uint8_t> backlog;
    const std::vector<uint8_t> payload(40, 0x4d);
    for (int64_t i = 0; i < frames; ++i) AppendFrame(backlog, payload, sending);

    std::vector<uint8_t> taken;
    for (auto _ : state) {
        FrameStream stream;
        CipherKey receiving{.value = 7, .multiplier = 33, .addend = 5};
        stream.Append(backlog);
        int64_t count = 0;
        while (stream.Take(taken, receiving) == FrameStream::Result::kFrame) ++count;
        if (count != frames) state.SkipWithError("frames were lost");
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

BENCHMARK(FindById)->Name("Core/FindById")->ArgName("characters")->Arg(16)->Arg(1000);
BENCHMARK(CellOccupancy)->Name("Core/CellOccupancy")->ArgName("characters")->Arg(16)->Arg(1000);
BENCHMARK(FrameBacklog)->Name("Net/FrameBacklog")->ArgName("frames")->Arg(100)->Arg(10'000)->Arg(100'000);

}  // namespace
