/*
 * Pins how names become disk paths, pack paths and ids, and which names are refused because they
 * lead out of the root. The root m_SDcardDirPath and the sub-directory of g_SetFilePath are
 * global, so each test sets what it needs before it asks for a path.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/file_path.h"
#include "base/image_store.h"
#include "base/ini_file.h"
#include "base/pak_file.h"
#include "support/home.h"

namespace {

using namespace std::string_literals;

TEST(Paths, FullPathsFollowTheRootAndTheSubDirectory) {
    m_SDcardDirPath = "/x/";
    g_SetFilePath("\\script\\npc");
    // A leading separator means the root, so the sub-directory is left out. Only g_GetDiskPath
    // turns the backslashes round.
    EXPECT_EQ(g_GetFullPath("\\settings\\a.txt"), "/x\\settings\\a.txt");
    EXPECT_EQ(g_GetDiskPath("\\settings\\a.txt"), "/x/settings/a.txt");
    EXPECT_EQ(g_GetFullPath("./a.txt"), "/x/script/npc/a.txt");
    g_SetFilePath("/");
    EXPECT_EQ(g_GetFullPath("a.txt"), "/x/a.txt");
    EXPECT_EQ(g_UnitePathAndName("\\settings\\item", "\\a.txt"), "\\settings\\item\\a.txt");
}

TEST(Paths, PackPathsAreFoldedAndLowerCased) {
    // A ".." is folded only between slashes; between backslashes it stays. The slash after it is
    // kept, so "b/../c" becomes "/c" and not "c".
    const char* cases[][2] = {
        {"\\Settings\\Item\\..\\X.TXT", "settings\\item\\..\\x.txt"},
        {"a/b/../c", "a/c"},
        {"a\\b/../c", "a/c"},
        {"b/../c", "/c"},
        {"a/././c", "a/c"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(g_GetPackPath(name), expected);
}

TEST(Paths, NameIds) {
    for (const auto id : {g_FileName2Id, g_CheckFileExist, KIniFile::String2Id}) {
        EXPECT_EQ(id("abc"), 0xEDCD2E32);
        EXPECT_EQ(id("ABC"), 0xEDCFCAF2);
        EXPECT_EQ(id(""), 0x12345678u);
    }
    EXPECT_EQ(KImageStore2::ImageNameToId("aBC"), 0xEDCD40B6);
    EXPECT_EQ(g_FileName2Id("\xB0\x41"), 0xEDCBC726);
    EXPECT_EQ(g_CheckFileExist("\xB0\x41"), 0xEDCBE526);
    // A lead byte at the end of a name counts as if a zero byte followed it.
    EXPECT_EQ(g_CheckFileExist("\xB0"), g_CheckFileExist("\xB0\0"s));
}

TEST(Paths, NoNameLeadsOutOfTheRoot) {
    // An absolute name passes because it is taken below the root.
    for (const char* name : {"\\a\\b", "a/../b", "a..b", "/etc/passwd"}) EXPECT_TRUE(IsSafePath(name)) << name;
    // Empty and "." parts add no depth: in "a//..\\..\\b" the first ".." uses up "a" and the
    // second leaves the root.
    for (const std::string& name : {".."s, "\\..\\a"s, "a/./../../b"s, "a//..\\..\\b"s, "c:/a"s, "a\0b"s}) {
        EXPECT_FALSE(IsSafePath(name)) << name;
    }

    const support::TempHome home;
    home.Write("secret.txt", "x");
    home.Write("game/a.txt", "y");
    m_SDcardDirPath = home.Path("game/");
    EXPECT_TRUE(ReadGameFile("a.txt"));
    EXPECT_FALSE(ReadGameFile("..\\secret.txt"));
    EXPECT_FALSE(KFile().Create("../secret.txt"));
    EXPECT_FALSE(KIniFile().Save("../secret.txt"));
    // The name itself is harmless here; the sub-directory leads out.
    g_SetFilePath("..");
    EXPECT_FALSE(ReadGameFile("secret.txt"));
    EXPECT_EQ(home.Read("secret.txt"), "x");
}

}  // namespace
