// Where a cast puts its missiles, and what may stop it.
#include "base/format.h"
#include "core/item/item_set.h"
#include "core/options.h"
#include "sample/item_ids.h"
#include "skill_fixture.h"

namespace {

using testing::ElementsAre;
using CastTest = SkillTest;

TEST_F(CastTest, EachFormLaysOutItsMissiles) {
    const struct {
        std::string row;
        // Offsets are counted from the player and read before any step, in the order of the pool's
        // slots, so the order within a case matters. In the first case three missiles 40 apart
        // begin at 60, half of 3 × 40, and end at -20, so the row is not centred on the target.
        std::vector<MapPoint> offsets;
    } cases[] = {
        {"MisslesForm=0 ChildSkillNum=3 Param1=40", {{60, 200}, {20, 200}, {-20, 200}}},
        {"MisslesForm=1 ChildSkillNum=3 Param1=40", {{0, 40}, {0, 80}, {0, 120}}},
        {"MisslesForm=2 ChildSkillNum=3 Param1=16 Param2=50", {{50, 0}, {0, 50}, {-50, 0}}},
        {"MisslesForm=3 ChildSkillNum=4 Param2=50", {{0, 50}, {-50, 0}, {0, -50}, {50, 0}}},
        {"MisslesForm=3 ChildSkillNum=2 Param1=1 Param2=50", {{0, 250}, {0, 150}}},
        {"MisslesForm=4 ChildSkillNum=2 Param1=30", {{0, 170}, {-30, 200}, {0, 200}, {30, 200}, {0, 230}}},
        {"MisslesForm=4 Param1=30 Param2=1", {{0, 0}}},
        {"MisslesForm=5 ChildSkillNum=2", {{-32, -32}, {0, -32}, {-32, 0}, {0, 0}}},
        {"MisslesForm=6", {{0, 200}}},
        {"MisslesForm=7 ChildSkillNum=2 Param1=1", {{0, -32}, {-32, 0}, {0, 0}}},
        {"MisslesForm=99", {}},
        {"MisslesForm=3 ChildSkillNum=0", {}},
        {"MisslesForm=6 ChildSkillId=500", {}},
        // A line of skill 2, each of which lands where it is cast.
        {"MisslesForm=1 ChildSkillNum=2 Param1=70 BaseSkill=0 ChildSkillId=2 ChildSkillLevel=1", {{0, 70}, {0, 140}}},
        {"MisslesForm=7 StartEvent=1 StartSkillId=2 EventSkillLevel=1", {{0, 0}, {0, 200}}},
    };
    for (const auto& [row, offsets] : cases) {
        // The second row becomes skill 2, which some cases name as their child or as the skill of
        // their start event.
        DefineSkills({row, "MisslesForm=6"});
        // A cast that finds nothing to launch still counts as done: the cases with no offsets
        // expect true as well.
        EXPECT_TRUE(CastAt(0, 200));
        EXPECT_EQ(MissileOffsets(), offsets) << row;
        // The template lives for 10 steps, so 12 must empty the pool. The count is taken here
        // because the next DefineSkills clears the pool and would hide a missile left behind.
        Step(12);
        EXPECT_EQ(MissleSet.GetCount(), 0) << row;
    }
}

TEST_F(CastTest, LaunchDelaysStaggerTheMissiles) {
    const auto delays = [](int kind) {
        DefineSkills({Format("ChildSkillNum=5 WaitTime=10 MslsGenerateData=4 MslsGenerate=%d", kind)});
        std::vector<int> result;
        for (int n = 0; n < 5; ++n) result.push_back(Skill().GetMissleGenerateTime(n));
        return result;
    };
    const auto between = [](int low, int high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); };
    EXPECT_THAT(delays(0), testing::Each(10));
    EXPECT_THAT(delays(1), testing::Each(14));
    // Missile n waits 10 + 4n steps, so the last of the five waits 10 + 16 = 26.
    EXPECT_THAT(delays(2), ElementsAre(10, 14, 18, 22, 26));
    // Kind 3 shifts each of those times by -2 to +1. The ranges do not overlap, so the missiles
    // keep their order.
    EXPECT_THAT(delays(3),
                ElementsAre(between(8, 11), between(12, 15), between(16, 19), between(20, 23), between(24, 27)));
    EXPECT_THAT(delays(4), testing::Each(between(10, 13)));
    // The middle missile goes first and each place away from it adds 4: 10 + 4 × 2 = 18 at both
    // ends.
    EXPECT_THAT(delays(5), ElementsAre(18, 14, 10, 14, 18));

