// Taps on the map: the character under the finger becomes the target, whatever the zoom and the shape of the screen.
#include <gmock/gmock.h>

#include "core/player/player.h"
#include "game/game_world.h"
#include "game/paint/map_view.h"
#include "net/protocol/npc_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "scene/render_bridge.h"
#include "support/scenario.h"
#include "ui/login/trans_scene.h"

namespace {

class MapTouch : public support::Scenario {
protected:
    static constexpr std::string_view kLeader = "Sói Đầu Đàn";

    // At the edge of the wild, where fighting is allowed.
    void EnterWorld(const support::LaunchOptions& launch = {}) {
        EnterGame({.launch = launch});
        WaitUntilGone(OfType<KuiTransScene>());  // the town's, before the next map is asked for
        Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
        WaitFor(OfType<KuiTransScene>());
        WaitUntilGone(OfType<KuiTransScene>());
    }

    // A monster a little way to the right of the player, with a name of its own.
    sandbox::Actor& SpawnWolf(int distance) {
        sandbox::Actor wolf =
            sandbox::MakeNpc(sample::kNpcWolf, Hero().body.mapId, {Hero().body.at.x + distance, Hero().body.at.y});
        wolf.name = utf2tcvn(DisplayView(kLeader));
        sandbox::Actor& spawned = Server().Spawn(wolf);
        WaitFor(kLeader);
        return spawned;
    }

    // The figure stands below its name.
    void TapCharacter(std::string_view name) {
        TapAt(CenterOf(support::Target(name).In(g_pGameWorld->Map())) - engine::Vec2(0, 60 * g_nMapScale));
    }
};

TEST_F(MapTouch, ATappedMonsterIsRunUpToAndAttacked) {
    const struct {
        float zoom;
        support::LaunchOptions launch;
    } kCases[] = {
        {1, {}}, {2, {}}, {1, {.width = 1600, .height = 720}},  // 20:9
    };
    for (const auto& view : kCases) {
        SCOPED_TRACE(testing::Message() << "zoom " << view.zoom << ", width " << view.launch.width);
        EnterWorld(view.launch);
        g_pGameWorld->Map().setMapScale(view.zoom);
        const sandbox::Actor& wolf = SpawnWolf(250);
        Server().ForgetReceived();

        TapCharacter(kLeader);
        WaitUntil([this] { return !Received<SkillPacket>().empty(); });
        EXPECT_FALSE(Received<RunPacket>().empty());
        EXPECT_EQ(int32_t{Received<SkillPacket>().front().targetY}, static_cast<int32_t>(wolf.id));
        Server().Despawn(wolf);
        Quit();
    }
}

TEST_F(MapTouch, ATapOnEmptyGroundLetsGoOfTheTarget) {
    EnterWorld();
    SpawnWolf(400);
    TapCharacter(kLeader);
    TapAt({640, 600});
    RunFrames(5);
    Server().ForgetReceived();
    Advance(4000);
    EXPECT_TRUE(Received<SkillPacket>().empty());
}

}  // namespace
