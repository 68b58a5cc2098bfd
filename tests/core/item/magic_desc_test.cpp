/*
 * Checks that magic attributes translate between names and numbers, and that their values are
 * written into description templates. A small settings pack is mounted first, Init then reads its
 * templates, and GetDesc picks one by attribute type and fills in the values.
 */
#include "core/item/magic_desc.h"

#include "core/skill/skill_manager.h"
#include "support/core_fixture.h"
#include "writers/pack_writer.h"

namespace {

using MagicDesc = support::CoreFixture;

TEST(MagicAttribNames, MapBothWays) {
    EXPECT_EQ(g_String2MagicID("lifemax_v"), 85);
    EXPECT_EQ(g_String2MagicID("lifemax"), magic::none);
    EXPECT_EQ(g_String2MagicID(""), magic::none);
    EXPECT_EQ(g_MagicID2String(308).name, "skill_replace");
    for (const int id : {-1, 310, 400}) EXPECT_EQ(g_MagicID2String(id).name, "");
}

TEST_F(MagicDesc, FillsTheMarkers) {
    home.MountPack(devkit::PackWriter()
                       .Add("\\settings\\MagicDesc.ini",
                            "[FullPathType]\nlifemax_v=a #d1+ b #d2~ c #d3-\nmanamax_v=#dA-/#d7-/#d6-/#d9-/#d4-\n"
                            "life_v=#f1-s\nmana_v=#b1-,#x2-,#s3-,#?1-.\nallskill_v=#l1-\nlucky_v=cut #d1\n"
                            "[CollapseType]\nlifemax_v=short #d1+\n")
                       .Finish());
    ASSERT_TRUE(g_MagicDesc.Init());

    const DisplayText skillName = tcvn2utf8(g_SkillManager.GetSkill(1, 1)->GetSkillName());
    // #d2~ gives minus the absolute value, so 3 and -3 both become -3, while zero stays bare. 513
    // is 2 * 256 + 1 and splits into 2 and 1; -770 splits into -3 and -2, rounding toward zero. #f
    // divides by 18, so 27 becomes 1.50. An unknown letter, or a #d1 cut off at the end of its
    // line, leaves nothing.
    const std::pair<KMagicAttrib, DisplayText> cases[] = {
        {{magic::lifemax_v, {150, 3, -4}}, "a +150 b -3 c -4"},
        {{magic::lifemax_v, {-2, -3, 4}}, "a -2 b -3 c 4"},
        {{magic::lifemax_v, {0, 0, 0}}, "a 0 b 0 c 0"},
        {{magic::manamax_v, {513, 9, -770}}, "2/1/-3/-2/9"},
        {{magic::life_v, {27}}, "1.50s"},
        {{magic::mana_v, {1, 0, 1}}, "Vũ khí dài,Nam,Đạo sĩ,."},
        {{magic::mana_v, {2, 1, 3}}, ",Nữ,,."},
        {{magic::allskill_v, {0}}, "Kỹ năng vốn có"},
        {{magic::allskill_v, {1}}, "[ " + skillName + " ]"},
        {{magic::allskill_v, {4001}}, "[ Chưa xác định ]"},
        {{magic::lucky_v, {1}}, "cut "},
        {{magic::strength_v, {1}}, ""},
        {{magic::none, {1}}, ""},
    };
    for (const auto& [attrib, text] : cases) EXPECT_EQ(tcvn2utf8(g_MagicDesc.GetDesc(attrib)), text);
    EXPECT_EQ(g_MagicDesc.GetDesc({magic::lifemax_v, {150}}, true), "short -150");
}

}  // namespace
