/*
 * Checks how game files are found and read in packs, on the disk and in an expansion archive, and
 * how sprites come out of them. Tests build packs with PackWriter, write them into the home and
 * read them back by name. TextOf turns a missing file into "(missing)", so one comparison covers
 * both outcomes. The pack list is the global g_pcPakList, so a read depends on the list that was
 * opened last. The sprite tests put one sprite into four storage forms and expect the same frames
 * from each.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/byte_writer.h"
#include "base/element_cache.h"
#include "base/game_text.h"
#include "base/image_store.h"
#include "base/pak_file.h"
#include "base/pak_list.h"
#include "base/string_util.h"
#include "engine/message_box.h"
#include "engine/thread.h"
#include "support/home.h"
#include "support/message_boxes.h"
#include "support/named_pipe.h"
#include "writers/pack_writer.h"

namespace {

using devkit::Compression;
using devkit::PackWriter;

std::string TextOf(std::string_view name) {
    const auto bytes = ReadGameFile(name);
    return bytes ? std::string(AsText(*bytes)) : "(missing)";
}

Bytes PackOf(std::string_view name, std::string_view content) { return PackWriter().Add(name, content).Finish(); }

// Frame 0 compresses and frame 1 does not.
devkit::Sprite TwoFrames() {
    // Frame 0 is 600 equal pixels of colour 1 at full alpha. Frame 1 is two pixels, one of them
    // transparent, and is placed at 7, 8, so that an offset lost on the way shows.
    const std::vector<devkit::IndexedPixel> filled(30 * 20, {1, 255});
    const devkit::IndexedPixel pair[] = {{0, 0}, {1, 128}};
    return {.head = {.width = 30, .height = 20, .centerX = 3, .directions = 2, .frameCoding = SprFrameCoding::Light},
            .palette = {{1, 2, 3}, {4, 5, 6}},
            .frames = {devkit::EncodeFrame({30, 20}, filled), devkit::EncodeFrame({2, 1, 7, 8}, pair)}};
}

// A zip file with one stored member. The reader does not look at checksums.
Bytes ZipOf(std::string_view name, ByteView content) {
    const auto size = static_cast<uint32_t>(content.size());
    ByteWriter entry;
    // These 26 bytes stand in both the local header and the directory entry: version, then flags,
    // method, time, date and checksum as zeros, both sizes, the name's length and no extra field.
    // Method 0 means stored, so the two sizes are equal.
    entry.Write<uint16_t>(10).WriteZeros(12).Write(size).Write(size).Write<uint16_t>(name.size()).WriteZeros(2);
    ByteWriter zip;
    zip.WriteText("PK\3\4").WriteBytes(entry.View()).WriteText(name).WriteBytes(content);
    const auto directory = static_cast<uint32_t>(zip.Size());
    // The directory entry has two bytes before the shared part and 14 after it. The last four of
    // those are the offset of the local header, and zero is right because the member starts the
    // file.
    zip.WriteText("PK\1\2").WriteZeros(2).WriteBytes(entry.View()).WriteZeros(14).WriteText(name);
    const auto directorySize = static_cast<uint32_t>(zip.Size() - directory);
    // The end record counts the entries twice, for this disk and in all, then gives the
    // directory's size before its offset. The two zero bytes that follow say that there is no
    // comment.
    zip.WriteText("PK\5\6").WriteZeros(4).Write<uint16_t>(1).Write<uint16_t>(1).Write(directorySize).Write(directory);
    return zip.WriteZeros(2).Take();
}

class Packs : public support::HomeTest {
protected:
    // Makes the pack the only one listed and returns how many packs opened: 1, or 0 when it is
    // refused as a whole. Each call overwrites data/a.pak and the list, so a loop can try one
    // damaged pack after another.
    int OpenOnly(ByteView pack) {
        home.Write("data/package.ini", "[Package]\nPath=x\n0=a.pak");
        home.Write("data/a.pak", pack);
        return g_pcPakList.Open();
    }
};

TEST_F(Packs, TheLayoutIsPinned) {
    // The head takes 32 bytes: the signature, one element, the index at 0x22, the data at 0x20 and
    // 16 zeros. "hi" lies at 32, so the index starts at 34. Its record holds the name's id, the
    // offset 0x20, the size 2 and the stored size 2. The damage tests below rely on these places.
    const Bytes pack = FromHex(
                           "5041434b010000002200000020000000"
                           "00000000000000000000000000000000"
                           "6869"
                           "cd0d3492200000000200000002000000")
                           .value();
    EXPECT_EQ(PackOf("\\A", "hi"), pack);
    // The pack is also read from the literal bytes, so a change made to writer and reader alike
    // still fails here.
    ASSERT_EQ(OpenOnly(pack), 1);
    EXPECT_EQ(TextOf("a"), "hi");
}

TEST_F(Packs, TheListOrdersThePacksAndTheDiskComesLast) {
    home.Write("data/first.pak", PackOf("\\both.txt", "first"));
    home.Write("data/second.pak", PackWriter().Add("\\both.txt", "second").Add("\\a\\only.txt", "only").Finish());
    home.Write("both.txt", "disk");
    // Without a Path key the list opens no pack, although first.pak exists, and the read falls
    // through to the disk.
    home.Write("data/package.ini", "[Package]\n0=first.pak");
    EXPECT_EQ(g_pcPakList.Open(), 0);
    EXPECT_EQ(TextOf("both.txt"), "disk");

    // The numbers decide the order, not the lines: 2 comes before 7, so first.pak wins for
    // both.txt. Neither the missing pack nor number 50 adds to the count.
    home.Write("data/package.ini", "[Package]\nPath=\n0=missing.pak\n7=second.pak\n2=first.pak\n50=first.pak");
    EXPECT_EQ(g_pcPakList.Open(), 2);
    EXPECT_EQ(TextOf("BOTH.TXT"), "first");
    // The pack index counts the packs that opened, not the numbers in the list: second.pak has
    // number 7 but index 1.
    EXPECT_EQ(g_pcPakList.pGetFilePath("\\a\\only.txt")->packIndex, 1);
    // Slashes are not turned into backslashes for a pack lookup, so this is another name than the
    // packed one.
    EXPECT_EQ(TextOf("/a/only.txt"), "(missing)");
    EXPECT_EQ(TextOf("data"), "(missing)");

    // The new pack has the same name at the same index 0, so anything kept from the earlier list
    // would show up here as "first".
    OpenOnly(PackOf("\\both.txt", "newer"));
    EXPECT_EQ(TextOf("both.txt"), "newer");
}

TEST_F(Packs, ChineseNamesAreFoundInEitherEncodingAndExtracted) {
    home.MountPack(
        PackWriter().Add("\\sound\\雷.wav"_gbk, "gbk").Add("\\火.wav", "utf").Add("\\..\\x", "out").Finish());
    EXPECT_EQ(TextOf("\\sound\\雷.wav"), "gbk");
    EXPECT_EQ(TextOf("\\火.wav"_gbk), "utf");
    // The name goes in as GBK with backslashes, and the file comes out under its UTF-8 name in a
    // real sub-directory.
    EXPECT_EQ(g_StrCopy(home.Path(), "\\sound\\雷.wav"_gbk), home.Path("sound/雷.wav"));
    EXPECT_EQ(home.Read("sound/雷.wav"), "gbk");
    // The pack does hold this element. Taken out below sound, it would land in the home itself,
    // one level above the given directory.
    EXPECT_FALSE(g_StrCopy(home.Path("sound"), "\\..\\x"));
}

// A sound that a table names is taken out of the packs under its name, but never over a file that the client writes
// itself, nor in the way of one.
TEST_F(Packs, ASoundTakenOutKeepsOutOfTheClientsOwnPlaces) {
    // Some names differ from the client's files in case only, and two use a client's file name as
    // a folder. The last one ends in .part, like a draft.
    constexpr const char* kNames[] = {"\\stored-settings",       "\\Data\\package.ini",   "\\userdata\\UiCommon.ini",
                                      "\\device.key.new\\a.wav", "\\script-files\\a.wav", "\\sound\\a.wav.part"};
    PackWriter pack;
    for (const char* name : kNames) pack.Add(name, "packed");
    home.MountPack(pack.Finish());
    const std::map<std::string, std::string> own = {
        {"stored-settings", "kept"}, {"data/package.ini", "[Package]"}, {"UserData/UiCommon.ini", "[Options]"}};
    for (const auto& [name, content] : own) home.Write(name, content);

    for (const char* name : kNames) EXPECT_FALSE(g_StrCopy(home.Path(), name)) << name;
    for (const auto& [name, content] : own) EXPECT_EQ(home.Read(name), content) << name;
    // A refusal must leave nothing behind. Even an empty folder called device.key.new would keep a
    // file of that name from being made.
    for (const char* name : {"device.key.new", "script-files", "sound/a.wav.part"}) {
        EXPECT_FALSE(std::filesystem::exists(home.Path(name))) << name;
    }
}

TEST_F(Packs, ReadsAndSeeksStayInsideTheElement) {
    home.MountPack(PackOf("a", std::string(970, 'x') + std::string(30, 'y')));
    KPakFile file;
    ASSERT_TRUE(file.Open("a"));
    Bytes buffer(100);
    EXPECT_EQ(file.Seek(-30, SeekOrigin::End), 970u);
    // Only 30 bytes are left for a buffer of 100. The rest of it stays zero, and that is where
    // UpToTerminator stops.
    EXPECT_EQ(file.Read(buffer), 30u);
    EXPECT_EQ(UpToTerminator(AsText(buffer)), std::string(30, 'y'));
    EXPECT_EQ(file.Read(buffer), 0u);
    // Without an origin the offset counts from the start: -5 is held at 0, whereas from the
    // current place, 1000, it would give 995. Past the end, the position is held at 1000.
    EXPECT_EQ(file.Seek(-5), 0u);
    EXPECT_EQ(file.Seek(10, SeekOrigin::End), 1000u);
}

TEST_F(Packs, TheExpansionArchiveServesPacksThatTheDiskLacks) {
    home.Write("main.16.com.rk7.Selvar.obb", ZipOf("data/a.pak", PackOf("a", "archive")));
    EXPECT_EQ(OpenOnly(PackOf("a", "disk")), 1);
    EXPECT_EQ(TextOf("a"), "disk");
    // With the disk's pack gone, the same list entry is served by the archive's member data/a.pak
    // once the list is opened again.
    std::filesystem::remove(home.Path("data/a.pak"));
    EXPECT_EQ(g_pcPakList.Open(), 1);
    EXPECT_EQ(TextOf("a"), "archive");
}

// Opening a pipe would wait for a writer, for ever.
TEST_F(Packs, APipeInThePlaceOfAPackIsAMissingPack) {
    home.Write("data/package.ini", "[Package]\nPath=x\n0=a.pak\n1=b.pak");
    home.Write("data/b.pak", PackOf("b", "disk"));
    const std::string pipe = home.Path("data/a.pak");
    support::MakeNamedPipe(pipe);
    // The count is 1 because only b.pak opens: the pipe is passed over and does not end the
    // reading of the list.
    EXPECT_EQ(support::ReadWithoutWaiting(pipe, [] { return g_pcPakList.Open(); }), 1);
    EXPECT_EQ(TextOf("b"), "disk");
}

TEST_F(Packs, DamageReadsAsAMissingFile) {
    const Bytes sound = PackOf("a", std::string(1000, 'x'));
    // The index is the last part of a pack, so the only record is its last bytes.
    const size_t record = sound.size() - sizeof(XPackIndexRecord);
    // Damage to the head refuses the whole pack, hence 0 packs. Damage to the record leaves the
    // pack open and loses only the element. The count 0x10000001 is there for its product: times
    // 16 bytes a record it is 16 in 32 bits, the size of a single record. The sizes 999 and 1001
    // miss the true 1000 by one, so the decoded length has to match exactly.
    const struct {
        size_t offset;
        uint32_t value;
        int packsOpened;
    } cases[] = {
        {0, 0, 0},
        {4, 0, 0},
        {4, 0x10000001, 0},
        {8, 31, 0},
        {8, 0xFFFFFFF8, 0},
        {12, 0, 0},
        {record + 4, ~0u, 1},
        {record + 8, 999, 1},
        {record + 8, 1001, 1},
        {record + 8, ~0u, 1},
        {record + 12, 0x01FFFFFF, 1},
        {record + 12, 0x01000003, 1},
        {record + 12, 0x11000008, 1},
    };
    for (const auto& [offset, value, packsOpened] : cases) {
        ByteWriter damaged;
        damaged.WriteBytes(sound).WriteAt(offset, value);
        EXPECT_EQ(OpenOnly(damaged.View()), packsOpened) << offset << ": " << value;
        EXPECT_EQ(TextOf("a"), "(missing)") << offset << ": " << value;
    }
}

// A size that the stored bytes cannot decode to is refused before a buffer of that size is made: the element is not
// there at all.
TEST_F(Packs, AClaimedSizeThatTheStoredBytesCannotGiveIsRefused) {
    const Bytes pack = PackOf("a", std::string(100'000, 'x'));  // some 600 times smaller when compressed
    const size_t record = pack.size() - sizeof(XPackIndexRecord);
    ByteReader reader(pack);
    reader.Seek(record + 12);
    // The last field of a record shares its bits between the stored size and the way of storing,
    // so the size has to be masked out.
    const uint32_t stored = reader.Read<uint32_t>().value() & XPackIndexRecord::kMaxStoredSize;
    const struct {
        // The limit is 1024 times the stored size, inclusive. At the limit the element is still
        // found, though its bytes decode to 100,000 only: the lookup judges what is possible, and
        // the read finds out the rest.
        uint32_t size;
        bool found;
    } cases[] = {{100'000, true}, {stored * 1024, true}, {stored * 1024 + 1, false}, {255u << 20, false}};
    for (const auto& [size, found] : cases) {
        ByteWriter claimed;
        claimed.WriteBytes(pack).WriteAt(record + 8, size);
        ASSERT_EQ(OpenOnly(claimed.View()), 1);
        EXPECT_EQ(g_pcPakList.pGetFilePath("a").has_value(), found) << size;
    }
    EXPECT_EQ(TextOf("a"), "(missing)");
}

TEST(ElementCache, EvictsTheElementUsedLongestAgo) {
    XElementCache cache;
    // The cache holds ten elements, so the eleventh pushes out number 1.
    for (uint32_t id = 1; id <= 11; ++id) cache.AddElemFileToCache({.id = id, .packIndex = 0});
    EXPECT_FALSE(cache.FindElemFileInCache(1));
    EXPECT_TRUE(cache.FindElemFileInCache(2));
    // Finding an element counts as using it. The check above made 2 the newest, which leaves 3 as
    // the oldest when 12 comes in.
    cache.AddElemFileToCache({.id = 12, .packIndex = 1});
    EXPECT_TRUE(cache.FindElemFileInCache(2));
    EXPECT_FALSE(cache.FindElemFileInCache(3));
    // Dropping a pack removes its elements only: 12 belongs to pack 1 and stays.
    cache.DropPack(0);
    EXPECT_FALSE(cache.FindElemFileInCache(2));
    EXPECT_TRUE(cache.FindElemFileInCache(12));
}

class Images : public Packs {
protected:
    // Stores the sprite as a loose file, as one compressed element, frame by frame with
    // compression, and frame by frame without.
    void MountEveryForm() {
        home.Write("disk.spr", devkit::WriteSprite(sprite));
        home.MountPack(PackWriter()
                           .Add("whole.spr", AsText(devkit::WriteSprite(sprite)))
                           .Add("frames.spr", devkit::PackSpriteByFrame(sprite))
                           .Add("stored.spr", devkit::PackSpriteByFrame(sprite, Compression::None))
                           .Finish());
    }

    static constexpr const char* kNames[] = {"disk.spr", "whole.spr", "frames.spr", "stored.spr"};
    const devkit::Sprite sprite = TwoFrames();
    KImageStore2 store;
};

TEST_F(Images, EveryFormGivesTheSameFrames) {
    MountEveryForm();
    EXPECT_EQ(ToHex(ByteView(devkit::WriteSprite(sprite)).first(24)),
              "535052001e00140003000000020002000200000000000100");
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.GetImage(name, 2));
        // GetSprFrameData answers only for an image that the store holds. The failed request for
        // frame 2 has not brought it in, and after FreeImage below it is gone again.
        EXPECT_FALSE(store.GetSprFrameData(name, 0));
        EXPECT_EQ(store.GetImageParam(name).value().directions, 2);
        EXPECT_FALSE(store.GetImage(name, -1) || store.GetImage(name, 0, 2));
        // A run is a length, an alpha and then a colour for each pixel, and its length is at most
        // 255. The 600 pixels make runs of 255, 255 and 90, so 3 * 2 + 600 = 606 bytes.
        EXPECT_EQ(store.GetImage(name, 0).value().runs.size(), 606u);

        // A frame handed out must outlive the image in the store: it is checked in full after
        // FreeImage. The upper-case name must find the same image.
        const KImageFrame held = store.GetSprFrameData(g_StrUpper(name), 1).value();
        store.FreeImage(name);
        EXPECT_FALSE(store.GetSprFrameData(name, 1));
        EXPECT_TRUE(held.head.IsLight());
        EXPECT_EQ(held.frame.offsetY, 8);
        // One transparent pixel, which has no colour byte, then one pixel of alpha 128 with colour
        // 1.
        EXPECT_THAT(held.runs, testing::ElementsAre(1, 0, 1, 128, 1));
        EXPECT_THAT(held.palette, testing::ElementsAreArray(sprite.palette));
    }
}

TEST_F(Images, DamagedSpritesAreMissing) {
    // A head of 32 bytes and two palette colours of three bytes each come before the frame table.
    constexpr size_t kFrameTable = 38;
    const std::pair<size_t, uint16_t> cases[] = {
        {0, 0}, {12, 0xFFFF}, {14, 257}, {kFrameTable + 2, 0x7FFF}, {kFrameTable + 6, 0x7FFF}, {kFrameTable + 4, 7}};
    for (const auto& [offset, value] : cases) {
        devkit::PackElement byFrame = devkit::PackSpriteByFrame(sprite);
        // Stored without compression, the whole sprite has its head and table at the same offsets
        // as the one packed by frame, so one offset damages both.
        devkit::PackElement whole = devkit::PackBytes(devkit::WriteSprite(sprite), Compression::None);
        for (auto* element : {&byFrame, &whole}) std::ranges::copy(RecordBytes(value), &element->stored[offset]);
        OpenOnly(PackWriter().Add("frames.spr", byFrame).Add("whole.spr", whole).Finish());
        EXPECT_FALSE(store.GetImage("frames.spr", 0) || store.GetImage("whole.spr", 0)) << offset;
    }
    // Twelve failed reads leave exactly one message box; the others fail silently.
    EXPECT_THAT(support::TakeMessageBoxes(), testing::ElementsAre(engine::MessageBox{"pFrame IS NULL", "GetSprFrame"}));
}

TEST_F(Images, TwoThreadsReadWhileTheStoreIsFreed) {
    MountEveryForm();
    const auto readAll = [this] {
        // The last byte of frame 1 is the colour 1, so a frame cut short or overwritten by the
        // other thread would show.
        for (const char* name : kNames) EXPECT_EQ(store.GetImage(name, 1).value().runs.back(), 1);
        EXPECT_TRUE(ReadGameFile("whole.spr"));
    };
    const engine::Thread loader([&] {
        for (int pass = 0; pass < 200; ++pass) readAll();
    });
    for (int pass = 0; pass < 200; ++pass) {
        readAll();
        // Free may come while the loader is between getting a frame and looking at it, so a frame
        // has to keep its own hold on the data.
        store.Free();
    }
}

}  // namespace
