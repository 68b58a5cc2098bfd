/*
 * Casts skills from a small table of the tests' own and follows each caster step by step until it
 * is free again. ProcNetCommand starts a skill, Activate or Step advances it, and CheckCanSkill
 * tells when the caster may act again. Launches are seen as growth of the missile count. The later
 * tests use the player's own character and check the packets and system messages that casting
 * produces, and the costs it must be able to pay.
 */
#include "base/tab_file.h"
#include "core/core.h"
#include "core/skill/missile_set.h"
#include "core/skill/missile_template.h"
#include "core/skill/skill_manager.h"
#include "net/protocol/npc_messages.h"
#include "npc_fixture.h"
#include "scene/scene_place.h"

namespace {

// The values run on from 901 in the order of the rows in kSkillTable, so a new skill has to go at
// the same place in both.
enum TestSkill { kBolt = 901, kInstantBolt, kBlurAttack, kJump, kRunAttack, kThreeHits, kDash, kAura, kSelfBolt };

constexpr int kLingeringMissile = 400;

// Where BaseSkill is 1, ChildSkillId names the missile, here 400. Where it is 0, the child is
// another skill: 903, 905 and 906 launch the bolt 901, and the aura 908 casts 909. WaitTime and
// Param1 depend on the form: 906 strikes 3 times, 4 steps apart, and 907 dashes at most 200 units.
constexpr std::string_view kSkillTable =
    "SkillId\tSkillStyle\tMisslesForm\tChildSkillId\tChildSkillNum\tBaseSkill\tCharAnimId\tWaitTime\tParam1\t"
    "AttackRadius\tTargetEnemy\tTargetSelf\tIsAura\tTimePerCast\n"
    "901\t0\t1\t400\t1\t1\t13\t0\t0\t100\t1\t0\t0\t50\n"
    "902\t0\t1\t400\t1\t1\t14\t0\t0\t100\t1\t0\t0\t0\n"
    "903\t1\t8\t901\t1\t0\t4\t0\t0\t300\t1\t0\t0\t0\n"
    "904\t1\t9\t0\t0\t0\t7\t0\t0\t300\t0\t0\t0\t0\n"
    "905\t1\t11\t901\t1\t0\t4\t20\t0\t300\t1\t0\t0\t0\n"
    "906\t1\t12\t901\t3\t0\t4\t4\t0\t300\t1\t0\t0\t0\n"
    "907\t1\t13\t0\t0\t0\t4\t3\t200\t300\t1\t0\t0\t0\n"
    "908\t2\t0\t909\t1\t0\t14\t0\t0\t0\t0\t1\t1\t0\n"
    "909\t0\t7\t400\t1\t1\t14\t0\t0\t0\t0\t1\t0\t0\n";

class CastingTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        ASSERT_TRUE(g_OrdinSkillsSetting.Parse(kSkillTable));
        g_SkillManager.Init();
        // With a lifetime of 1000 no missile expires during a test, so a count that rises is a
        // launch and a count at the end is the total launched.
        g_MisslesLib[kLingeringMissile].settings = {.lifeTime = 1000, .height = 10 * kOffsetScale};
    }

    KNpc& Caster(int skill) {
        KNpc& caster = Put(sample::kNpcBandit, At(-60, 100));
        // Fixed frame counts make the steps expected below independent of the sample monster's own
        // animation lengths.
        caster.m_FrameCounts.attack = caster.m_FrameCounts.cast = 10;
        caster.m_SkillList.Add(skill, 1);
        return caster;
    }
};

