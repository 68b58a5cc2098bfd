/*
 * Drives characters through their actions and checks how each one starts, what may interrupt it
 * and how it ends. Orders come from the server through ProcNetCommand, from the player through the
 * Client methods, or directly through SendCommand. Step then advances the world, and the tests
 * read the action, position and looks that result. Where the server has to be told, they also
 * check that exactly the expected packets were sent.
 */
#include "net/protocol/npc_messages.h"
#include "net/protocol/script_messages.h"
#include "npc_fixture.h"

namespace {

using DoingTest = NpcTest;

TEST_F(DoingTest, AHurtHoldsTheCharacterForItsFramesAndNoLonger) {
    const auto [x, y] = At(0, 0);
    Body().ProcNetCommand(DO_HURT, 4, x, y);
    Step(3);
    // One frame of the four is left, so a run order is still refused. The next step ends the hurt.
    EXPECT_FALSE(Body().SendCommand(DO_RUN, x + 50, y));
    EXPECT_EQ(Body().GetDoing(), DO_HURT);
    Step();
    EXPECT_EQ(Body().GetDoing(), DO_STAND);

    // A hurt of zero frames must not start at all, since the character has to be free without a
    // step being run.
    Body().ProcNetCommand(DO_HURT, 0, x, y);
    EXPECT_EQ(Body().GetDoing(), DO_STAND);
    EXPECT_TRUE(Body().CheckCanSkill());
}

TEST_F(DoingTest, ADeadMonsterLeavesThePoolAndADeadPlayerLiesUntilRevived) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    KNpc& other = PutPlayer(At(-64, 0));
    // The id is kept because the wolf's slot is given up when its death has played, and its fields
    // can no longer be relied on after that.
    const uint32_t wolfId = wolf.GetID();
    Body().m_Target.npc = wolf.m_nIndex;
    wolf.ProcNetCommand(DO_DEATH);
    other.ProcNetCommand(DO_DEATH);
    EXPECT_EQ(Body().m_Target.npc, 0);

    Step(wolf.m_FrameCounts.death - 1);
    EXPECT_NE(NpcSet.SearchID(wolfId), 0);
    Step();
    EXPECT_EQ(NpcSet.SearchID(wolfId), 0);
    EXPECT_EQ(CountOnCell(At(64, 0)), 0);

    other.SendCommand(DO_RUN, At(0, 100).x, At(0, 100).y);
    Step(30);
    EXPECT_EQ(other.GetDoing(), DO_REVIVE);
    // The dead player stays on the last frame of the animation, however many steps pass and
    // despite the run order, until the server's DO_REVIVE arrives.
    EXPECT_EQ(other.m_nFrame, other.m_nFrames - 1);
    EXPECT_EQ(other.GetMpsPos(), At(-64, 0));
    other.ProcNetCommand(DO_REVIVE);
    EXPECT_TRUE(other.GetDoing() == DO_STAND && other.m_bProcessState && other.CheckCanSkill());
}

TEST_F(DoingTest, MoveRequestsAreThrottledAndArrivalIsReported) {
    const auto [x, y] = At(30, 0);
    Body().ClientGotoPos(x, y + 100);
    // No step has passed since the first request, so this one is held back and only one packet is
    // sent.
    Body().ClientGotoPos(x, y + 50);
    EXPECT_EQ(TakeSent().size(), 1u);
    Body().ClientGotoPos(x, y, GOTO_WALK_NOW);
    Step(10);
    EXPECT_EQ(Body().GetMpsPos(), At(30, 0));
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    // GOTO_WALK_NOW is sent in spite of the throttle. The second packet reports the arrival and
    // equals the first, because it names the same destination.
    EXPECT_EQ(sent[0], sent[1]);
}

