// A long run across the wild map, to and fro: how even the frames are, and whether anything piles up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/texture_cache.h"
#include "net/game_client.h"
#include "support/map_scene.h"

namespace {

constexpr int kLaps = 3;
constexpr int kLongestLeg = 2000;  // frames
constexpr int kCloseEnough = 32;   // map units

class Walk : public support::MapSceneFixture {
public:
    Walk() {
        SetUp();
        Visit(sample::kWildMap, sample::wild::kSpawn);
    }

    // The core goes with the packs, so that the next benchmark starts on a fresh one.
    ~Walk() override { TearDown(); }

    // Each frame is a logic step and a whole draw, rasteriser included. False when the runner does not arrive.
    bool RunTo(MapPoint goal) {
        for (int frame = 0; frame < kLongestLeg; ++frame) {
            if (Distance(Body().GetMpsPos(), goal) <= kCloseEnough) return true;
            if (!Body().IsMoving()) Body().SendCommand(DO_RUN, goal.x, goal.y);
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            Frame();
            engine::FinishDrawing();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(took.count());
            cpuTicks.push_back(static_cast<double>(std::clock() - cpuStart));
            drawCalls = std::max(drawCalls, m_director->LastFrameStats().drawCalls);
        }
        return false;
    }

    std::vector<double> milliseconds;
    std::vector<double> cpuTicks;  // of all threads; other programs on the machine disturb these less
    int drawCalls = 0;

private:
    void TestBody() override {}
};

double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

void SceneWalk(benchmark::State& state) {
    Walk walk;
    std::vector<double> nodes, textureBytes;
    for (auto _ : state) {
        if (!walk.RunTo(sample::wild::kRoadEnd) || !walk.RunTo(sample::wild::kSpawn)) {
            state.SkipWithError("The runner got stuck");
            return;
        }
        nodes.push_back(static_cast<double>(engine::LiveNodeCount()));
        textureBytes.push_back(static_cast<double>(engine::TextureCache::Instance().MemoryBytes()));
    }
    state.counters["frames"] = static_cast<double>(walk.milliseconds.size());
    state.counters["median_ms"] = Percentile(walk.milliseconds, 50);
    state.counters["p99_to_median"] = Percentile(walk.milliseconds, 99) / Percentile(walk.milliseconds, 50);
    state.counters["cpu_p99_to_median"] = Percentile(walk.cpuTicks, 99) / Percentile(walk.cpuTicks, 50);
    state.counters["most_draw_calls"] = walk.drawCalls;
    state.counters["nodes"] = nodes.back();
    state.counters["node_growth"] = nodes.back() - nodes.front();
    state.counters["texture_bytes"] = textureBytes.back();
    state.counters["texture_growth"] = textureBytes.back() - textureBytes.front();
}

BENCHMARK(SceneWalk)->Name("Scene/Walk")->Iterations(kLaps)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
