/*
 * Checks how states given by skills raise and restore a character's values, and how single
 * attributes change them. StateTest loads a small skill table and notes the plain maximum life;
 * Give then adds a state and ExtraLife tells what it is worth at the moment, so values taken off
 * twice show as a negative number. The attribute tests apply KMagicAttrib values directly, without
 * a state or that table.
 */
#include <array>
#include <functional>
#include <tuple>

#include "base/tab_file.h"
#include "core/core.h"
#include "core/skill/skill_manager.h"
#include "engine/clock.h"
#include "npc_fixture.h"

namespace {

enum TestSkill { kBuff = 901, kFixedBuff };

constexpr uint8_t kTogglePause = 0, kRemove = 1, kRemoveAny = 2;

class StateTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        // The table has to be there before Init, and the recalculation has to run before the plain
        // life is read, or every later difference would be off.
        ASSERT_TRUE(g_OrdinSkillsSetting.Parse("SkillId\tSkillStyle\tAttrib\n901\t2\t-1\n902\t2\t0\n"));
        g_SkillManager.Init();
        LocalPlayer().UpdateCurData();
        m_nPlainLife = Body().m_Cur.lifeMax;
    }

    static void Give(int skill, int level, int life, int time, bool paused = false) {
        const KMagicAttrib attribs[] = {{magic::lifemax_v, {life}}, {magic::fastwalkrun_p, {30}}};
        Body().SetStateSkillEffect(skill, level, 0, attribs, time, true, paused);
    }

    int ExtraLife() const { return Body().m_Cur.lifeMax - m_nPlainLife; }

    int m_nPlainLife = 0;
};

TEST_F(StateTest, RaisesValuesForItsTimeAndRestoresThemExactly) {
    const NpcValues before = Body().m_Cur;
    Give(kBuff, 1, 40, 3);
    Step(3);
    EXPECT_EQ(ExtraLife(), 40);
    EXPECT_EQ(Body().m_Cur.runSpeed, 13);
    Step();
    EXPECT_EQ(Body().m_Cur, before);
    EXPECT_EQ(Body().m_Bonus, NpcBonuses());
    EXPECT_EQ(Body().GetSkillStateNode(kBuff), nullptr);
}

TEST_F(StateTest, TheLevelDecidesWhatARepeatChanges) {
    Give(kBuff, 2, 40, 10);
    // Each row repeats the state left by the row before. Level 1 is below 2 and changes nothing;
    // an equal level renews the time to 30 but keeps 40 life; level 3 brings its 60 life yet
    // leaves the time at 30, not 40.
    const struct {
        int level, life, time;
        int expectedLife, expectedTime;
    } repeats[] = {{1, 10, 20, 40, 10}, {2, 50, 30, 40, 30}, {3, 60, 40, 60, 30}};
    for (const auto& repeat : repeats) {
        Give(kBuff, repeat.level, repeat.life, repeat.time);
        EXPECT_EQ(ExtraLife(), repeat.expectedLife);
        EXPECT_EQ(Body().GetSkillStateNode(kBuff)->m_nTime, repeat.expectedTime);
    }
    // Skill 4001 has no row in the table, and there the later level 1 does replace level 5: 60 + 3
    // = 63.
    Give(4001, 5, 7, 10);
    Give(4001, 1, 3, 10);
    EXPECT_EQ(ExtraLife(), 63);
}

TEST_F(StateTest, APauseGivesTheValuesBackAndStopsTheTime) {
    Give(kBuff, 1, 40, 2);
    Body().ModifyStateSkillEffect(kBuff, kTogglePause);
    Step(10);
    // A recalculation during the pause must not bring the values back.
    LocalPlayer().UpdateCurData();
    EXPECT_EQ(ExtraLife(), 0);
    Body().ModifyStateSkillEffect(kBuff, kTogglePause);
    Step(2);
    EXPECT_EQ(ExtraLife(), 40);
    Step();
    EXPECT_EQ(ExtraLife(), 0);
}

TEST_F(StateTest, EndingWhilePausedAppliesNothing) {
    const std::function<void()> endings[] = {
        [] { Body().ClearSkillState(kBuff); },
        [] { Body().ModifyStateSkillEffect(kBuff, kRemove); },
        [] { engine::clock::Advance(5000); },
    };
    for (const auto& end : endings) {
        // The negative time names a wall-clock second, here five seconds ahead, which the third
        // ending reaches by advancing the clock. The state starts paused, so its 40 life was never
        // added; an ending that took it off anyway would give -40.
        Give(kBuff, 1, 40, -static_cast<int>(engine::clock::WallSeconds() + 5), true);
        Step();
        ASSERT_NE(Body().GetSkillStateNode(kBuff), nullptr);
        end();
        Step();
        EXPECT_EQ(Body().GetSkillStateNode(kBuff), nullptr);
        EXPECT_EQ(ExtraLife(), 0);
    }
}

TEST_F(StateTest, SurvivesTheRecalculationAfterAChangeOfEquipmentEvenOnItsLastStep) {
    Give(kBuff, 1, 40, 1);
    for (int step = 0; step < 2; ++step) {
        // The recalculation rebuilds the values and has to add the running state again. On the
        // second pass its time is used up but it has not ended yet; without its 40 there, the undo
        // in the next step would give -40.
        LocalPlayer().UpdateCurData();
        EXPECT_EQ(ExtraLife(), 40);
        Step();
    }
    EXPECT_EQ(ExtraLife(), 0);
}

