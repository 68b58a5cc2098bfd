// The whole client in a crowded town, against the sandbox: players in full gear with their names and bars, monsters
// and missiles, all on the screen and all on the move.
//
// Each iteration runs, in turn so that the machine's load weighs on them alike, a whole frame and the batches of a
// recent frame replayed by bare OpenGL ES. The client's own work (messages, steps, painting, scene walk, batching) is
// what the main thread spends on the frame less what it spends on the replay, which is the driver's share of the same
// batches. The whole and bare frames are CPU time of the process, the rasteriser's threads included. CPU time is used
// throughout, since other programs on the machine disturb it less than the clock on the wall.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/game_text.h"
#include "base/random.h"
#include "core/skill/missile_set.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/frame_recording.h"
#include "engine/texture_cache.h"
#include "net/protocol/npc_messages.h"
#include "sample/figure_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/movement.h"
#include "scene/scene_place.h"
#include "support/lockstep.h"
#include "support/scenario.h"

namespace {

constexpr MapPoint kCentre = sample::town::kSpawn;
// Within the screen around the player, whom the camera keeps in the middle.
constexpr int kReachX = 560;
constexpr int kReachY = 520;
constexpr int kRecordEvery = 30;  // iterations
constexpr int kSettleFrames = 120;

constexpr sample::NpcId kMonsters[] = {sample::kNpcWolf, sample::kNpcBoar, sample::kNpcBandit, sample::kNpcWisp};
constexpr sample::SkillId kMissileSkills[] = {sample::kSkillSpark, sample::kSkillFireball};

double SecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Textures are kept twice: as pixels by the cache, and on the card, which a software driver holds in the heap.
size_t HeapInUseLessTextures() {
    const struct mallinfo2 info = mallinfo2();
    const size_t inUse = info.uordblks + info.hblkhd;
    const size_t textures = engine::TextureCache::Instance().MemoryBytes() + engine::TexturePageBytes();
    return inUse - std::min(inUse, textures);
}

MapPoint AroundCentre() {
    return {kCentre.x - kReachX + static_cast<int>(g_Random(2 * kReachX)),
            kCentre.y - kReachY + static_cast<int>(g_Random(2 * kReachY))};
}

class Crowd : public support::Scenario {
public:
    Crowd(int players, int monsters, int missiles) : m_missiles(missiles) {
        EnterGame();
        g_RandomStart(1);
        const int mapId = Hero().body.mapId;
        for (int i = 0; i < players; ++i) {
            sandbox::Actor body = sandbox::MakePlayerBody(utf2tcvn(DisplayText("Hiệp Khách " + std::to_string(i + 1))),
                                                          i % 2 == 1, i % 3, mapId, AroundCentre());
            body.player.helm = static_cast<uint8_t>(1 + i % (sample::kHelmLookCount - 1));
            body.player.armor = static_cast<uint8_t>(i % sample::kArmorLookCount);
            body.player.weapon = static_cast<uint8_t>(sample::kWeaponLookOfClass[i % 3]);
            body.life = 40 + i % 60;  // so that the bars differ
            m_crowd.push_back(&Server().Spawn(body));
        }
        for (int i = 0; i < monsters; ++i) {
            sandbox::Actor monster = sandbox::MakeNpc(kMonsters[i % std::size(kMonsters)], mapId, AroundCentre());
            monster.life = monster.lifeMax / 2 + i % (monster.lifeMax / 2 + 1);
            m_crowd.push_back(&Server().Spawn(monster));
        }
        for (int i = 0; i < kSettleFrames; ++i) Frame();
        Screenshot("game-crowd-" + std::to_string(players));
    }

    // Plays the server: whoever stands starts off again, and the air is kept full.
    void KeepBusy() {
        auto& movement = Server().Get<sandbox::Movement>();
        for (sandbox::Actor* actor : m_crowd) {
            if (!actor->IsMoving() && g_Random(8) == 0) movement.RunTo(*actor, AroundCentre());
        }
        // A cast lets its missile go some frames later, so a few more are asked for than are missing.
        const int missing = m_missiles - MissleSet.GetCount();
        for (int i = 0; i < missing / 4 + 1 && missing > 0; ++i) {
            sandbox::Actor& caster = *m_crowd[g_Random(static_cast<uint32_t>(m_crowd.size()))];
            const MapPoint to = AroundCentre();
            Server().Broadcast(caster, SkillMessage{.npcId = caster.id,
                                                    .skillId = kMissileSkills[g_Random(std::size(kMissileSkills))],
                                                    .level = 1,
                                                    .targetX = to.x,
                                                    .targetY = to.y});
        }
    }

