/*
 * Runs the sample's generator in memory and reads its results back with the readers that the
 * client uses. Data folders and areas are gathered in a World, which Assemble turns into named
 * files and warnings, and WriteOutput puts such files on the disk. Sprites and tunes are made
 * directly and checked by pixels and samples. The tests write their own sources and packs under
 * the fixture's home folder.
 */
#include "sample/generator.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "base/game_text.h"
#include "base/image_store.h"
#include "base/ini_file.h"
#include "base/tab_file.h"
#include "engine/files.h"
#include "sample/areas.h"
#include "sample/kit/sound.h"
#include "sample/kit/sprite.h"
#include "sample/world.h"
#include "support/build_paths.h"
#include "support/home.h"

namespace sample {
namespace {

using Generator = support::HomeTest;

TEST_F(Generator, ASecondRunGivesTheSameBytesAndNoWarnings) {
    World world;
    AddFont(world, support::FontPath());
    AddDataFolder(world, support::SourcePath("devkit/sample/data"));
    AddAreas(world);
    const Output output = Assemble(world);
    EXPECT_THAT(output.warnings, testing::IsEmpty());
    for (const auto& [name, content] : output.files) {
        EXPECT_TRUE(engine::ReadFile(support::SamplePath(name)) == content) << name;
    }
}

TEST_F(Generator, DataFilesReachTheClientInItsEncodings) {
    home.Write("source/settings/角色.txt.rows",
               "# wolves\n@columns Name | Kind | 5:Icon\n@defaults Kind=1\n@row 3\nSói xám | 4=<c=red>\n  \\狼.spr\n");
    home.Write("source/settings/Maps.ini.packed", "[List]\n1=Làng");
    World world;
    AddDataFolder(world, home.Path("source"));
    home.MountPack(Assemble(world).files.at("packs/settings.pak"));

    KTabFile table;
    ASSERT_TRUE(table.Load("\\settings\\角色.txt"_gbk));
    EXPECT_EQ(table.FindRow("Sói xám"_tcvn), 3);
    EXPECT_EQ(table.GetInteger(3, "Kind"), 1);
    EXPECT_EQ(table.GetValue(3, 4), "<c=red>");
    EXPECT_EQ(table.GetValue(3, "Icon"), "\\狼.spr"_gbk);
    KIniFile ini;
    ASSERT_TRUE(ini.Load("\\settings\\maps.ini"));
    EXPECT_EQ(ini.Find("List", "1"), "Làng"_tcvn);

    for (const char* mistake : {"@columns A\nB=1", "@columns A\n1 | 2", "@columns A\nx\n@row 2", "@columns A\nü"}) {
        EXPECT_THROW(world.AddTable("\\a", Table::Parse(mistake)), std::runtime_error) << mistake;
    }
}

TEST_F(Generator, RemovesOnlyItsOwnOldFiles) {
    home.Write("out/assets/foreign.pem", "kept");
    WriteOutput({.files = {{"assets/old.png", {1}}, {"packs/a.pak", {'a'}}}}, home.Path("out"));
    // The second output no longer lists old.png, which the first one wrote, so it goes. The
    // foreign file was in neither output and stays, though it lies in the same folder.
    WriteOutput({.files = {{"packs/a.pak", {'b'}}}}, home.Path("out"));
    EXPECT_FALSE(home.Read("out/assets/old.png"));
    EXPECT_EQ(home.Read("out/packs/a.pak"), "b");
    EXPECT_EQ(home.Read("out/assets/foreign.pem"), "kept");
}

TEST_F(Generator, SpritesAreCroppedAndKeepTheirColors) {
    // Far more colours than a palette holds.
    const auto colorAt = [](int x, int y) {
        return SprColor{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), static_cast<uint8_t>(200)};
    };
    const auto draw = [&](Canvas& canvas, int) {
        for (int i = 0; i < 64 * 64; ++i) {
            const SprColor color = colorAt(i % 64, i / 64);
            canvas.Rectangle({5.0 + i % 64, 9.0 + i / 64, 1, 1})
                .Fill(Color(color.red << 16 | color.green << 8 | color.blue));
        }
    };
    home.Write("a.spr", devkit::WriteSprite(MakeSprite(80, 80, 1, {}, draw)));

    const KImageFrame image = m_ImageStore.GetImage("a.spr", 0).value();
    EXPECT_THAT(image.frame, testing::FieldsAre(64, 64, 5, 9));
    ByteReader runs(image.runs);
    int pixel = 0;
    // A run is a count, an alpha and then one palette index for each pixel. The loop ends when no
    // further count can be read, and the total after it shows that no pixel was lost.
    while (const auto count = runs.Read<uint8_t>()) {
        ASSERT_EQ(runs.Read<uint8_t>(), 255);
        for (const uint8_t index : runs.ReadUpTo(*count)) {
            const SprColor expected = colorAt(pixel % 64, pixel / 64);
            ASSERT_NEAR(image.palette[index].red, expected.red, 12);
            ASSERT_NEAR(image.palette[index].green, expected.green, 12);
            ++pixel;
        }
    }
    EXPECT_EQ(pixel, 64 * 64);
}

TEST(Synthesiser, ANoteHasItsPitch) {
    const Bytes wav = MakeTune("", "A4:0.5", 60);  // rings for one second
    ByteReader reader(wav);
    EXPECT_EQ(reader.ReadAt<uint32_t>(4), wav.size() - 8);
    reader.Seek(44);
    int rises = 0;
    int previous = 0;
    while (const auto sample = reader.Read<int16_t>()) {
        // Counts each step from below zero to zero or above, which a wave makes once in a period:
        // 440 in one second for this note.
        rises += previous < 0 && *sample >= 0;
        previous = *sample;
    }
    EXPECT_NEAR(rises, 440, 8);
}

}  // namespace
}  // namespace sample
