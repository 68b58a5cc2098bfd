// The route finder on a large map with long walls: corner to corner, through walls with a few gaps and through a maze
// whose single gaps make the way snake across the whole map; to a cell that a wall closes in, and beyond a wall right
// across the map.
#include <benchmark/benchmark.h>

#include "core/autoplay/a_star_path_finder.h"
#include "scene/map_obstacle_mgr.h"

namespace {

constexpr int kWidth = 1000, kHeight = 800;  // cells
constexpr int kWallPitch = 100;
constexpr int kGap = 6;

void Block(ObstacleMapEntry& grid, int x, int y) { grid.data[y * grid.width + x] = ObstacleMapEntry::kBlocked; }

// Upright walls every hundred cells. With `snaking` each has one gap, at the top and the bottom in turn; otherwise
// three, in places that differ from wall to wall. And a closed box around the unreachable cell.
ObstacleMapEntry Walls(bool snaking) {
    ObstacleMapEntry grid{.width = kWidth, .height = kHeight};
    grid.data.assign(kWidth * kHeight, ObstacleMapEntry::kFree);
    for (int wall = 1; wall * kWallPitch < kWidth; ++wall) {
        const int x = wall * kWallPitch;
        const auto inGap = [&](int y) {
            if (snaking) return wall % 2 == 1 ? y < kGap : y >= kHeight - kGap;
            for (const int gap : {100 + wall * 37 % 150, 380 + wall * 53 % 90, 620 + wall * 29 % 120}) {
                if (y >= gap && y < gap + kGap) return true;
            }
            return false;
        };
        for (int y = 0; y < kHeight; ++y) {
            if (!inGap(y)) Block(grid, x, y);
        }
    }
    for (int i = 0; i <= 20; ++i) {
        Block(grid, 940 + i, 380);
        Block(grid, 940 + i, 400);
        Block(grid, 940, 380 + i);
        Block(grid, 960, 380 + i);
    }
    return grid;
}

void Find(benchmark::State& state, bool snaking, MapPoint target) {
    const ObstacleMapEntry grid = Walls(snaking);
    AStarPathFinder finder;
    size_t length = 0;
    for (auto _ : state) {
        const auto path = finder.FindPath(grid, {1, 1}, target);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["cells"] = static_cast<double>(length);
}

void CornerToCorner(benchmark::State& state) { Find(state, false, {kWidth - 2, kHeight - 2}); }
void ThroughTheMaze(benchmark::State& state) { Find(state, true, {kWidth - 2, kHeight - 2}); }
void Unreachable(benchmark::State& state) { Find(state, false, {950, 390}); }

// A wall right across the map: the search must give up only after it has seen all of the start's half.
void BeyondAClosedWall(benchmark::State& state) {
    ObstacleMapEntry grid{.width = kWidth, .height = kHeight};
    grid.data.assign(kWidth * kHeight, ObstacleMapEntry::kFree);
    for (int y = 0; y < kHeight; ++y) Block(grid, kWidth / 2, y);
    AStarPathFinder finder;
    size_t length = 0;
    for (auto _ : state) {
        const auto path = finder.FindPath(grid, {1, 1}, {kWidth - 2, kHeight - 2});
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["cells"] = static_cast<double>(length);
}

}  // namespace

BENCHMARK(CornerToCorner)->Name("Route/Find/CornerToCorner")->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughTheMaze)->Name("Route/Find/ThroughTheMaze")->Unit(benchmark::kMillisecond);
BENCHMARK(Unreachable)->Name("Route/Find/Unreachable")->Unit(benchmark::kMillisecond);
BENCHMARK(BeyondAClosedWall)->Name("Route/Find/BeyondAClosedWall")->Unit(benchmark::kMillisecond);
