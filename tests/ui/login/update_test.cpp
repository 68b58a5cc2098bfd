#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

#include "authority/authority.h"
#include "base/string_util.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "sample/deployment.h"
#include "sandbox/update_service.h"
#include "support/build_paths.h"
#include "support/file_size_limit.h"
#include "support/home.h"
#include "support/loopback.h"
#include "ui/login/update/aes.h"
#include "ui/login/update/download_file.h"
#include "ui/login/update/download_screen.h"

namespace {

namespace fs = std::filesystem;
using Behaviour = sandbox::UpdateService::Behaviour;

TEST(Aes, AgreesWithThePublishedVectors) {
    const char* const nistKey = "2b7e151628aed2a6abf7158809cf4f3c";
    const char* const nistText = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51";
    const char* const fipsText = "00112233445566778899aabbccddeeff";
    const struct {
        const char* key;
        AES::Mode mode;
        const char* plain;
        const char* enciphered;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", AES::Mode::ECB, fipsText, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", AES::Mode::ECB, fipsText,
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", AES::Mode::ECB, fipsText,
         "8ea2b7ca516745bfeafc49904b496089"},
        {nistKey, AES::Mode::CBC, nistText, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {nistKey, AES::Mode::CFB, nistText, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
    };
    const auto chain = *FromHex("000102030405060708090a0b0c0d0e0f");
    for (const auto& test : cases) {
        auto data = *FromHex(test.plain);
        AES cipher;
        ASSERT_TRUE(cipher.MakeKey(*FromHex(test.key), chain) && cipher.Encrypt(data, test.mode));
        EXPECT_EQ(ToHex(data), test.enciphered);
        ASSERT_TRUE(cipher.MakeKey(*FromHex(test.key), chain) && cipher.Decrypt(data, test.mode));
        EXPECT_EQ(ToHex(data), test.plain);
    }
}

TEST(PackList, IsReadLineByLine) {
    const auto list = processPackageInfo(
        "download_url,https://a.example/,1,2\r\n"
        "latest_version ios 118-119 android 120-125\r\n"
        " https://a.example/a , data/ , a.pak , 12.5 , 1 , A B\r\n"
        "\r\n  \n"
        "https://a.example/x,../,x.pak,1,1,h\nhttps://a.example/y,data/.,./../y.pak,1,1,h\n"
        "https://a.example/b,,b.pak,,0,c,more\nhttps://a.example/c,,c.pak,0,0,c");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->forceVersion, 120u);
    EXPECT_EQ(list->recommendedVersion, 125u);
    using testing::FieldsAre;
    EXPECT_THAT(list->items, testing::ElementsAre(FieldsAre("https://a.example/a", "data/", "a.pak", 12.5, "AB"),
                                                  FieldsAre("https://a.example/b", "", "b.pak", -1, "c"),
                                                  FieldsAre("https://a.example/c", "", "c.pak", 0, "c")));
    EXPECT_EQ(
        str_format_int_grouped(-1234) + " " + str_format_int_grouped(-999) + " " + str_format_int_grouped(1048576),
        "-1.234 -999 1.048.576");
}

// A line is read as far as it goes, and one that is no line of a list is passed over: what a list is made of is its
// entries, so a text is no list only when it names no pack that could be fetched.
TEST(PackList, AnyLineThatNamesAPackIsAnEntry) {
    const std::string good = "https://a.example/a,data/,a.pak,12,1,A\r\n";
    const auto entry = [](std::string url, double size, std::string hash) {
        return DownloadLinkItem{std::move(url), "data/", "b.pak", size, std::move(hash)};
    };
    const std::string b = "https://a.example/b";
    const struct {
        std::string_view line;
        std::optional<DownloadLinkItem> read;  // nothing: passed over
    } kCases[] = {
        {"nonsense", {}},
        {"download_url,x", {}},
        {"https://a.example/b,data/,b.pak", entry(b, -1, "")},
        {"https://a.example/b,data/,b.pak\r", entry(b, -1, "")},
        {"https://a.example/b,data/,b.pak,1,1", entry(b, 1, "")},
        {"https://a.example/b,data/,b.pak,1,1, \r", entry(b, 1, "")},
        {"https://a.example/b,data/,b.pak,12 MB,1,B", entry(b, 12, "B")},
        {"https://a.example/b,data/,b.pak,many,1,B", entry(b, -1, "B")},
        {"https://a.example/b,data/,b.pak,nan,1,B", entry(b, -1, "B")},
        {"https://a.example/b,data/,b.pak,-5,1,B", entry(b, -1, "B")},
        {"https://a.example/b,data/,b.pak,1e300,1,B", entry(b, -1, "B")},
        {",data/,b.pak,1,1,B", entry("", 1, "B")},
    };
    for (const auto& test : kCases) {
        const auto list = processPackageInfo(good + std::string(test.line) + "\n" + good);
        ASSERT_TRUE(list) << test.line;
        ASSERT_EQ(list->items.size(), test.read ? 3u : 2u) << test.line;
        if (!test.read) continue;
        const DownloadLinkItem& item = list->items[1];
        EXPECT_EQ(std::tie(item.url, item.subDirectory, item.fileName, item.hash),
                  std::tie(test.read->url, test.read->subDirectory, test.read->fileName, test.read->hash))
            << test.line;
        EXPECT_EQ(item.size, test.read->size) << test.line;
    }

    // Texts that name no pack to fetch: nothing, a page, lines of nothing, entries without a version, an address or a
    // name, and entries that are all left out.
    for (const std::string_view text :
         {"", "<html>\r\n<meta name=\"viewport\" content=\"width=1, a, b\">\r\n</html>", "\r\n \r\n\n", "x,y,z",
          "https://a.example/b,data/,b.pak,1,1\r\n,data/,c.pak,1,1,C\r\nhttps://a.example/d,data/,,1,1,D",
          "latest_version android 1-1\r\nhttps://a.example/x,../,x.pak,1,1,h\r\n"}) {
        EXPECT_FALSE(processPackageInfo(text)) << text;
    }
}

// The client's own files in its home are no pack's place, whatever way the entry names them; the rest of the list
// is read as ever.
TEST(PackList, AnEntryNeverTakesThePlaceOfTheClientsOwnFiles) {
    const std::string good = "https://a.example/a,data/,a.pak,12,1,A\r\n";
    for (const std::string_view place :
         {",stored-settings", "./,device.key", "UserData/,UiCommon.ini", "userdata/Temp/,x.ini", "/,UserData",
          "data/,maps.pak.part", "data/,MAPS.PAK.PART", "script-files/,a.txt", "script-files,/a.txt",
          "data/../,Stored-Settings", "data/..\\,device.key", ",UserData/UiCommon.ini", "data/,", "data/,x/", "data/,.",
          "data/,..", ",stored-settings/h/a.pak", "device.key/,a.pak",
          // Where a file's draft is written while it is replaced, the pack index, a draft at any step, and the folder
          // that holds the pack index.
          ",stored-settings.new/x.pak", "stored-settings.new/,x.pak", ",device.key.new/x.pak", "data/,package.ini",
          "Data/,Package.INI", "data/,package.ini.new/x.pak", "data/,package.ini.new", "data/,maps.pak.part/x",
          "data.part/,x.pak", ",data", "./,Data"}) {
        const auto list = processPackageInfo(good + "https://a.example/b," + std::string(place) + ",1,1,B\r\n" + good);
        ASSERT_TRUE(list) << place;
        EXPECT_EQ(list->items.size(), 2u) << place;
    }
    for (const std::string_view place :
         {"data/,maps.pak", ",b.pak", "sound/,x.wav", "data/userdata/,b.pak", "data/,stored-settings",
          ",device.key.txt", "script-files.old/,b.pak", ",part", "data/,b.part.pak", "data/,package.ini.txt",
          "data/,b.pak.new", ",data.pak", "data/package/,b.pak"}) {
        const auto list = processPackageInfo(good + "https://a.example/b," + std::string(place) + ",1,1,B\r\n" + good);
        ASSERT_TRUE(list) << place;
        EXPECT_EQ(list->items.size(), 3u) << place;
    }
}

using PackListAtHome = support::HomeTest;

// An entry without a version is fetched when a version is stored under its name, or when it is a developer's pack;
// a list of such entries is refused only where it would fetch none of them and the home holds none of their packs.
TEST_F(PackListAtHome, EntriesWithoutAVersionAreAListWhereTheUpdateHasAnyToDo) {
    const std::string text = "https://a.example/m,data/,maps.pak\r\nhttps://a.example/n,data/,media.pak,12\r\n";
    EXPECT_FALSE(processPackageInfo(text)) << "a fresh home: nothing to fetch";
    EXPECT_FALSE(processPackageInfo("https://a.example/u,,ui.pak", false));
    EXPECT_TRUE(processPackageInfo("https://a.example/u,,ui.pak", true)) << "fetched at every start";

    for (const char* name : {"maps.pak", "media.pak"}) engine::SetStoredSetting(name, "last year");
    auto list = processPackageInfo(text);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    for (const DownloadLinkItem& item : list->items) EXPECT_TRUE(shouldDownloadFile(item, false)) << item.fileName;
    EXPECT_EQ(calculateDownloadSize(*list, false), 12);

    // Once fetched, the packs are there with the list's version, none: current, and the list is still one.
    for (const char* name : {"maps.pak", "media.pak"}) {
        engine::SetStoredSetting(name, "");
        home.Write(std::string("data/") + name, "a pack");
    }
    list = processPackageInfo(text);
    ASSERT_TRUE(list);
    EXPECT_EQ(calculateDownloadSize(*list, false), std::nullopt);
}

class DownloadTest : public support::HomeTest {
protected:
    void SetUp() override {
        const std::string address = support::OwnLoopbackAddress();
        SetDeployment(sample::DeploymentFor(address));
        std::iota(content.begin(), content.end(), 0);
        home.Write("served/a.pak", content);
        std::string error;
        service = sandbox::UpdateService::Start({address, home.Path("served"), support::AuthorityPath()}, error);
        ASSERT_TRUE(service) << error;
        item = {service->PackUrl("a.pak"), "data/", "a.pak", static_cast<double>(content.size()), "new"};
        HaveLocally("old content", "old");
    }