    DefineSkills({"MisslesForm=7 WaitTime=5"});
    const KMissle& missile = LaunchAt(0, 100);
    Step(5);
    EXPECT_EQ(missile.GetStatus(), MS_WAIT);
    // These are 15 steps in all, 5 of waiting and the 10 of the template's life. The missile still
    // flies, so its life is counted from the end of the wait.
    Step(10);
    EXPECT_EQ(missile.GetStatus(), MS_FLY) << "the wait does not shorten the flight";
}

TEST_F(CastTest, SkillsThatStartEachOtherComeToAnEnd) {
    // Skill 1 launches skill 2 as its child, 32 times over, and the start event of skill 2 casts
    // skill 1 again. That the cast returns at all is the main check here.
    DefineSkills({"MisslesForm=3 ChildSkillNum=32 BaseSkill=0 ChildSkillId=2 ChildSkillLevel=1",
                  "MisslesForm=7 StartEvent=1 StartSkillId=1 EventSkillLevel=1"});
    EXPECT_TRUE(CastAt(0, 100));
    EXPECT_GT(MissleSet.GetCount(), 0);
}

TEST_F(CastTest, NothingIsLaunchedBeyondThePoolTheMapOrWithEffectsHidden) {
    DefineSkills({"MisslesForm=6 ChildSkillNum=24"});
    CastAt(0, 0);
    EXPECT_EQ(MissleSet.GetCount(), MAX_MISSLE - 1);
    // With the pool full, the freed slot is the one that FindFree has to offer again.
    Missle[7].Remove();
    EXPECT_EQ(MissleSet.FindFree(), 7);

    // LaunchAt empties the pool first, so the full pool above cannot be what stops this cast.
    EXPECT_FALSE(LaunchAt(5000, 0).IsInUse());
    // After kCastAtCharacter the last argument is a character's index, not a coordinate.
    EXPECT_FALSE(Skill().Cast(Body().m_nIndex, kCastAtCharacter, 900));
    SetCoreOption(OPTION_HIDE_SKILLS, 1);
    EXPECT_FALSE(LaunchAt(0, 0).IsInUse());
}

TEST_F(CastTest, ThePlayerIsToldWhyACastIsRefused) {
    const int near = PutWolf(90, 0);
    const int far = PutWolf(300, 0);
    const auto refusal = [this](const std::string& row, int x, int y) -> std::string {
        // The row comes last and DefineSkills keeps the last value of a column, so a case could
        // also replace the radius. The wolves at 90 and 300 lie on either side of it.
        DefineSkills({"AttackRadius=100 " + row});
        Forget();
        if (Skill().CanCastSkill(Body().m_nIndex, x, y)) return "allowed";
        // The first message is taken, so those of earlier checks must be gone by now. A refusal
        // without a message is told apart from a permitted cast.
        return SystemMessages().empty() ? "silent" : SystemMessages().front();
    };
    EXPECT_EQ(refusal("", kCastAtCharacter, near), "Tay không không thể sử dụng kỹ năng này!");

    KItem& weapon = Item[Wear(sample::Gear(EQUIP_MELEE_WEAPON))];
    EXPECT_EQ(refusal("", kCastAtCharacter, near), "allowed");
    EXPECT_EQ(refusal("", kCastAtCharacter, far), "silent");
    EXPECT_EQ(refusal("TargetEnemy=0 TargetAlly=1", kCastAtCharacter, near), "silent");
    EXPECT_EQ(refusal("ReqLevel=11", kCastAtCharacter, near), "silent");
    EXPECT_EQ(refusal("EqtLimit=103", kCastAtCharacter, near), "Bạn sử dụng vũ khí không phù hợp!");
    EXPECT_EQ(refusal("HorseLimit=2", kCastAtCharacter, near), "Kỹ năng mà bạn sử dụng hiện giờ cần phải cưỡi ngựa");

    const MapPoint point = At(300, 0);
    // The same point, 300 away against a radius of 100, is refused for form 0 but allowed for form
    // 1. TargetOnly refuses a bare point, and TargetSelf lifts the limit of form 0.
    EXPECT_EQ(refusal("MisslesForm=0", point.x, point.y), "Bạn cách tiêu điểm quá xa!");
    EXPECT_EQ(refusal("MisslesForm=1", point.x, point.y), "allowed");
    EXPECT_EQ(refusal("MisslesForm=1 TargetOnly=1", point.x, point.y), "silent");
    EXPECT_EQ(refusal("MisslesForm=0 TargetSelf=1", point.x, point.y), "allowed");

    weapon.SetDurability(0);
    EXPECT_EQ(refusal("", kCastAtCharacter, near), "Vũ khí mà bạn sử dụng đã hư tổn, không thể sử dụng kỹ năng!");
}

}  // namespace