TEST_F(CastingTest, EachFormRunsItsCourseAndFreesTheCaster) {
    const struct {
        int skill;
        NPCCMD doing;
        // These are the step numbers, counted from 1, at which a missile appears. The ten-frame
        // casts launch at step 6 and then play out, the run attack launches on arrival at step 5,
        // and the three hits come at 4, 8 and 12.
        std::vector<int> launchSteps;
        int steps;
        bool arrives;
    } cases[] = {
        {kBolt, DO_MAGIC, {6}, 10, false},
        {kInstantBolt, DO_MAGIC, {1}, 1, false},
        {kBlurAttack, DO_BLURATTACK, {6}, 10, false},
        {kJump, DO_JUMP, {}, 10, true},
        {kRunAttack, DO_RUNATTACK, {5}, 5, true},
        {kThreeHits, DO_MANYATTACK, {4, 8, 12}, 12, false},
        {kDash, DO_BLURMOVE, {}, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        KNpc& caster = Caster(c.skill);
        caster.ProcNetCommand(DO_SKILL, At(60, 100).x, At(60, 100).y, c.skill);
        EXPECT_EQ(caster.GetDoing(), c.doing);
        EXPECT_EQ(caster.m_nDir, 48);

        std::vector<int> launchSteps;
        int steps = 0, highest = 0;
        // The bound of 50 turns a caster that never gets free into a failed check instead of an
        // endless loop. Missiles of earlier cases are still there, so the count is compared before
        // and after each step.
        while (!caster.CheckCanSkill() && steps < 50) {
            const int before = MissleSet.GetCount();
            caster.Activate();
            ++steps;
            if (MissleSet.GetCount() > before) launchSteps.push_back(steps);
            highest = std::max(highest, caster.m_nHeight);
        }
        EXPECT_EQ(launchSteps, c.launchSteps);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(highest, c.skill == kJump ? 12 : 0);
        EXPECT_EQ(caster.GetDoing(), DO_STAND);
        EXPECT_EQ(caster.GetMpsPos(), c.arrives ? At(60, 100) : At(-60, 100));
        NpcSet.Remove(caster.m_nIndex);
    }
}

TEST_F(CastingTest, TheSpeedBonusOfAMonsterIsBounded) {
    KNpc& caster = Caster(kBolt);
    caster.m_FrameCounts.cast = 20;
    // If the 5 frames saved by a bonus of 50 grew in proportion, 200 would leave no frames at all
    // and -200 would double them to 40. The bounds hold these at 6 and 27. Each command replaces
    // the cast still in progress, so no steps are needed in between.
    for (const auto& [bonus, frames] : {std::pair{50, 15}, {200, 6}, {-200, 27}}) {
        caster.m_Cur.castSpeed = bonus;
        caster.ProcNetCommand(DO_SKILL, At(0, 0).x, At(0, 0).y, kBolt);
        EXPECT_EQ(caster.m_nFrames, frames);
    }
}

TEST_F(CastingTest, ACastAtOnesOwnFeetKeepsTheFacingAndStartsTheCooldown) {
    KNpc& caster = Caster(kBolt);
    caster.m_nDir = 20;
    // The target is the caster's own position, which gives no direction to turn to, so the facing
    // of 20 must survive. The cast is over after 10 steps, well within the skill's TimePerCast of
    // 50.
    caster.ProcNetCommand(DO_SKILL, At(-60, 100).x, At(-60, 100).y, kBolt);
    Step(10);
    EXPECT_EQ(caster.m_nDir, 20);
    EXPECT_FALSE(caster.m_SkillList.CanCast(kBolt, false));
}

TEST_F(CastingTest, ADashDoesNotEndBesideAnObstacle) {
    KNpc& caster = Caster(kDash);
    ASSERT_TRUE(g_ScenePlace.AddObstacle(At(60, 132).x, At(60, 132).y, 1));
    caster.ProcNetCommand(DO_SKILL, At(60, 100).x, At(60, 100).y, kDash);
    // No step has run yet: the dash is refused outright, not begun and then cut short. The
    // obstacle lies 32 units to the side of the landing point and not on the path.
    EXPECT_EQ(caster.GetDoing(), DO_STAND);
    EXPECT_TRUE(caster.CheckCanSkill());
}

// The dash reaches 200 units; the caster starts at x -60 and jumps 12 units a step.
TEST_F(CastingTest, JumpsAndDashesLandWhereTheyAimedAndNeverBeyondAWall) {
    constexpr int kNoWall = 0;  // as a kind
    const struct {
        int skill;
        int targetX;
        int wallX, wallKind;
        int landsAtX;
        int jumpReach = 40;  // steps
    } cases[] = {
        {kJump, 60, 0, 3, 60},          // over a low wall, not round it
        {kJump, 60, 0, 3, -12, 5},      // cut short above the wall by its reach, so before it
        {kDash, 300, 0, kNoWall, 140},  // no further than its length
        {kDash, 300, 220, 1, 140},      // and so not through the wall beyond it
        {kDash, 60, 0, 1, -60},         // a wall within its length holds it back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " to " << c.targetX);
        // The wall is a whole column of cells from 100 above the origin to 300 below it, so that
        // the caster at y 100 cannot pass around its end.
        for (int dy = -100; c.wallKind != kNoWall && dy <= 300; dy += kCellSize) {
            ASSERT_TRUE(g_ScenePlace.AddObstacle(At(c.wallX, dy).x, At(c.wallX, dy).y, c.wallKind));
        }
        KNpc& caster = Caster(c.skill);
        caster.m_Cur.jumpReach = c.jumpReach;
        caster.ProcNetCommand(DO_SKILL, At(c.targetX, 100).x, At(c.targetX, 100).y, c.skill);
        for (int step = 0; step < 50 && !caster.CheckCanSkill(); ++step) caster.Activate();
        EXPECT_EQ(caster.GetMpsPos(), At(c.landsAtX, 100));
        EXPECT_EQ(caster.GetDoing(), DO_STAND);

        NpcSet.Remove(caster.m_nIndex);
        // The wall must go before the next case, or that case would meet it as well as its own.
        for (int dy = -100; c.wallKind != kNoWall && dy <= 300; dy += kCellSize) {
            g_ScenePlace.ClearObstacle(At(c.wallX, dy).x, At(c.wallX, dy).y);
        }
    }

    // On a slant, whole steps aimed afresh at each end a unit beside the point that was found free; it lands on it.
    KNpc& jumper = Caster(kJump);
    jumper.ProcNetCommand(DO_SKILL, At(60, 220).x, At(60, 220).y, kJump);
    // The landing point is settled when the command is taken, so it is read before the first step.
    const MapPoint landing{jumper.m_Dest.x, jumper.m_Dest.y};
    for (int step = 0; step < 50 && !jumper.CheckCanSkill(); ++step) jumper.Activate();
    EXPECT_EQ(jumper.GetMpsPos(), landing);
    NpcSet.Remove(jumper.m_nIndex);

    // Aimed at a character, it makes for where the character stands.
    Body().SetFightMode(true);
    KNpc& caster = Caster(kDash);
    // With kCastAtCharacter in place of x, the y argument is a character's index in the pool and
    // not a coordinate.
    caster.ProcNetCommand(DO_SKILL, kCastAtCharacter, Body().m_nIndex, kDash);
    for (int step = 0; step < 50 && !caster.CheckCanSkill(); ++step) caster.Activate();
    EXPECT_EQ(caster.GetMpsPos(), Body().GetMpsPos());
}

TEST_F(CastingTest, AnAuraIsRenewedEveryFortiethStep) {
    Body().m_SkillList.Add(kAura, 1);
    Body().m_SkillList.Add(kBolt, 1);
    // The bolt is no aura, so choosing it sends skill 0. The aura's number 908 does not fit in one
    // byte and travels low byte first, as 140 and 3.
    Body().SetAuraSkill(kBolt);
    Body().SetAuraSkill(kAura);
    EXPECT_EQ(TakeSent(), (std::vector<Packet>{{C2S_SET_AURA_SKILL, 0, 0, 0, 0},
                                               {C2S_SET_AURA_SKILL, kAura & 0xFF, kAura >> 8, 0, 0}}));
    // Eighty steps hold two renewals of forty, and each leaves one lingering missile.
    Step(80);
    EXPECT_EQ(MissleSet.GetCount(), 2);
}

TEST_F(CastingTest, ThePlayerClosesInOnAnEnemyAndNamesItByItsServerId) {
    KNpc& wolf = Put(sample::kNpcWolf, At(180, 0));
    Body().SetFightMode(true);
    Body().m_SkillList.Add(kBolt, 1);
    ASSERT_TRUE(Body().SetActiveSkill(kBolt));
    Body().m_Target.npc = wolf.m_nIndex;
    // The wolf stands 180 away and the bolt reaches 100, so the character must first come closer.
    // Nothing may be sent on the way; the packet goes out on the ninth step.
    Step(8);
    EXPECT_TRUE(Sent<SkillPacket>().empty());
    Step();
    const auto sent = Sent<SkillPacket>();
    ASSERT_EQ(sent.size(), 1u);
    // The target is held as a local pool index, which means nothing to the server, so the packet
    // must carry the wolf's id.
    EXPECT_EQ(int{sent[0].targetY}, static_cast<int>(wolf.GetID()));
}

TEST_F(CastingTest, AttacksAreRefusedOutsideFights) {
    Body().SetFightMode(false);
    Body().m_SkillList.Add(kBolt, 1);
    Body().m_Target.object = 5;
    Body().ProcNetCommand(DO_SKILL, At(50, 0).x, At(50, 0).y, kBolt);
    EXPECT_EQ(SystemMessages(), std::vector<std::string>{"Kỹ năng không thể sử dụng tại đây"});
    // A refused attack also drops the object the character was heading for.
    EXPECT_EQ(Body().m_Target.object, 0);
}

TEST_F(CastingTest, AQueuedSkillFiresWhenTheActionEnds) {
    Body().m_SkillList.Add(kSelfBolt, 1);
    Body().ProcNetCommand(DO_HURT, 3, At(0, 0).x, At(0, 0).y);
    // The queued skill waits for the hurt to run its 3 frames. It goes out in the very step that
    // ends the hurt, and the queue is emptied so that it cannot fire twice.
    Body().m_QueuedSkill = {.id = kSelfBolt, .x = 10, .y = 10};
    Step(2);
    EXPECT_TRUE(Sent<SkillPacket>().empty());
    Step();
    EXPECT_EQ(Sent<SkillPacket>().size(), 1u);
    EXPECT_EQ(Body().m_QueuedSkill.id, 0);
}

TEST_F(CastingTest, ACostMayTakeAllTheManaButNotAllTheLife) {
    Body().m_nLife = Body().m_nStamina = 50;
    Body().m_nMana = 123;
    Body().m_Cur.manaMax = 1234;
    // Ten percent of 1234 is 123 after rounding down, exactly the mana held, and that is enough.
    // Stamina may be used up in the same way, but a life cost of 50 out of 50 fails because some
    // life has to remain.
    EXPECT_TRUE(Body().Cost(ATTRIB_MANA_PERCENT, 10));
    EXPECT_TRUE(Body().Cost(ATTRIB_STAMINA, 50));
    // The false argument keeps the test quiet, which is why the list below has no message about
    // stamina.
    EXPECT_FALSE(Body().TestCost(ATTRIB_STAMINA, 51, false));
    EXPECT_FALSE(Body().Cost(ATTRIB_MANA, 124));
    EXPECT_FALSE(Body().Cost(ATTRIB_LIFE, 50));
    EXPECT_EQ(SystemMessages(), (std::vector<std::string>{"Nội lực không đủ!", "Sinh lực không đủ!"}));
    // A monster is not held to its costs, however large.
    EXPECT_TRUE(Caster(kBolt).Cost(ATTRIB_LIFE, 100000));
}

}  // namespace