TEST_F(DoingTest, ConditionsHoldACharacterBack) {
    const struct {
        const char* name;
        NpcConditions condition;
        uint8_t graphic;
        int distance;
        NpcTint tint;
    } cases[] = {
        {"free", {}, 0, 40, TINT_NONE},
        {"frozen", {.frozen = true}, 0, 20, TINT_FROZEN},
        {"frozen and poisoned", {.frozen = true, .poisoned = true}, 0, 20, TINT_POISONED},
        {"stunned", {.stunned = true}, 0, 0, TINT_NONE},
        {"rooted", {}, kStateGraphicNoMove, 0, TINT_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KNpc& wolf = Put(sample::kNpcWolf, At(0, 100));
        wolf.m_Condition = c.condition;
        wolf.m_StateGraphics[0] = c.graphic;
        wolf.SendCommand(DO_RUN, At(150, 100).x, At(150, 100).y);
        Step(4);
        EXPECT_EQ(wolf.GetMpsPos(), At(c.distance, 100));
        EXPECT_EQ(wolf.m_Tint, c.tint);
        NpcSet.Remove(wolf.m_nIndex);
    }
}

TEST_F(DoingTest, ConfusionRefusesThePlayersOrdersUntilItWearsOff) {
    // Confusion counts down by one a step. After two steps one is left and both orders are
    // dropped; after the third, the same order to sit is accepted.
    Body().m_Condition.confusion = 3;
    Step(2);
    Body().ClientGotoPos(At(100, 0).x, At(100, 0).y);
    Body().ClientDoSit();
    EXPECT_TRUE(Body().NeedRandMove());
    EXPECT_EQ(Body().m_Command.cmd, DO_NONE);
    Step();
    Body().ClientDoSit();
    EXPECT_FALSE(Body().NeedRandMove());
    EXPECT_EQ(Body().m_Command.cmd, DO_SIT);
}

TEST_F(DoingTest, AStallKeeperSitsDownAndStaysSeated) {
    const int standing = Body().GetNpcPate();
    NpcPlayerInfo info = Body().GetPlayerInfo();
    info.stallTitle = "Sale";
    Body().SetPlayerInfo(info);
    Step(40);
    EXPECT_EQ(Body().GetDoing(), DO_SIT);
    // The character sits down without an order once its stall has a title. Forty steps give just
    // one packet, so the order is not repeated while it stays seated.
    EXPECT_EQ(Sent<SitPacket>().size(), 1u);
    EXPECT_EQ(standing - Body().GetNpcPate(), 46);
}

TEST_F(DoingTest, ATransformationLendsItsLookAndGivesEverythingBack) {
    KNpc& other = PutPlayer(At(64, 0));
    const auto body = [&] { return std::tuple(other.m_Base.walkSpeed, other.m_FrameCounts.death, other.GetNpcPate()); };
    const auto own = body();
    other.m_Looks.transformation = sample::kNpcGolem;
    Step();
    EXPECT_EQ(other.GetNpcPate(), sample::kNpcs[sample::kNpcGolem].stature);
    EXPECT_EQ(other.GetKind(), KIND_PLAYER);

    // Going from golem straight to wolf makes sure that the values given back at the end are the
    // character's own and not those of the golem.
    other.m_Looks.transformation = sample::kNpcWolf;
    Step(2);
    EXPECT_EQ(other.GetNpcPate(), sample::kNpcs[sample::kNpcWolf].stature);
    other.m_Looks.transformation = kNoTransformation;
    Step();
    EXPECT_EQ(body(), own);
}

TEST_F(DoingTest, WalksUpToATalkerAndOpensTheDialogueOnce) {
    KNpc& elder = Put(sample::kNpcElder, At(160, 0));
    elder.m_nDialogRadiusSquare = 100 * 100;
    Body().m_Target.npc = elder.m_nIndex;
    Step(30);
    // The character stops about 70 units away, inside the talk radius of 100, and asks for the
    // dialogue once although it goes on standing there. The elder turns to direction 16, toward
    // the player on its left.
    EXPECT_NEAR(KNpcSet::GetDistance(Body().m_nIndex, elder.m_nIndex), 70, 2);
    const auto sent = Sent<DialogNpcPacket>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(uint32_t{sent[0].npcId}, elder.GetID());
    EXPECT_EQ(LocalPlayer().m_nDialogNpc, elder.m_nIndex);
    EXPECT_EQ(elder.m_nDir, 16);
}

TEST_F(DoingTest, FollowsAPlayerUntilThatIsForbidden) {
    KNpc& other = PutPlayer(At(180, 0));
    Body().m_Target.npc = Body().m_Target.followed = other.m_nIndex;
    // The character runs while the other is far off and slows to a walk when close. Once following
    // is forbidden, the next step drops the target.
    Step(2);
    EXPECT_EQ(Body().GetDoing(), DO_RUN);
    Step(10);
    EXPECT_EQ(Body().GetDoing(), DO_WALK);
    NpcPlayerInfo noFollowing = Body().GetPlayerInfo();
    noFollowing.noFollowing = true;
    Body().SetPlayerInfo(noFollowing);
    Step();
    EXPECT_EQ(Body().m_Target.npc, 0);
}

}  // namespace
