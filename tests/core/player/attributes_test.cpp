// The entry sync, levels, task values and the values that follow from them.
#include <gmock/gmock.h>

#include "core/player/player_set.h"
#include "net/protocol/player_messages.h"
#include "sample/player_ids.h"
#include "sample/skill_ids.h"
#include "support/item_fixture.h"
#include "writers/pack_writer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Messages go in through Receive, and the checks read the values of the body, which follow from
// the player's points, gear and task values.
class PlayerValues : public support::ItemFixture {
protected:
    static void SetTask(int number, int value) {
        Receive(TaskValueMessage{.value = value, .taskId = static_cast<uint16_t>(number)});
    }

    KPlayer& player = LocalPlayer();
};

TEST_F(PlayerValues, EntrySyncReplacesThePlayer) {
    Wear(sample::Gear(EQUIP_ARMOR));
    SetTask(300, 1);
    SyncCurPlayerMessage sync{.platform = 5,
                              .npcId = 999,
                              .level = 12,
                              .lifeMax = 300,
                              .strength = 100,
                              .dexterity = 20,
                              .luck = 3,
                              .experience = 1LL << 40,
                              .faction = 1,
                              .firstFaction = -1,
                              .bagMoney = 70,
                              .storeMoney = 80};
    Receive(sync);
    EXPECT_EQ(List().Items().size(), 1u) << "the sync of an unknown character is ignored";

    // For a known character the sync starts the player over: the worn armor and task value 300 are
    // gone afterwards.
    sync.npcId = kPlayerId;
    Receive(sync);
    EXPECT_THAT(List().Items(), IsEmpty());
    const NpcValues& values = Body().m_Cur;
    // 20 dexterity give an attack rating of 4 * 20 = 80 and an evade of 20.
    EXPECT_THAT((std::array{values.lifeMax, values.attackRating, values.evade, values.luck, values.resistMax.fire,
                            List().GetEquipmentMoney(), List().GetRoomMoney(ROOM_REPOSITORY)}),
                ElementsAre(300, 80, 20, 3, 75, 70, 80));
    // 100 strength give 100 / 5 = 20 at the least and 2 * 100 / 5 = 40 at the most.
    EXPECT_EQ(Body().m_Damage.physics, (DamageRange{20, 0, 40}));
    EXPECT_EQ(player.m_nExp, 1LL << 40);
    EXPECT_EQ(player.GetFaction(), "Đạo sĩ"_tcvn);
    EXPECT_EQ(player.m_cTask.GetSaveVal(300), 0);
    EXPECT_EQ(player.m_nGamePlatform, 0);
}

TEST_F(PlayerValues, GrantedPointsRaiseTheDerivedValues) {
    for (const int attribute : {0, 1, 2, 3, 4}) {
        Receive(CurAttributeMessage{.attribute = static_cast<BaseAttribute>(attribute), .points = 10});
    }
    const NpcValues& values = Body().m_Cur;
    // Dexterity feeds both the rating and the evade, in the same ratio of 4 to 1 as after the
    // entry sync. The ten points for life bring 80 on top of 1000.
    EXPECT_THAT(
        (std::array{Body().m_Damage.physics.max, values.attackRating, values.evade, values.lifeMax, values.manaMax}),
        ElementsAre(24, 240, 60, 1080, 1020));
}

TEST_F(PlayerValues, OnlyMagesGainDeadlyStrikeFromEnergy) {
    player.AddBaseEngergy(9);
    EXPECT_EQ(Body().m_Bonus.deadlyStrike.fire, 0);
    // Assigning the class recalculates nothing, hence the explicit call; AddBaseEngergy does it by
    // itself. The bonus comes in whole steps: nine points leave it at 2 and the tenth makes it 3.
    Body().m_nClass = 1;
    player.UpdateCurData();
    EXPECT_EQ(Body().m_Bonus.deadlyStrike, (PerElement<int>{0, 2, 2, 2, 2}));
    player.AddBaseEngergy(1);
    EXPECT_EQ(Body().m_Bonus.deadlyStrike.earth, 3);
}