    void HaveLocally(std::string_view bytes, std::string_view version) {
        home.Write("data/a.pak", bytes);
        engine::SetStoredSetting("a.pak", version);
    }
    void HaveDraft(std::string_view bytes, std::string_view version) {
        home.Write("data/a.pak.part", bytes);
        engine::SetStoredSetting("a.pak.part", version);
    }
    DownloadOutcome Download() { return downloadFile(item, CanResume(item)).DownLoadFile(nullptr); }
    bool IsUpToDate() { return home.Read("data/a.pak") == content && engine::GetStoredSetting("a.pak") == "new"; }

    std::string content = std::string(50000, '\0');
    std::unique_ptr<sandbox::UpdateService> service;
    DownloadLinkItem item;
};

TEST_F(DownloadTest, ACutTransferIsContinued) {
    service->Change([](Behaviour& b) { b.cutNextPackAfter = 20000; });
    EXPECT_EQ(Download(), DLFILE_INTERRUPTED);
    EXPECT_TRUE(shouldDownloadFile(item, false));
    // The part that came waits beside the old file, which stays in use meanwhile.
    EXPECT_EQ(home.Read("data/a.pak"), "old content");
    EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old");
    EXPECT_EQ(home.Read("data/a.pak.part"), content.substr(0, 20000));

    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_EQ(service->TakeRequests().back().range, "bytes=20000-");
    EXPECT_TRUE(IsUpToDate());
    EXPECT_FALSE(shouldDownloadFile(item, true));
    EXPECT_FALSE(fs::exists(home.Path("data/a.pak.part")));
}

TEST_F(DownloadTest, ARefusedRangeRestartsFromZero) {
    service->Change([](Behaviour& b) { b.honourRanges = false; });
    HaveDraft("a beginning", "new");
    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_EQ(service->TakeRequests().back().range, "bytes=11-");
    EXPECT_TRUE(IsUpToDate());
}

// What an earlier run left beside the file is continued only when it can be the beginning of the listed version.
TEST_F(DownloadTest, ADraftIsContinuedOnlyWhenItBeginsTheListedVersion) {
    const struct {
        std::string draft, version;
        DownloadOutcome outcome;
        std::vector<std::string> ranges;  // of the requests made
    } kCases[] = {
        {content, "new", DLFILE_ALREADY_COMPLETE, {}},  // the app ended before the draft took the file's place
        {content.substr(0, 30000), "new", DLFILE_FINISHED, {"bytes=30000-"}},
        {content.substr(0, 30000), "older", DLFILE_FINISHED, {""}},
        {content + "more", "new", DLFILE_FINISHED, {""}},
    };
    for (const auto& test : kCases) {
        HaveLocally("old content", "old");
        HaveDraft(test.draft, test.version);
        EXPECT_EQ(Download(), test.outcome) << test.draft.size() << " " << test.version;
        std::vector<std::string> ranges;
        for (const auto& request : service->TakeRequests()) ranges.push_back(request.range);
        EXPECT_EQ(ranges, test.ranges) << test.draft.size() << " " << test.version;
        EXPECT_TRUE(IsUpToDate());
        EXPECT_FALSE(fs::exists(home.Path("data/a.pak.part")));
    }
}

// A reply is taken only when it brings the listed version's bytes: its length must be the list's, and a part must
// begin where it was asked to. Until then the old file and its version stay.
TEST_F(DownloadTest, AReplyIsTakenOnlyWithTheListedLengthAndTheRangeAsked) {
    const std::string half = content.substr(0, 25000), begun = content.substr(0, 30000), more = content + "more";
    const struct {
        std::string_view what;
        std::string draft;  // of the listed version, from an earlier run
        DownloadOutcome outcome;
        Behaviour behaviour;
    } kCases[] = {
        {"half the length", "", DLFILE_WRONG_SIZE, {.packContents = {{"a.pak", half}}}},
        {"twice the length", "", DLFILE_WRONG_SIZE, {.packContents = {{"a.pak", content + content}}}},
        {"more, of no length", "", DLFILE_WRONG_SIZE, {.packContents = {{"a.pak", more}}, .announceLength = false}},
        {"less, of no length", "", DLFILE_WRONG_SIZE, {.packContents = {{"a.pak", half}}, .announceLength = false}},
        {"more, continued", begun, DLFILE_WRONG_SIZE, {.packContents = {{"a.pak", more}}}},
        {"a part from the start", begun, DLFILE_INTERRUPTED, {.partFrom = 0}},
        {"a part from elsewhere", begun, DLFILE_INTERRUPTED, {.partFrom = 20000}},
    };
    for (const auto& test : kCases) {
        HaveLocally("old content", "old");
        if (!test.draft.empty()) HaveDraft(test.draft, "new");
        service->Change([&](Behaviour& b) { b = test.behaviour; });
        EXPECT_EQ(Download(), test.outcome) << test.what;
        EXPECT_TRUE(home.Read("data/a.pak") == "old content") << test.what;
        EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old") << test.what;

        // What came is no beginning of the listed version, so the next try begins anew.
        service->Change([](Behaviour& b) { b = {}; });
        service->TakeRequests();
        EXPECT_EQ(Download(), DLFILE_FINISHED) << test.what;
        EXPECT_EQ(service->TakeRequests().back().range, "") << test.what;
        EXPECT_TRUE(IsUpToDate()) << test.what;
    }
}

// A pack host is trusted as the list's host is, and one that is not gets the same answer as a plain address.
TEST_F(DownloadTest, APackHostOfAnotherAuthorityIsRefused) {
    const auto stranger = devkit::CreateAuthority("A stranger");
    ASSERT_TRUE(stranger && devkit::SaveAuthority(*stranger, home.Path("stranger")));
    std::string error;
    const auto other = sandbox::UpdateService::Start(
        {support::SecondLoopbackAddress(), home.Path("served"), home.Path("stranger")}, error);
    ASSERT_TRUE(other) << error;
    item.url = other->PackUrl("a.pak");
    EXPECT_EQ(Download(), DLFILE_INSECURE);
    item.size = DownloadLinkItem::kUnknownSize;  // asked for first
    EXPECT_EQ(Download(), DLFILE_INSECURE);
    EXPECT_EQ(home.Read("data/a.pak"), "old content");
    EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old");
}

// Through three redirects at most: the asking, and the three that it follows.
TEST_F(DownloadTest, AnUnknownSizeIsAskedFor) {
    item.size = DownloadLinkItem::kUnknownSize;
    service->Change([](Behaviour& b) { b.packHops = 4; });
    EXPECT_EQ(Download(), DLFILE_SIZE_UNKNOWN);
    EXPECT_EQ(service->TakeRequests().size(), 4u);

    service->Change([](Behaviour& b) { b.packHops = 3; });
    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_EQ(service->TakeRequests().front().method, "HEAD");
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(DownloadTest, NothingChangesUntilASuccessfulReplyBegins) {
    service->Change([](Behaviour& b) { b.packError = 500; });
    EXPECT_EQ(Download(), DLFILE_INTERRUPTED);

    service->Change([](Behaviour& b) { b = {.packRedirect = "http://127.0.0.1:9/a.pak"}; });
    EXPECT_EQ(Download(), DLFILE_INSECURE);

    service->Change([](Behaviour& b) { b = {}; });
    home.Write("assets/cacert.pem", "");  // nothing to trust
    engine::SetDirectories({.assets = home.Path("assets"), .writable = home.Path()});
    EXPECT_EQ(Download(), DLFILE_INSECURE);

    item.url = "file://" + home.Path("served/a.pak");
    EXPECT_EQ(Download(), DLFILE_INSECURE);

    EXPECT_EQ(home.Read("data/a.pak"), "old content");
    EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old");
}

// Storage that fails for another reason than space is told apart from a full disk, and changes nothing.
TEST_F(DownloadTest, AStorageErrorOtherThanAFullDiskIsNotCalledOne) {
    const struct {
        std::string_view what;
        std::string folder;    // of the pack
        std::string obstacle;  // a folder in the place of this file
    } kCases[] = {
        {"a file where its folder would be", "data/a.pak/", ""},
        {"stored settings that cannot be written", "data/", "stored-settings"},
        {"a draft that cannot be written", "data/", "data/a.pak.part"},
    };
    for (const auto& test : kCases) {
        const std::string obstacle = home.Path(test.obstacle), aside = obstacle + ".aside";
        if (!test.obstacle.empty()) {
            if (fs::exists(obstacle)) fs::rename(obstacle, aside);
            fs::create_directories(obstacle);
        }
        item.subDirectory = test.folder;
        EXPECT_EQ(Download(), DLFILE_STORAGE_FAILED) << test.what;
        if (!test.obstacle.empty()) {
            fs::remove_all(obstacle);
            if (fs::exists(aside)) fs::rename(aside, obstacle);
        }
        EXPECT_TRUE(home.Read("data/a.pak") == "old content") << test.what;
        EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old") << test.what;
    }
}

// A link in the home leads a pack nowhere: an entry that goes through one is passed over, and an install given one
// follows it neither as a folder nor as its draft.
TEST_F(DownloadTest, APackFollowsNoLinkInTheHome) {
    const std::string settings = "[Setting]\r\nMusic=0\r\n";
    home.Write("UserData/UiCommon.ini", settings);
    fs::create_directory_symlink(home.Path("UserData"), home.Path("link"));
    const auto list = processPackageInfo(
        "https://a.example/a,link/,UiCommon.ini,1,1,A\r\n"
        "https://a.example/a,data/../link/,x.pak,1,1,A\r\n"
        "https://a.example/b,data/,b.pak,1,1,B\r\n");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items.size(), 1u);

    item.subDirectory = "link/";
    item.fileName = "UiCommon.ini";
    EXPECT_EQ(Download(), DLFILE_STORAGE_FAILED);
    EXPECT_TRUE(home.Read("UserData/UiCommon.ini") == settings);
    EXPECT_FALSE(fs::exists(home.Path("UserData/UiCommon.ini.part")));

    // A draft that is a link is no beginning of the pack: the pack is fetched whole, and the link's file stays.
    item.subDirectory = "data/";
    item.fileName = "a.pak";
    fs::create_symlink(home.Path("UserData/UiCommon.ini"), home.Path("data/a.pak.part"));
    engine::SetStoredSetting("a.pak.part", "new");
    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_TRUE(IsUpToDate());
    EXPECT_FALSE(fs::is_symlink(home.Path("data/a.pak")));
    EXPECT_TRUE(home.Read("UserData/UiCommon.ini") == settings);
}

// A pack goes into its folder whether or not the folder was there before.
TEST_F(DownloadTest, AFolderThatIsNotThereYetIsMade) {
    item.subDirectory = "extra/more/";
    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_TRUE(home.Read("extra/more/a.pak") == content);
    EXPECT_EQ(engine::GetStoredSetting("a.pak"), "new");
    EXPECT_FALSE(fs::exists(home.Path("extra/more/a.pak.part")));
}

// The old file and its version outlive a disk that fills up during the transfer, and the next try goes on from
// what was written.
TEST_F(DownloadTest, AFullDiskIsReportedAndLosesNothing) {
    {
        const support::FileSizeLimit full(20000);
        EXPECT_EQ(Download(), DLFILE_WRITE_FAILED);
    }
    EXPECT_EQ(home.Read("data/a.pak"), "old content");
    EXPECT_EQ(engine::GetStoredSetting("a.pak"), "old");
    EXPECT_EQ(home.Read("data/a.pak.part"), content.substr(0, 20000));

    service->TakeRequests();
    EXPECT_EQ(Download(), DLFILE_FINISHED);
    EXPECT_EQ(service->TakeRequests().back().range, "bytes=20000-");
    EXPECT_TRUE(IsUpToDate());
}

}  // namespace
