// A character's skills: levels, cooldowns, the lists for the windows, and use by touch.
#include "core/ui_records.h"
#include "skill_fixture.h"

namespace {

using namespace sample;
using testing::ElementsAre;

class SkillListTest : public SkillTest {
protected:
    // Hands out a reference, not a copy, so a change made through one call is seen by the next.
    static KSkillList& Skills() { return Body().m_SkillList; }

    // Keeps the order of the list, so the ElementsAre checks below test the sorting as well as the
    // membership.
    static std::vector<int> Ids(const std::vector<KUiSkillData>& list) {
        std::vector<int> ids;
        for (const KUiSkillData& entry : list) ids.push_back(entry.id);
        return ids;
    }
};

TEST_F(SkillListTest, LearnedLevelsOnlyRise) {
    const int slot = Skills().Add(kSkillFlurry, 2, 40);
    // The lower level 1 does not replace level 2, while the experience 50 does replace 40. The
    // second Add returns the first slot, so the skill is not listed twice.
    EXPECT_EQ(Skills().Add(kSkillFlurry, 1, 50), slot);
    // Success is reported although the lower level is not taken: the pair below still reads level
    // 2.
    EXPECT_TRUE(Skills().SetLevel(slot, 1));
    EXPECT_EQ(std::pair(Skills().GetLevel(kSkillFlurry), Skills().GetExp(kSkillFlurry)), std::pair(2, 50));

    // Rising to level 4 puts the experience back from 50 to 0.
    Skills().SetSkillLevel(kSkillFlurry, 4);
    EXPECT_EQ(Skills().GetCurrentLevel(kSkillFlurry), 4);
    EXPECT_EQ(std::pair(Skills().GetExp(kSkillFlurry), Skills().GetNextExp(kSkillFlurry)), std::pair(0, 900));
    // Slot 0 means that nothing was added.
    EXPECT_EQ(Skills().Add(1999, 1), 0);
}

TEST_F(SkillListTest, AttributesGrantAndRaiseSkillsAndTakeThemBack) {
    Skills().Add(kSkillFlurry, 2);
    // A negative number takes back what was granted: Flurry goes from 2 to 5 and back to 2, Heal
    // from 0 to 3 and back to 0.
    const auto grant = [](int levels) {
        Skills().AllSkillV(kSkillFlurry, levels);
        Skills().AllSkillV(kSkillHeal, levels);
    };
    const auto levels = [] {
        return std::pair(Skills().GetCurrentLevel(kSkillFlurry), Skills().GetCurrentLevel(kSkillHeal));
    };

    grant(3);
    EXPECT_EQ(levels(), std::pair(5, 3));
    EXPECT_TRUE(Skills().GetTemp(kSkillHeal));
    grant(-3);
    EXPECT_EQ(levels(), std::pair(2, 0));
    // Heal was there by the grant alone, so its slot goes with the last granted level.
    EXPECT_EQ(Skills().FindSame(kSkillHeal), 0);

    grant(2);
    Skills().ClearAttributeEffects();
    EXPECT_EQ(levels(), std::pair(2, 0));
    // Clearing the effects already brings the levels down; that Heal's slot is free is expected
    // after this further step.
    Skills().DropLapsedGrants();
    EXPECT_EQ(Skills().FindSame(kSkillHeal), 0);
}

TEST_F(SkillListTest, ACooldownEndsOnItsLastStep) {
    const int slot = Skills().Add(kSkillFlurry, 1);
    // A cooldown of 36 steps still refuses after step 35 and allows the skill after step 36.
    Skills().SetNextCastTime(kSkillFlurry, 36);
    EXPECT_EQ(Notified(NTF_SUB_SKILL_CHANGED).size(), 1u);
    Step(35);
    EXPECT_FALSE(Skills().CanCast(kSkillFlurry, true));
    Step();
    EXPECT_TRUE(Skills().CanCast(kSkillFlurry, true));
    // A block refuses a skill whose cooldown is over, with a text of its own. Of the three calls
    // that may show a message, the two refused ones leave one each.
    Skills().SetBlockSkill(slot, true);
    EXPECT_FALSE(Skills().CanCast(kSkillFlurry, true));
    EXPECT_THAT(SystemMessages(),
                ElementsAre("Kỹ năng đang hồi phục, không thể sử dụng", "Kỹ năng bị hạn chế sử dụng!"));
}

TEST_F(SkillListTest, SummonsShareACooldownAndAnAttributeSuspendsAllButOne) {
    // The table lists 81 and 82, so the cooldown set on 81 also holds back 82, while Flurry, which
    // is not listed, stays free.
    g_SummonSkillsSetting.Parse("name\tid\r\nfirst\t81\r\nsecond\t82\r\n");
    g_SkillManager.Init();
    // The unary plus turns the constants into int, since the elements of a braced list must agree
    // on one type.
    for (const int id : {81, 82, +kSkillFlurry, +kSkillQuake}) Skills().Add(id, 1);
    Skills().SetNextCastTime(81, 50);
    EXPECT_FALSE(Skills().CanCast(82, false));
    EXPECT_TRUE(Skills().CanCast(kSkillFlurry, false));

    Skills().ClearAllCDExcept();
    // With Quake as the exception, the same cooldown of 50 holds for Quake but not for Flurry.
    Body().m_Bonus.noCooldownExcept = kSkillQuake;
    Skills().SetNextCastTime(kSkillFlurry, 50);
    Skills().SetNextCastTime(kSkillQuake, 50);
    EXPECT_TRUE(Skills().CanCast(82, false));
    EXPECT_TRUE(Skills().CanCast(kSkillFlurry, false));
    EXPECT_FALSE(Skills().CanCast(kSkillQuake, false));
}

TEST_F(SkillListTest, EachListHoldsTheSkillsThatBelongThere) {
    Body().m_nLevel = 5;
    for (const int id : {kSkillSlash, kSkillFlurry, kSkillQuake, kSkillIronSkin, kSkillHeal, kSkillSummonHound})
        Skills().Add(id, 1);
    // At level 0 the skill shows on its page of the window but in none of the lists of usable
    // skills below.
    Skills().Add(kSkillCharge, 0);

    // A page of the skill window: the weapon skill, and the skills of its type, learnt or not yet.
    EXPECT_THAT(Ids(Skills().GetSkillSortList(1)), ElementsAre(kSkillSlash, kSkillFlurry, kSkillQuake, kSkillIronSkin));
    EXPECT_THAT(Ids(Skills().GetSkillSortList(2)),
                ElementsAre(kSkillSlash, kSkillHeal, kSkillSummonHound, kSkillCharge));
    EXPECT_THAT(Ids(Skills().GetLeftSkillSortList()), ElementsAre(kSkillSlash, kSkillFlurry));
    EXPECT_THAT(Ids(Skills().GetRightSkillSortList()),
                ElementsAre(kSkillSlash, kSkillFlurry, kSkillIronSkin, kSkillHeal, kSkillSummonHound));
    EXPECT_THAT(Ids(Skills().GetAttackSkillSortList()), ElementsAre(kSkillSlash, kSkillFlurry));
    EXPECT_THAT(Ids(Skills().GetSupportSkillSortList()), ElementsAre(kSkillIronSkin, kSkillHeal, kSkillSummonHound));
    EXPECT_EQ(Skills().GetSkillRescure(true), kSkillHeal);
    EXPECT_FALSE(Skills().GetSkillLRInfo(kSkillHeal, true));
    EXPECT_TRUE(Skills().GetSkillLRInfo(kSkillHeal, false));
}

TEST_F(SkillListTest, ATouchAimsAtACharacterAPointOrTheCaster) {
    const int near = PutWolf(100, 0);
    PutWolf(-300, 0);
    // Gives back the two parameters of the resulting command: the mark for a character with its
    // index, or the x and y of a map point. An unused touch gives the zero point.
    const auto touch = [](int skill, int dx) {
        Skills().Add(skill, 1);
        Body().SetActiveSkill(skill);
        Body().m_Command = {DO_NONE};
        const MapPoint view = CurrentWorld().GetLocalPositionByMps(At(dx, 0).x, At(dx, 0).y);
        const bool used = Skills().UseSkill(view.x, view.y, KSkillList::kAimByHand);
        return used ? MapPoint{Body().m_Command.p2, Body().m_Command.p3} : MapPoint{};
    };
    EXPECT_EQ(touch(kSkillFlurry, 100), (MapPoint{kCastAtCharacter, near}));
    // No character stands at 250, so a skill that needs a target is not used, and no message is
    // shown.
    EXPECT_EQ(touch(kSkillFlurry, 250), MapPoint{});
    EXPECT_EQ(touch(kSkillFireWall, 250), At(250, 0));
    EXPECT_EQ(touch(kSkillIronSkin, 250), (MapPoint{kCastAtCharacter, Body().m_nIndex}));
    EXPECT_EQ(touch(kSkillSerenity, 250), MapPoint{});
    EXPECT_THAT(SystemMessages(), ElementsAre());

    // A wolf does stand here, but out of reach, so this refusal is explained to the player.
    EXPECT_EQ(touch(kSkillFlurry, -300), MapPoint{});
    EXPECT_THAT(SystemMessages(), ElementsAre("Bạn cách tiêu điểm quá xa!"));
}

}  // namespace