TEST_F(PlayerValues, AnnouncesExperienceLevelsAndMoney) {
    Wear(sample::Gear(EQUIP_JADE_PENDANT));
    const int resistance = Body().m_Cur.resist.cold;
    ASSERT_GT(resistance, 0);

    // The repeated 800 gives no message. The level-up announces what was missing to the old
    // threshold, 1000 - 800 = 200, and counting starts again at 0, so the 5,000,000,000 are
    // reported in full. The drop in money from 50 to 20 is not announced.
    for (const int64_t experience : {900, 800, 800}) player.s2cSetExp(experience);
    Receive(LevelUpMessage{.level = 11, .nextLevelExperience = 2000});
    player.s2cSetExp(5'000'000'000);
    for (const int money : {50, 20}) Receive(SyncMoneyMessage{.bagMoney = money});

    EXPECT_THAT(SystemMessages(), ElementsAre("Bạn nhận được 900 điểm kinh nghiệm", "Bạn tổn thất 100 điểm kinh nghiệm",
                                              "Bạn nhận được 200 điểm kinh nghiệm", "Đẳng cấp đạt 11 cấp",
                                              "Bạn nhận được 5000000000 điểm kinh nghiệm", "Bạn nhận được 50 tiền"));
    EXPECT_EQ(Body().m_Cur.resist.cold, resistance);
}

TEST_F(PlayerValues, ResetDealsOutThePointsOfEveryLevel) {
    Body().m_nClass = 2;
    Receive(LevelUpMessage{.resetAttributes = 1, .level = 10});

    const sample::ClassInfo& info = sample::kClasses[2];
    // Level 10 is nine rises above level 1. Beyond the fixed gains each rise deals out one more
    // point. Where it goes is left open, so the checks are the sum of 9 and that no attribute
    // falls below its fixed share.
    const std::array extra = {player.m_nStrength - info.start.strength - 9 * info.perLevel.strength,
                              player.m_nDexterity - info.start.dexterity - 9 * info.perLevel.dexterity,
                              player.m_nVitality - info.start.vitality - 9 * info.perLevel.vitality,
                              player.m_nEngergy - info.start.energy - 9 * info.perLevel.energy};
    EXPECT_THAT(extra, testing::Each(testing::Ge(0)));
    EXPECT_EQ(extra[0] + extra[1] + extra[2] + extra[3], 9);
    EXPECT_EQ(Body().m_Cur.lifeMax, info.life + (player.m_nVitality - info.start.vitality) * info.lifePerVitality);
    EXPECT_THAT(SystemMessages(), ElementsAre("Đẳng cấp hiện tại của bạn là 10 cấp", "Đẳng cấp đạt 10 cấp"));
}

// Point n of the first line adds 10 * (n + 1) life.
TEST_F(PlayerValues, MeridianPointsApplyOnce) {
    // Level 3 gives 10 + 20 + 30 = 60. Level 20 gives 1360, which is 10 times the sum of 1 to 16,
    // so points past the 16th add nothing, and a negative level gives 0. Going from 5 to 1 has to
    // take the surplus back.
    for (const auto& [level, life] : {std::pair{3, 60}, {5, 150}, {1, 10}, {20, 1360}, {-4, 0}}) {
        SetTask(task_value::kFirstMeridianLevel, level);
        EXPECT_EQ(Body().m_Cur.lifeMax, 1000 + life) << level;
        player.UpdateCurData();
        EXPECT_EQ(Body().m_Cur.lifeMax, 1000 + life) << level;
    }
}

TEST_F(PlayerValues, TaskValuesDriveResistancesAndTitles) {
    SetTask(236, 10);
    EXPECT_EQ(Body().m_Base.resistMax,
              (PerElement<int>{.physics = 75, .fire = 75, .cold = 85, .lighting = 75, .earth = 75}));

    // Value 183 names a title and 163 holds the time of that title; one that is not named has time
    // 0.
    SetTask(183, sample::kTitleWolfHunter);
    SetTask(163, 777);
    EXPECT_EQ(player.GetTitleTime(sample::kTitleWolfHunter), 777);
    EXPECT_EQ(player.GetTitleTime(sample::kTitleNewcomer), 0);
    EXPECT_EQ(player.GetTitleName(4), "Không xác định"_tcvn);

    // Each row builds on the one before. 4 is no known title, so 2 stays; a 0 in 201 does not
    // disturb it; 3 in 201 replaces it; and 0 in 200 clears the title.
    for (const auto& [number, id, title] :
         {std::array{200, 2, 2}, {200, 4, 2}, {201, 0, 2}, {201, 3, 3}, {200, 0, 0}}) {
        SetTask(number, id);
        EXPECT_EQ(player.m_nTitle, title) << number << " = " << id;
    }
}

TEST_F(PlayerValues, ChangedTaskValuesReloadTheTasksOnce) {
    // These steps let a reload that is still pending go out, so that Forget can drop its
    // notification.
    Step(54);
    Forget();
    g_SubWorldSet.m_nLoopCount = 55;
    SetTask(300, 1);
    SetTask(301, 2);
    Step(51);
    EXPECT_THAT(Notified(NTF_RELOAD_TASKS), IsEmpty());
    Step(3);
    // Setting the value it already has is no change: by the end there is one reload for the two
    // real changes.
    SetTask(300, 1);
    Step(54);
    EXPECT_EQ(Notified(NTF_RELOAD_TASKS).size(), 1u);
}

TEST_F(PlayerValues, SheetDamageFollowsTheBonuses) {
    EXPECT_EQ(player.GetEchoDamage(ECHO_LEFT_SKILL), DamageRange{}) << "the weapon skill is not learned";
    player.SetLeftSkill(2);
    EXPECT_THAT(Notified(NTF_LEFT_SKILL_CHANGED), IsEmpty());

    Body().m_SkillList.Add(1, 1);
    const DamageRange plain = player.GetEchoDamage(ECHO_LEFT_SKILL);
    EXPECT_GE(plain.max, 20);
    // The 50 percent apply to the damage from strength, 10 to 20, and so add 5 and 10; the flat
    // physics and fire damage then add 3 and 7 at both ends.
    Body().ModifyAttrib({magic::addphysicsdamage_p, {50}});
    Body().ModifyAttrib({magic::addphysicsdamage_v, {3}});
    Body().ModifyAttrib({magic::addfiredamage_v, {7}});
    EXPECT_EQ(player.GetEchoDamage(ECHO_RIGHT_SKILL), (DamageRange{plain.min + 5 + 3 + 7, 0, plain.max + 10 + 3 + 7}));
    EXPECT_EQ(player.GetEchoDamage2(ECHO_FIRE), (DamageRange{7, 0, 7}));
    EXPECT_EQ(player.GetEchoDamage2(ECHO_COLD), DamageRange{});
}

TEST_F(PlayerValues, SkillRowsAndColumnsAreFoundByWholeNumbers) {
    // LEVEL20 stands before LEVEL2 and LEVEL, and the row's id 12 begins with a 1, so a search by
    // prefix would read 900 for LEVEL2 and find a skill 1. GetNextExp(12, 1) reads LEVEL2; there
    // is no LEVEL3 column, so level 2 gives 0.
    home.MountPack(devkit::PackWriter()
                       .Add("\\settings\\npc\\player\\level_magic.txt",
                            "ID\tLEVEL20\tLEVEL2\tLEVEL\tPARENTID\tPARENTLEVEL\r\n12\t900\t30\t8\t4\t5\r\n")
                       .Finish());
    KLevelMagic table;
    ASSERT_TRUE(table.Init());
    EXPECT_FALSE(table.IsExpSkill(1));
    EXPECT_THAT(
        (std::array{table.GetNextExp(12, 1), table.GetNextExp(12, 2), table.GetReqLevel(12), table.GetReqLevel(1)}),
        ElementsAre(30, 0, 8, 0));
    EXPECT_THAT(table.GetParent(12), testing::FieldsAre(4, 5));
}

TEST_F(PlayerValues, PartnerTriggersOnlyInAFight) {
    Receive(PartnerInfoMessage{.info = {.summoned = 1, .triggerSkill = 9, .flags = kPartnerLinhLongBit}});
    EXPECT_FALSE(player.m_cPartner.CanCastTriggerSkill());
    Body().SetFightMode(true);
    EXPECT_TRUE(player.m_cPartner.CanCastTriggerSkill());
    Receive(PartnerInfoMessage{.info = {.summoned = 1, .triggerSkill = 9, .flags = kPartnerGuardBit}});
    EXPECT_FALSE(player.m_cPartner.CanCastTriggerSkill());
}

// A helm that raises one skill and grants another; boots put on and taken off recompute everything, and neither
// starts, lengthens nor ends a cooldown.
TEST_F(PlayerValues, BonusLevelsComeAndGoWithoutTouchingACooldown) {
    KSkillList& skills = Body().m_SkillList;
    skills.Add(sample::kSkillFlurry, 1);
    // The attributes are written after the helm is on, so UpdateCurData has to run before they
    // count. nValue holds the levels first and the skill last.
    const auto wearHelm = [this] {
        const int helm = Wear(sample::Gear(EQUIP_HELM));
        Item[helm].m_aryMagicAttrib[0] = {.nAttribType = magic::allskill_v, .nValue = {1, 0, sample::kSkillFlurry}};
        Item[helm].m_aryMagicAttrib[1] = {.nAttribType = magic::allskill_v, .nValue = {1, 0, sample::kSkillHeal}};
        player.UpdateCurData();
        return helm;
    };
    const int helm = wearHelm();
    ASSERT_EQ(skills.GetCurrentLevel(sample::kSkillFlurry), 2);
    EXPECT_TRUE(skills.CanCast(sample::kSkillFlurry, false));
    EXPECT_TRUE(skills.CanCast(sample::kSkillHeal, false)) << "granted, never cast";

    // Both cooldowns take 36 steps and 30 pass below, so 6 are left when the boots force a
    // recalculation. ready is a point in time, so a cooldown started anew would show as a later
    // one.
    skills.SetNextCastTime(sample::kSkillFlurry, 36);
    skills.SetNextCastTime(sample::kSkillHeal, 36);
    const uint32_t ready = skills.GetNextCastTime(sample::kSkillFlurry);
    Step(30);
    Take(Wear(sample::Gear(EQUIP_BOOTS)));
    EXPECT_EQ(skills.GetNextCastTime(sample::kSkillFlurry), ready);
    EXPECT_EQ(skills.GetNextCastTime(sample::kSkillHeal), ready) << "granted, and cast";
    EXPECT_FALSE(skills.CanCast(sample::kSkillHeal, false));

    // Taken off, the granted skill goes; granted again, it starts ready.
    Take(helm);
    EXPECT_EQ(skills.FindSame(sample::kSkillHeal), 0);
    wearHelm();
    EXPECT_TRUE(skills.CanCast(sample::kSkillHeal, false));
    // Flurry was learned, not granted, so its cooldown outlasts the helm, while heal lost its own
    // together with the skill.
    EXPECT_EQ(skills.GetNextCastTime(sample::kSkillFlurry), ready);
}

}  // namespace
