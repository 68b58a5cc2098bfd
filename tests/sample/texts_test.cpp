// The sample's names as the client reads them from its tables.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/game_text.h"
#include "base/ini_file.h"
#include "base/tab_file.h"
#include "sample/figure_ids.h"
#include "sample/item_ids.h"
#include "sample/npc_ids.h"
#include "support/home.h"

namespace sample {
namespace {

using Texts = support::SampleTest;

// The only capitals with marks that TCVN3 has; a toned capital in the source reaches the client as a small letter.
constexpr std::u32string_view kMarkedCapitals = U"ĂÂÊÔƠƯĐ";

// Only the first character counts. A name passes when it is empty, when lookUpChar gives 0 for
// that character, or when the result is in kMarkedCapitals: Đ is found there and yields false,
// while a decoded đ is not found and yields true.
bool BeginsWithASmallMarkedLetter(const GameText& name) {
    if (name.empty()) return false;
    const char32_t first = lookUpChar(name.front());
    return first != 0 && kMarkedCapitals.find(first) == std::u32string_view::npos;
}

TEST_F(Texts, NamesBeginWithACapital) {
    const std::pair<std::string_view, std::string_view> kNameColumns[] = {
        {"\\settings\\Skills.txt", "SkillName"},
        {"\\settings\\StateSkills.txt", "SkillName"},
        {"\\settings\\NpcS.txt", "Name"},
        {"\\settings\\PlayerTitle.txt", "Name"},
        {"\\settings\\NewMapList.txt", "Name"},
        {"\\settings\\item\\potion.txt", "Name"},
        {"\\settings\\item\\General.txt", "Name"},
        {"\\settings\\item\\Compound.txt", "Name"},
        {"\\settings\\item\\SuiteAttrib.txt", "Name"},
        {"\\settings\\item\\MeleeWeapon.txt", "Name"},
        {"\\settings\\item\\RangeWeapon.txt", "Name"},
        {"\\settings\\item\\Armor.txt", "Name"},
        {"\\settings\\item\\Instrument.txt", "Name"},
    };
    // Counts the non-empty names over all the tables together. Blank cells satisfy the check
    // below, so without the floor after the loop a run that read nothing but blanks would pass
    // unnoticed.
    int names = 0;
    for (const auto& [path, column] : kNameColumns) {
        KTabFile table;
        ASSERT_TRUE(table.Load(path)) << path;
        // Columns are looked up here by their heading, which takes up row 1, so the names start at
        // row 2. The faction table further down is read by column number and from row 1.
        for (int row = 2; row <= table.GetHeight(); ++row) {
            const GameText name(table.GetValue(row, column));
            EXPECT_FALSE(BeginsWithASmallMarkedLetter(name)) << path << ": " << tcvn2utf8(name).str();
            names += !name.empty();
        }
    }
    EXPECT_GT(names, 200);

    KTabFile factions;
    ASSERT_TRUE(factions.Load("\\settings\\faction\\门派设定.txt"_gbk));
    for (int row = 1; row <= factions.GetHeight(); ++row) {
        EXPECT_FALSE(BeginsWithASmallMarkedLetter(GameText(factions.GetValue(row, 1)))) << row;
    }
    KIniFile emoji;
    ASSERT_TRUE(emoji.Load("\\Ui\\表情大全.ini"_gbk));
    // A missing count becomes 0, which skips the loop but fails the next expectation, so an
    // unreadable list cannot pass silently.
    const int faces = emoji.FindInteger("List", "Face").value_or(0);
    EXPECT_GT(faces, 30);
    for (int face = 1; face <= faces; ++face) {
        // Sections are numbered from 1, so a count of 40 reads Face1 to Face40. A face without a
        // tip yields an empty text, which is accepted.
        const GameText tip(emoji.Find("Face" + std::to_string(face), "Tip").value_or(""));
        EXPECT_FALSE(BeginsWithASmallMarkedLetter(tip)) << tcvn2utf8(tip).str();
    }
}

TEST_F(Texts, ABystanderGoesUnnamed) {
    // Taps pass a bystander by, so a name over it would promise a talk that never comes.
    KTabFile templates;
    ASSERT_TRUE(templates.Load("\\settings\\NpcS.txt"));
    int bystanders = 0;
    for (int row = 2; row <= templates.GetHeight(); ++row) {
        if (templates.GetInteger(row, "Kind") != KIND_BYSTANDER) continue;
        ++bystanders;
        EXPECT_EQ(templates.GetValue(row, "Name"), "") << row;
    }
    // Without at least one bystander the loop would have compared nothing.
    EXPECT_GE(bystanders, 1);
}

// Ties three sources together by class number: the creation captions, the faction table and the
// level 1 melee weapons. A class renamed or given another weapon look in one place has to change
// in the others too.
TEST_F(Texts, TheClassesAreNamedAsTheCreationNamesThemAndBearWhatTheirFiguresHold) {
    // The captions of the creation screen's class buttons.
    constexpr std::string_view kCreationNames[] = {"Giáp sĩ", "Đạo sĩ", "Dị nhân"};
    // By weapon look: what a figure of the class holds.
    using HeldThing = std::pair<WeaponLook, std::string_view>;
    const HeldThing kHeld[] = {{kWeaponSword, "Kiếm"}, {kWeaponStaff, "Trượng"}, {kWeaponFan, "Quạt"}};

    KTabFile factions;
    ASSERT_TRUE(factions.Load("\\settings\\faction\\门派设定.txt"_gbk));
    KTabFile weapons;
    ASSERT_TRUE(weapons.Load("\\settings\\item\\MeleeWeapon.txt"));
    for (int playerClass = 0; playerClass < kPlayerClassCount; ++playerClass) {
        const std::string_view name = kCreationNames[playerClass];
        SCOPED_TRACE(name);
        // Classes count from 0 and rows from 1, so class 0 is read from row 1.
        EXPECT_EQ(tcvn2utf8(factions.GetValue(playerClass + 1, 1)).str(), name);

        // Searches by the look alone, through the projection on the pair's first member. The
        // assertion after it has to come before held is dereferenced, because a look absent from
        // kHeld gives the end pointer.
        const auto* held = std::ranges::find(kHeld, kWeaponLookOfClass[playerClass], &HeldThing::first);
        ASSERT_NE(held, std::end(kHeld));
        // A class holding a sword and called "Giáp sĩ" is expected to have a weapon named "Kiếm
        // Giáp sĩ".
        const std::string expected = std::string(held->second) + ' ' + std::string(name);
        int found = 0;
        for (int row = 2; row <= weapons.GetHeight(); ++row) {
            if (weapons.GetInteger(row, "Particular") != GearOfClass(playerClass) ||
                weapons.GetInteger(row, "Level") != 1)
                continue;
            EXPECT_EQ(tcvn2utf8(weapons.GetValue(row, "Name")).str(), expected);
            ++found;
        }
        // Exactly one: with none the name comparison never ran, and with two the class would have
        // more than one level 1 weapon.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
}  // namespace sample
