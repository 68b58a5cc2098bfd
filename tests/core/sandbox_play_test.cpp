// The core playing against the sandbox over a real connection.
#include <gtest/gtest.h>

#include "core/npc/npc_set.h"
#include "core/protocol/client_commands.h"
#include "sandbox/game/movement.h"
#include "sandbox/sandbox.h"
#include "scene/scene_place.h"
#include "support/sandbox_core_fixture.h"

namespace {

class SandboxPlay : public support::SandboxCoreFixture {
protected:
    // The hero is logged in before a test body starts, so the bodies use `hero->session` and
    // `Body()` without further setup.
    void SetUp() override {
        SandboxCoreFixture::SetUp();
        LogInHero();
        Play(2);
    }
};

TEST_F(SandboxPlay, EntersTheTownAndKeepsItsCharactersInView) {
    EXPECT_EQ(Notified(NTF_START_GAME).size(), 1u);
    EXPECT_TRUE(hero->session->inWorld);
    EXPECT_EQ(Body().m_strName, "Lan");
    EXPECT_EQ(Body().GetMpsPos(), sample::town::kSpawn);
    EXPECT_EQ(Body().m_nLife, hero->body.life);
    EXPECT_EQ(LocalPlayer().m_nLeftSkillID, hero->skills.at(0).skillId);

    sandbox::GameServer& game = box->Game();
    sandbox::Actor& hen =
        game.Spawn(sandbox::MakeNpc(sample::kNpcHen, sample::kTownMap.id, sample::town::kPlayerSpots[0]));
    Play(2);
    // The reference stays bound to the slot found here. After the walk that slot must still carry
    // the hen's id, and after the despawn its index must read 0.
    const KNpc& seen = Npc[NpcSet.SearchID(hen.id)];
    game.Get<sandbox::Movement>().WalkTo(hen, sample::town::kPlayerSpots[1]);
    Play(300);
    EXPECT_EQ(seen.GetID(), hen.id);
    EXPECT_LT(Distance(seen.GetMpsPos(), sample::town::kPlayerSpots[1]), kCellSize);
    // The ping is half the length of a step in milliseconds, give or take one: at 20 steps per
    // second, 1000 / 20 / 2 = 25.
    EXPECT_NEAR(g_SubWorldSet.m_nPing, 1000 / kStepsPerSecond / 2, 1);

    game.Despawn(hen);
    Play(2);
    EXPECT_EQ(seen.m_nIndex, 0);
}

TEST_F(SandboxPlay, RunsThroughTheGateAndKeepsItsTaskValues) {
    // The value is set before the map change and read back at the end, which shows that entering
    // the wild map does not reset it.
    SendClientCmdSetTask(1000, 42);
    Body().ClientGotoPos(sample::town::kGate.x, sample::town::kGate.y);
    Play(200);
    EXPECT_EQ(CurrentWorld().m_nMapId, sample::kWildMap.id);
    EXPECT_EQ(Body().GetMpsPos(), sample::wild::kSpawn);
    EXPECT_EQ(hero->body.at, sample::wild::kSpawn);
    EXPECT_TRUE(Body().IsFightMode());
    EXPECT_TRUE(g_ScenePlace.m_bPlayerPlaced);
    EXPECT_EQ(LocalPlayer().m_cTask.GetSaveVal(1000), 42);
}

TEST_F(SandboxPlay, FollowsASwitchToAnotherServer) {
    sandbox::GameServer& other = box->AddGameServer();
    box->Game().SwitchServer(*hero->session, other);
    Play(3);
    // An assertion, because the next line dereferences the session.
    ASSERT_TRUE(hero->session);
    EXPECT_EQ(&hero->session->server, &other);
    // One notification stems from the log-in in `SetUp`, the second from the switch.
    EXPECT_EQ(Notified(NTF_START_GAME).size(), 2u);
    EXPECT_EQ(Body().GetMpsPos(), sample::town::kSpawn);
}

}  // namespace
