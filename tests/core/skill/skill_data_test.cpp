// Skill objects: their tables, level scripts, descriptions and sounds.
#include "core/options.h"
#include "core/skill/game_sound.h"
#include "core/skill/summon_skill.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "script/lua_script.h"
#include "skill_fixture.h"

namespace {

using testing::HasSubstr;
using SkillDataTest = SkillTest;

TEST_F(SkillDataTest, TheSampleTablesAgreeWithWhatTheSandboxAssumes) {
    for (const sample::SkillInfo& info : sample::kSkills) {
        const ISkill* skill = g_SkillManager.GetSkill(info.id, 4);
        ASSERT_NE(skill, nullptr) << info.name;
        EXPECT_EQ(skill->GetSkillName(), utf2tcvn(DisplayView(info.name)));
        // A summon is asked for at level 4 like the others, but its cost is that of level 1.
        EXPECT_EQ(skill->GetSkillCost(), info.Cost(skill->AsSummon() ? 1 : 4)) << info.name;
        EXPECT_EQ(skill->GetDelayPerCast(), info.cooldown) << info.name;
    }
    EXPECT_EQ(Skill(sample::kSkillHeal, 6).GetLifeValue(), sample::FindSkill(sample::kSkillHeal)->Power(6));
    EXPECT_EQ(Skill(sample::kStatePoisoned).GetSkillStyle(), SKILL_SS_IB);
    // Comes last, so that it covers the scripts run for all the objects above.
    EXPECT_EQ(KLuaScript::ErrorCount(), 0);
}

TEST_F(SkillDataTest, OnlyDefinedIdsAndLevelsGiveAnObject) {
    // The ids are 1, 2, 2500 and 80, since a row may replace the id that its place gives it.
    DefineSkills({"", "SkillStyle=9", "SkillId=2500", "SkillId=80"});
    // Asking twice must give the same object, not merely an equal one.
    EXPECT_EQ(g_SkillManager.GetSkill(1, 49), g_SkillManager.GetSkill(1, 49));
    EXPECT_EQ(Skill(1, 49).GetSkillIcon(), "\\spr\\item\\defaultitem.spr");
    // No row above describes a summon, so this one comes from somewhere other than the table that
    // DefineSkills replaces.
    EXPECT_NE(g_SkillManager.GetSkill(sample::kSkillSummonHound, 1)->AsSummon(), nullptr);
    // Levels run from 1 to 49. Skill 2 has a row, but one with a style that gives no object, and
    // 2500 has a row too and still gives none.
    for (const auto& [id, level] : {std::pair{1, 0}, {1, 50}, {0, 1}, {2, 1}, {2500, 1}, {4001, 1}}) {
        EXPECT_EQ(g_SkillManager.GetSkill(id, level), nullptr) << id << " at " << level;
    }
}

TEST_F(SkillDataTest, TheLevelScriptIsAskedForEachSettingUntilItGivesNoAnswer) {
    // The script answers a setting with its own data, apart from two words: "scaled" depends on
    // the level, and "table" gives a value that is no usable answer.
    home.Write("levels.lua", R"(
        function GetSkillLevelData(setting, data, level)
            if data == "table" then return {} end
            if data == "scaled" then return level * 2.75 end
            return data
        end)");
    // The unknown name in place 2 and the gap at place 3 do not stop the reading, but the table in
    // place 8 does. Place 9 is not applied, and the radius remains at the 70 of its column.
    DefineSkills(
        {"LvlSetScript=\\levels.lua MisslesForm=7 AttackRadius=70 LvlSetting1=skill_cost_v LvlData1=scaled "
         "LvlSetting2=no_such_name LvlData2=1 LvlSetting4=skill_param2_v LvlData4=3,7,9 "
         "LvlSetting5=lifepotion_v LvlData5=25,4 LvlSetting6=skill_flyevent LvlData6=1,6,77 "
         "LvlSetting7=missle_speed_v LvlData7=scaled LvlSetting8=skill_cost_v LvlData8=table "
         "LvlSetting9=skill_attackradius LvlData9=999"});
    // Fractions are cut off, not rounded: 3 × 2.75 = 8.25 gives 8, and 2.75 at level 1 gives 2.
    EXPECT_EQ(Skill(1, 3).GetSkillCost(), 8);
    EXPECT_EQ(Skill(1, 1).GetSkillCost(), 2);

    const KSkillSettings& settings = Skill().GetSettings();
    EXPECT_EQ(settings.param2, 7);
    EXPECT_EQ(std::tuple(settings.flyEvent.enabled, settings.flyEventPeriod, settings.flyEvent.skillId),
              std::tuple(true, 6, 77));
    EXPECT_EQ(settings.attackRadius, 70);
    EXPECT_EQ(Skill().GetLifeValue(), 10);
    // A missile setting from the script reaches the launched missile itself, here as 2.75 cut to
    // 2.
    EXPECT_EQ(LaunchAt(0, 100).m_Settings.speed, 2);
}

TEST_F(SkillDataTest, ADescriptionGivesRequirementsUntilLearnedAndMasteryAfter) {
    const auto describe = [](int level, bool next) {
        GameText text;
        Skill(sample::kSkillFireWall, level).GetDescAboutLevel(sample::kSkillFireWall, text, next);
        // The skill writes its text in TCVN, so it is converted before it is compared with the
        // UTF-8 literals.
        return tcvn2utf8(text).str();
    };
    // One level below the 5 that the skill requires.
    Body().m_nLevel = 4;
    EXPECT_EQ(
        describe(1, true),
        "Tiêu hao nội lực: 14\nCự ly: 420\nHỏa sát: 34 đến 51\n"
        "\n<color=255,0,0>Kỹ năng hiện tại chưa kích hoạt\nĐẳng cấp yêu cầu: 5\nKỹ năng yêu cầu: Hỏa Cầu cấp 2<color>");

    // The player is still at level 4, yet the requirements are gone once the skill is learned. The
    // 100 points appear as 40.00%, which makes 250 the full amount at this level.
    Body().m_SkillList.Add(sample::kSkillFireWall, 2, 100);
    EXPECT_EQ(describe(2, false), "Độ thuần thục: 40.00%\nTiêu hao nội lực: 15\nCự ly: 420\nHỏa sát: 40 đến 60\n");
}

TEST_F(SkillDataTest, ASummonDescribesItsCreatureOnceItIsThere) {
    // The object is always that of level 1, and the level passed to GetDesc is what tells whether
    // the skill is learned.
    const auto describe = [](int level) {
        GameText text;
        g_SkillManager.GetSkill(sample::kSkillSummonHound, 1)
            ->AsSummon()
            ->GetDesc(sample::kSkillSummonHound, level, text);
        return tcvn2utf8(text).str();
    };
    EXPECT_THAT(describe(0), HasSubstr("chưa kích hoạt"));
    Body().m_SkillList.Add(sample::kSkillSummonHound, 1, 25);
    EXPECT_EQ(describe(1), "Mức độ thuần thục: 25.00%\nTiêu hao nội lực: 20\n");

    KNpc& hound = Npc[Spawn({.settingIndex = sample::kNpcHound, .at = At(64, 0)})];
    // The creature counts as the player's through the name of its host. Its life then appears in
    // the description as 30 out of 90.
    hound.SetHostName(kPlayerName);
    hound.m_nLife = 30;
    hound.m_Cur.lifeMax = 90;
    EXPECT_THAT(describe(1), HasSubstr("Sinh lực: <color=255,255,255>30/90"));
}

TEST_F(SkillDataTest, SoundsAreMappedOrExtractedButNeverLeaveTheirFolder) {
    EXPECT_EQ(ResolveSoundFile("\\sound\\掌心雷.wav"_gbk), "sound/sam_set.wav");
    EXPECT_EQ(ResolveSoundFile("\\sound\\..\\..\\escape.wav"), "");

    std::vector<std::string> played;
    engine::Audio::Instance().SetEffectObserver([&played](std::string_view file) { played.emplace_back(file); });
    // This call comes before the volume of the effects is raised. The three calls leave two names
    // in the list.
    Skill(sample::kSkillFireWall).PlayPreCastSound(false);
    SetCoreOption(OPTION_EFFECTS_VOLUME, 100);
    Skill(sample::kSkillFireWall).PlayPreCastSound(true);
    Skill(sample::kSkillFireball).PlayPreCastSound(true);
    // The observer holds a reference to the local list, so it must be taken off before the list
    // goes out of scope.
    engine::Audio::Instance().SetEffectObserver(nullptr);

    EXPECT_THAT(played, testing::ElementsAre("sound/skill/cast_high.wav", "sound/ngon_duoc_nguoi.wav"));
    // Each name that was played must also lead to a file that the engine can find.
    for (const std::string& file : played) EXPECT_NE(engine::FullPath(file), "") << file;
}

}  // namespace