    struct Seconds {
        double thread = 0, process = 0;
    };

    // One frame of the client, and then the sandbox's answer to it. The times are those of the frame alone.
    Seconds Frame() {
        KeepBusy();
        engine::Director& director = engine::Director::Instance();
        director.SetRasterizing(true);  // scenarios leave it off
        engine::clock::AdvanceMicroseconds(std::llround(director.FrameInterval() * 1e6));
        const Seconds took = Time([&] {
            director.RunFrame();
            engine::FinishDrawing();
        });
        support::StepSandbox(Sandbox());
        g_ScenePlace.WaitUntilLoaded();
        return took;
    }

    static Seconds Replay(engine::FrameReplayer& bare) {
        return Time([&] {
            bare.Draw();
            engine::FinishDrawing();
        });
    }

private:
    void TestBody() override {}

    template <class Work>
    static Seconds Time(Work work) {
        const double thread = SecondsOf(CLOCK_THREAD_CPUTIME_ID), process = SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        work();
        return {SecondsOf(CLOCK_THREAD_CPUTIME_ID) - thread, SecondsOf(CLOCK_PROCESS_CPUTIME_ID) - process};
    }

    int m_missiles;
    std::vector<sandbox::Actor*> m_crowd;
};

// Of the last run of each size of crowd, for the comparison of the two.
std::map<int, double>& OwnMillisecondsByPlayers() {
    static std::map<int, double> figures;
    return figures;
}

void GameCrowd(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int monsters = static_cast<int>(state.range(1));
    const int missiles = static_cast<int>(state.range(2));
    auto crowd = std::make_unique<Crowd>(players, monsters, missiles);
    engine::Director& director = engine::Director::Instance();

    double own = 0, whole = 0, bare = 0, inFlight = 0;
    int mostDrawCalls = 0, iterations = 0;
    // Before the first recording and replay, whose buffers the driver keeps.
    const size_t heapBeforeReplay = HeapInUseLessTextures();
    std::unique_ptr<engine::FrameReplayer> replayer;
    size_t heap = 0;
    for (auto _ : state) {
        if (iterations % kRecordEvery == 0) {
            replayer = std::make_unique<engine::FrameReplayer>(director.RecordFrame());
            Crowd::Replay(*replayer);
        }
        const Crowd::Seconds frame = crowd->Frame();
        mostDrawCalls = std::max(mostDrawCalls, director.LastFrameStats().drawCalls);
        const Crowd::Seconds replay = Crowd::Replay(*replayer);
        const double ownSeconds = std::max(0.0, frame.thread - replay.thread);
        state.SetIterationTime(ownSeconds);
        own += ownSeconds;
        whole += frame.process;
        bare += replay.process;
        inFlight += MissleSet.GetCount();
        heap = std::max(heap, HeapInUseLessTextures());
        ++iterations;
    }
    const double ownMilliseconds = own * 1000 / iterations;
    OwnMillisecondsByPlayers()[players] = ownMilliseconds;
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["quads"] = director.LastFrameStats().quads;
    state.counters["own_ms"] = ownMilliseconds;
    state.counters["whole_ms"] = whole * 1000 / iterations;
    state.counters["bare_ms"] = bare * 1000 / iterations;
    state.counters["times_bare"] = whole / bare;
    state.counters["missiles"] = inFlight / iterations;
    state.counters["heap_mb"] = static_cast<double>(heap) / (1 << 20);
    state.counters["heap_before_replay_mb"] = static_cast<double>(heapBeforeReplay) / (1 << 20);
    state.counters["texture_mb"] = static_cast<double>(engine::TextureCache::Instance().MemoryBytes()) / (1 << 20);
    state.counters["page_mb"] = static_cast<double>(engine::TexturePageBytes()) / (1 << 20);
    const auto& figures = OwnMillisecondsByPlayers();
    if (figures.size() > 1 && players == figures.rbegin()->first) {
        state.counters["times_third"] = ownMilliseconds / figures.begin()->second;
    }
    replayer.reset();
    crowd.reset();
}

// The third first, so that the whole crowd can be compared with it.
BENCHMARK(GameCrowd)
    ->Name("Game/Crowd")
    ->ArgNames({"players", "monsters", "missiles"})
    ->Args({33, 67, 67})
    ->Args({100, 200, 200})
    ->Iterations(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
