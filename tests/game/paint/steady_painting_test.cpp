/*
 * Replaces the global operator new to count the heap allocations of the test's own thread, then
 * paints a settled scene ten times and expects a count of zero. Direct calls to malloc go
 * uncounted, and so does over-aligned new, which has operators of its own.
 */
#include <cstdlib>
#include <new>

#include "base/game_text.h"
#include "sample/npc_ids.h"
#include "support/map_scene.h"

namespace {

thread_local int l_nAllocations = 0;

}  // namespace

// Out of line, or the compiler would pair the malloc here with the callers' delete and complain.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++l_nAllocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size) {
    // Goes through the nothrow form, so an allocation counts once whichever form is called; new[]
    // ends up here too by default.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

using SteadyPaintingTest = support::MapSceneFixture;

TEST_F(SteadyPaintingTest, AllocatesNothing) {
    Visit(sample::kTownMap, sample::town::kSpawn);
    Spawn({.settingIndex = sample::kNpcWolf, .at = sample::town::kGuardSpot});
    const int other = Spawn({.settingIndex = kFemalePlayerTemplate,
                             .at = sample::town::kPlayerSpots[0],
                             .name = "Một cái tên khá là dài"_tcvn});
    Npc[other].SetPlayerInfo({.title = 1, .topServerRank = 3, .guildName = "Một bang hội có tên dài"_tcvn});
    Npc[other].m_Condition.frozen = true;
    m_director->SetRasterizing(false);
    // What the scene allocates in its first frames must be behind it before the count restarts
    // from zero.
    for (int i = 0; i < 60; ++i) Frame();

    l_nAllocations = 0;
    for (int i = 0; i < 10; ++i) {
        g_ScenePlace.Paint();
        g_ScenePlace.PaintMap(1000, 22);
        m_scene->view.PaintGroundObjects();
    }
    EXPECT_EQ(l_nAllocations, 0);
}

}  // namespace
