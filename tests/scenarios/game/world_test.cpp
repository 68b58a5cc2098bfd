// Entering the world, walking, changing map and the loading screen between maps.
#include <gmock/gmock.h>

#include "core/core.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "support/scenario.h"
#include "ui/login/trans_scene.h"

namespace {

constexpr engine::Vec2 kJoyStick{200, 125};

class World : public support::Scenario {
protected:
    bool IsLoading() { return Count(OfType<KuiTransScene>()) > 0; }
    // The null check comes first, so before a world exists this is false instead of a dereference
    // of a null pointer.
    bool MapTakesTouches() { return g_pGameWorld && !g_pGameWorld->Windows().IsTouchBlocked(); }
};

TEST_F(World, TheLoadingScreenCoversTheEntryUntilThePlayerStandsOnTheMap) {
    EnterGame();
    WaitUntilGone(OfType<KuiTransScene>());
    EXPECT_TRUE(MapTakesTouches());
    EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), sample::town::kSpawn);
    EXPECT_TRUE(Shows("Bến Liễu"));
    Advance(1000);
    Screenshot("hud");

    Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
    WaitFor(OfType<KuiTransScene>(), 2000);
    RunFrames();
    // The reference is good only while the loading screen exists, so its progress is read before
    // the wait for it to go.
    const auto& screen = Find<KuiTransScene>();
    EXPECT_GE(screen.Percentage(), 33);
    Screenshot("loading");
    WaitUntilGone(OfType<KuiTransScene>());
    EXPECT_TRUE(MapTakesTouches());
    EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), sample::wild::kSpawn);
    EXPECT_TRUE(Shows("Đồng Mây"));
}

TEST_F(World, TheJoystickWalksTheCharacter) {
    EnterGame();
    WaitUntilGone(OfType<KuiTransScene>());
    // A copy, since the sandbox's position changes during the walk and the distance is measured
    // from here.
    const MapPoint start = Hero().body.at;
    Press(kJoyStick);
    // From (200, 125) to (260, 125): a pull purely along x, so the check below looks at x alone.
    MoveTo(kJoyStick + engine::Vec2(60, 0));
    Advance(1500);
    Release();
    // Time to come to rest after the release, because the client's and the sandbox's positions are
    // compared for exact equality.
    Advance(500);
    EXPECT_GT(Hero().body.at.x, start.x + 100);
    EXPECT_FALSE(Received<RunPacket>().empty());
    EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), Hero().body.at);
}

}  // namespace
