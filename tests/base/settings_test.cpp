/*
 * Pins the parsing of ini files and tables, the saving of changes, the packed form of ini files,
 * and the checks on the deployment settings. Most cases parse a literal text and compare either
 * the whole result or single values with their fallbacks. The tests that need files work in the
 * home of support::HomeTest.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "base/deployment.h"
#include "base/ini_file.h"
#include "base/tab_file.h"
#include "engine/files.h"
#include "sample/deployment.h"
#include "support/display_text_compare.h"
#include "support/home.h"
#include "support/message_boxes.h"
#include "support/named_pipe.h"
#include "writers/pack_writer.h"

namespace {

using namespace std::string_literals;
using IniFile = support::HomeTest;
using DeploymentSettings = support::HomeTest;

TEST_F(IniFile, FollowsTheLineRules) {
    KIniFile ini;
    ASSERT_TRUE(
        ini.Parse("a=1\n[A]\r\nk=old\rkey = v\n;c=1\n d=1\nbare\n[Sec] ;x\ns=1\n[A]\nk=x=y\nr=1, -2,3,4\np=5,6"));
    // Keys before any heading go to MAIN, and a lone carriage return ends a line. The lines
    // starting with a semicolon or a space are dropped. The second [A] adds to the first, where
    // the new k takes the old one's place.
    EXPECT_EQ(
        ini.ToText(),
        "[MAIN]\r\na=1\r\n\r\n[A]\r\nk=x=y\r\nkey = v\r\nbare=\r\nr=1, -2,3,4\r\np=5,6\r\n\r\n[Sec] ;x\r\ns=1\r\n\r\n");
    EXPECT_EQ(ini.GetInteger("MAIN", "a"), 1);
    EXPECT_EQ(ini.GetString("[A]", "k", "", 2), "x=");
    // The space before the equals sign belongs to the key, so "key" is not found. In the same way
    // "[Sec] ;x" keeps its tail and is no section "Sec".
    EXPECT_EQ(ini.GetString("A", "key", "none"), "none");
    // A key without a value is there, so it reads as 0 and not as the fallback 9.
    EXPECT_EQ(ini.GetInteger("A", "bare", 9), 0);
    EXPECT_FALSE(ini.IsSectionExist("Sec"));
    EXPECT_EQ(ini.GetRect("A", "r"), (RECT{1, -2, 3, 4}));
    EXPECT_EQ(ini.GetInteger2("A", "p"), std::pair(5, 6));
}

TEST_F(IniFile, ChangesSurviveASave) {
    KIniFile ini;
    EXPECT_FALSE(ini.Load("user.ini"));
    // With true, a missing file is created empty and counts as loaded.
    ASSERT_TRUE(ini.Load("user.ini", true));
    EXPECT_EQ(home.Read("user.ini"), "");

    ini.WriteInteger("A", "first", 1);
    // A value ends at its first line break; otherwise the rest would come back as a key of its own
    // after the save.
    ini.WriteString("A", "text", "short\r\ninjected=1");
    ini.WriteStruct("A", "bytes", Bytes{0xAB, 0x01});
    ini.WriteInteger("B", "gone", 2);
    ini.EraseKey("A", "first");
    // Erasing a section removes its keys but leaves its heading, as the saved text shows.
    ini.EraseSection("B");
    ASSERT_TRUE(ini.Save("user.ini"));
    EXPECT_EQ(home.Read("user.ini"), "[A]\r\ntext=short\r\nbytes=ab01\r\n\r\n[B]\r\n\r\n");
    EXPECT_EQ(ini.GetNextKey("A"), "text");
    EXPECT_EQ(ini.GetNextKey("A", "text"), "bytes");
    EXPECT_FALSE(ini.GetNextKey("B"));
    EXPECT_FALSE(ini.Save("no/folder.ini"));

    ASSERT_TRUE(ini.Load("user.ini"));
    std::array<uint8_t, 3> bytes{};
    // The size has to match exactly: two stored bytes do not fill three. The last byte is still 0
    // after both calls.
    EXPECT_FALSE(ini.GetStruct("A", "bytes", bytes));
    EXPECT_TRUE(ini.GetStruct("A", "bytes", std::span(bytes).first(2)));
    EXPECT_THAT(bytes, testing::ElementsAre(0xAB, 0x01, 0));
}

// Opening a pipe would wait for a writer, for ever.
TEST_F(IniFile, APipeInThePlaceOfTheFileIsAMissingFile) {
    const std::string pipe = home.Path("UserData/UiCommon.ini");
    support::MakeNamedPipe(pipe);
    KIniFile ini;
    EXPECT_FALSE(support::ReadWithoutWaiting(pipe, [&] { return ini.Load("/UserData/UiCommon.ini"); }));
}

TEST_F(IniFile, KeysWithOneIdStayApart) {
    // Makes sure that the two names still share an id, without which the test would prove nothing.
    // A lookup by id alone could give 2 for "aa".
    ASSERT_EQ(KIniFile::String2Id("aa"), KIniFile::String2Id("cr"));
    KIniFile ini;
    ini.Parse("aa=1\ncr=2");
    EXPECT_EQ(ini.GetInteger("MAIN", "aa"), 1);
}

TEST_F(IniFile, PackedFormsLoadAndDamagedOnesDoNot) {
    KIniFile ini;
    // After the signature come two sizes of 3 and the method 0, four bytes each, then the text.
    // The literal needs its s suffix, or it would end at the first zero byte.
    ASSERT_TRUE(ini.Parse("PACK\3\0\0\0\3\0\0\0\0\0\0\0a=7"s));
    EXPECT_EQ(ini.GetInteger("MAIN", "a"), 7);

    const std::string text = "a=" + std::string(200, 'x');
    for (const auto method : {PackedIniMethod::Stored, PackedIniMethod::Lzo}) {
        const Bytes packed = devkit::WritePackedIni(text, method);
        ASSERT_TRUE(ini.Parse(AsText(packed)));
        EXPECT_EQ(ini.GetString("MAIN", "a"), text.substr(2));
        // Bytes 4 and 8 are the low ends of the two sizes, and lowering them makes each size one
        // too small. Bytes 7 and 11 are the high ends: they are 0 and wrap to 255, which makes the
        // size huge. Byte 12 is the method.
        for (const size_t offset : {4, 7, 8, 11, 12}) {
            Bytes damaged = packed;
            --damaged[offset];
            EXPECT_FALSE(ini.Parse(AsText(damaged))) << offset;
            // A failed parse also clears what the good one before it had loaded.
            EXPECT_EQ(ini.ToText(), "");
        }
    }
}

TEST(TabFile, LinesBecomeRows) {
    // The first line sets the width and shorter rows are filled up with empty cells. A line break
    // at the end starts no further row.
    const char* cases[][2] = {
        {"a\tb\r\nc\nd\te", "a,b,|c,,|d,e,|"},
        {"a\tb\r", "a,b,|"},
        {"a\n\n", "a,|,|"},
        {"a\tb\nc\td\te\nf\tg\n", "a,b,|c,d,|e,,|"},  // a long line runs on, and the last row falls off
    };
    for (const auto& [text, expected] : cases) {
        KTabFile table;
        ASSERT_TRUE(table.Parse(text));
        std::string cells;
        for (int row = 1; row <= table.GetHeight(); ++row) {
            for (int column = 1; column <= table.GetWidth(); ++column) cells += table.GetString(row, column) + ',';
            cells += '|';
        }
        EXPECT_EQ(cells, expected);
    }
}

TEST(TabFile, NamesMatchByPrefixAndMissingCellsGiveTheFallback) {
    KTabFile table;
    table.Parse("Name\tLevelMax\tLevel\tRate\nwolfking\t 90x\t\t0.25\nwolf\t-5\n");
    // The first name that begins with the wanted one wins, so LevelMax hides Level, and "wolf"
    // finds wolfking in row 2. It does not work the other way round: "wolfkings" finds nothing.
    EXPECT_EQ(table.FindColumn("Level"), 2);
    EXPECT_EQ(table.FindRow("wolf"), 2);
    EXPECT_EQ(table.FindRow("wolfkings"), -1);
    // The cell is " 90x": the space before the number and the letter after it are ignored.
    EXPECT_EQ(table.GetInteger("wolf", "Level"), 90);
    EXPECT_EQ(table.GetFloat(2, "Rate"), 0.25f);
    EXPECT_EQ(table.GetString(2, 1, "", 3), "wol");
    // An empty cell, a cell that its short line lacks, and places outside the table all give the
    // fallback. Rows and columns count from 1, and the heading is row 1.
    for (const auto& [row, column] : {std::pair(2, 3), {3, 4}, {0, 1}, {4, 1}, {2, 5}, {2, -1}}) {
        EXPECT_EQ(table.GetInteger(row, column, 7), 7);
    }
    EXPECT_FALSE(table.Load("missing.txt"));
    // The failed Load has emptied the table, so even a name found before now gives the fallback.
    EXPECT_EQ(table.GetString("wolf", "Name", "none"), "none");
}

TEST_F(DeploymentSettings, TheSampleAssetLoads) {
    ASSERT_TRUE(LoadDeployment());
    EXPECT_EQ(GetDeployment(), sample::DeploymentFor());
}

TEST_F(DeploymentSettings, EveryFaultIsNamed) {
    KIniFile ini;
    // Starts from settings without a fault, so that each line of the message comes from one of the
    // changes below.
    ini.Parse(FormatDeployment(sample::DeploymentFor()));
    ini.WriteString("Update", "UpdateHost", "https://example.org");
    ini.EraseKey("Update", "Salt2");
    ini.EraseKey("Update", "UserAgent");
    ini.WriteString("Update", "ListIV", "00ff");
    // This is 2^32, the first number that is too large.
    ini.WriteString("Protocol", "KeyAddend", "4294967296");
    ini.Save("deployment.ini");
    // Makes the home the asset directory as well, so that LoadDeployment reads the file just
    // saved.
    engine::SetDirectories({.assets = home.Path(), .writable = home.Path()});

    EXPECT_FALSE(LoadDeployment());
    // One message box names all four faults, not just the first. The erased UserAgent is not among
    // them: it has a default, which the last check expects.
    EXPECT_EQ(support::TakeMessageBoxes().at(0).text,
              "deployment.ini:\n"
              "[Update] UpdateHost must be a host name, with or without a port\n"
              "[Update] Salt2 is missing\n"
              "[Update] ListIV must be 32 hexadecimal digits\n"
              "[Protocol] KeyAddend must be a decimal number below 2^32");
    EXPECT_EQ(GetDeployment().update.userAgent, Deployment().update.userAgent);
}

}  // namespace