TEST_F(StateTest, OnlyTheStrongestCodeRemovesAFixedState) {
    Give(kFixedBuff, 1, 40, kStateLastsForever);
    Body().ModifyStateSkillEffect(kFixedBuff, kTogglePause);
    Body().ModifyStateSkillEffect(kFixedBuff, kRemove);
    EXPECT_EQ(ExtraLife(), 40);
    Body().ModifyStateSkillEffect(kFixedBuff, kRemoveAny);
    EXPECT_EQ(ExtraLife(), 0);
}

using AttributeTest = NpcTest;

TEST_F(AttributeTest, EveryAttributeIsUndoneByItsNegation) {
    const auto values = [] {
        const KNpc& npc = Body();
        return std::tuple(npc.m_Cur, npc.m_Bonus, npc.m_Damage, npc.m_MagicDamage, npc.m_nLife, npc.m_nMana,
                          npc.m_nStamina, LocalPlayer().m_nCurStrength, LocalPlayer().m_nCurEngergy);
    };
    Body().RestoreNpcBaseInfo();
    LocalPlayer().SetNpcPhysicsDamage();
    Body().m_Base.exDefense = 50;
    const auto before = values();
    int effective = 0;
    // The range starts below zero and includes kIdCount itself, so ids outside the list are tried
    // too. The ASSERT ends the test at the first drift, because before would no longer fit the ids
    // that follow.
    for (int id = -1; id <= magic::kIdCount; ++id) {
        const KMagicAttrib attrib{id, {37, 0, 0}};
        Body().ModifyAttrib(attrib);
        effective += values() != before;
        Body().ModifyAttrib(attrib.Negated());
        ASSERT_TRUE(values() == before) << "attribute " << id;
    }
    // All but the three that change the skill list or leave after-images.
    EXPECT_EQ(effective, 148);
}

TEST_F(AttributeTest, AllElementAttributesRaiseTheFourMagicElementsAlone) {
    struct Case {
        int attribute;
        std::function<PerElement<int>&(KNpc&)> field;
    };
    const Case cases[] = {
        {magic::allres_p, [](KNpc& npc) -> PerElement<int>& { return npc.m_Cur.resist; }},
        {magic::allresmax_p, [](KNpc& npc) -> PerElement<int>& { return npc.m_Cur.resistMax; }},
        {magic::allmagicdeadlystrike, [](KNpc& npc) -> PerElement<int>& { return npc.m_Bonus.deadlyStrike; }},
        {magic::reducemagicdeadlystrike, [](KNpc& npc) -> PerElement<int>& { return npc.m_Bonus.reduceDeadlyStrike; }},
        {magic::ignoremagicresist, [](KNpc& npc) -> PerElement<int>& { return npc.m_Bonus.ignoreResist; }},
    };
    for (const Case& test : cases) {
        KNpc& npc = Body();
        // This has to be a copy: field returns a reference to the live values, which ModifyAttrib
        // is about to change.
        const PerElement<int> before = test.field(npc);
        npc.ModifyAttrib({test.attribute, {9}});
        const PerElement<int>& after = test.field(npc);
        EXPECT_EQ(after.physics, before.physics) << test.attribute;
        EXPECT_EQ((std::array{after.fire - before.fire, after.cold - before.cold, after.lighting - before.lighting,
                              after.earth - before.earth}),
                  (std::array{9, 9, 9, 9}))
            << test.attribute;
    }
}

TEST_F(AttributeTest, SpecialAttributesFollowTheirOwnRules) {
    KNpc& npc = Put(sample::kNpcWolf, At(64, 0));
    npc.m_Base.walkSpeed = 6;
    npc.m_Base.lifeMax = 1234;
    npc.RestoreNpcBaseInfo();

    // The percents add up before they are applied to the base of 6: 5, 10 and 15 percent give 6.3,
    // 6.6 and 6.9, cut to 6, and 20 percent gives 7.2. Rounding after each call would stay at 6.
    for (const int expected : {6, 6, 6, 7}) {
        npc.ModifyAttrib({magic::fastwalkrun_p, {5}});
        EXPECT_EQ(npc.m_Cur.walkSpeed, expected);
    }
    npc.ModifyAttrib({magic::lifemax_p, {10}});
    EXPECT_EQ(npc.m_Cur.lifeMax, 1357);
    npc.ModifyAttrib({magic::addcolddamage_v, {10}});
    EXPECT_EQ(npc.m_Damage.cold, (DamageRange{10, 3, 10}));
    npc.ModifyAttrib({magic::allres_p, {5}});
    EXPECT_EQ(npc.m_Cur.resist, (PerElement<int>{0, 5, 5, 5, 5}));
    npc.ModifyAttrib({magic::attackratingenhance_p, {20}}, 33);
    EXPECT_EQ(npc.m_Bonus.meleeWeapon.attackRating, 20);
    EXPECT_EQ(npc.m_Cur.attackRating, 100);
    npc.ModifyAttrib({magic::lucky_v, {5}});
    EXPECT_EQ(npc.m_Cur.luck, 0);

    // Negation does not cancel this attribute: the 9 stays, and the one step counts it down to 8.
    const KMagicAttrib shadow{magic::walkrunshadow, {0, 9}};
    npc.ModifyAttrib(shadow);
    npc.ModifyAttrib(shadow.Negated());
    Step();
    EXPECT_EQ(npc.m_Condition.afterImages, 8);
}

}  // namespace
