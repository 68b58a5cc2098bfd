// From the splash to the server list: the packs come from the update service.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "authority/authority.h"
#include "base/byte_reader.h"
#include "base/deployment.h"
#include "base/pack_format.h"
#include "base/string_util.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "sandbox/update_service.h"
#include "support/build_paths.h"
#include "support/file_size_limit.h"
#include "support/home.h"
#include "support/loopback.h"
#include "support/scenario.h"
#include "ui/base/popup_layer.h"
#include "ui/login/server_list_scene.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::vector<std::string> kPacks = {"maps.pak", "media.pak", "settings.pak", "sprites.pak"};
constexpr std::string_view kRetryText = "Có lỗi trong quá trình download.\n Bạn có muốn thử lại không?";
constexpr std::string_view kNoSpaceTitle = "Không đủ dung lượng download.";
constexpr std::string_view kDamagedTitle = "Dữ liệu tải về bị hỏng.";

class Update : public support::Scenario {
protected:
    using Behaviour = sandbox::UpdateService::Behaviour;

    std::string SamplePack(const std::string& name) {
        return std::string(engine::AsText(engine::ReadFile(support::SamplePath("packs/" + name)).value()));
    }

    // The requests for packs since the last call, as "METHOD name RANGE".
    std::vector<std::string> PackRequests() {
        std::vector<std::string> requests;
        for (const auto& request : Updates().TakeRequests()) {
            if (!request.path.starts_with("/packs/")) continue;
            requests.push_back(request.method + " " + request.path.substr(7) + " " + request.range);
        }
        return requests;
    }

    // Every file under the home's folders, less the assets, with its content.
    std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Home().Path())) {
            const std::string name = fs::relative(entry.path(), Home().Path()).generic_string();
            if (name.starts_with("assets") || !entry.is_regular_file()) continue;
            files[name] = Home().Read(name).value_or("");
        }
        return files;
    }

    void RunUntilServerList() {
        RunUpdateUntil([this] { return Shows<KuiSelServer>(); });
    }
    void RunUntilPopup() {
        RunUpdateUntil([this] { return Shows<PopupLayer>(); });
    }

    void ExpectSamplePacks() {
        for (const std::string& name : kPacks) {
            EXPECT_TRUE(Home().Read("data/" + name) == SamplePack(name)) << name << " differs from the sample";
        }
    }

    // The entry of the pack list for a sample pack, served from another address.
    std::string EntryFor(const std::string& name, const std::string& url) {
        const std::string content = SamplePack(name);
        return url + ",data/," + name + "," + std::to_string(content.size()) + ",1," + VDM_StringToMD5String(content);
    }

    // The entry of a sample pack that puts it in another place.
    std::string EntryAs(const std::string& name, const std::string& folder, const std::string& placeName) {
        const std::string content = SamplePack(name);
        return Updates().PackUrl(name) + "," + folder + "," + placeName + "," + std::to_string(content.size()) + ",1," +
               VDM_StringToMD5String(content);
    }

    // The list that the service would give, with the entries of `hostile` among them.
    std::string PackListWith(const std::vector<std::string>& hostile) {
        std::string list = Behaviour().versionLine + "\r\n";
        for (const std::string& line : hostile) list += line + "\r\n";
        for (const std::string& name : kPacks) {
            const std::string content = SamplePack(name);
            list += Updates().PackUrl(name) + ",data/," + name + "," + std::to_string(content.size()) + ",1," +
                    VDM_StringToMD5String(content) + "\r\n";
        }
        return list;
    }
};

TEST_F(Update, TheFirstStartFetchesThePacksByteForByteAndTheSecondNothing) {
    // A cut transfer is continued where it stopped.
    Updates().Change([](Behaviour& behaviour) { behaviour.cutNextPackAfter = 100'000; });
    Launch({.update = true});
    RunUpdateUntil([this] { return Shows(TextWith("Đang tải...")); });
    RunUpdateUntil([this] { return Shows(TextWith("(1/4)")); });
    Screenshot("update");
    RunUntilServerList();
    ExpectSamplePacks();

    const auto requests = PackRequests();
    EXPECT_THAT(requests, Contains("GET maps.pak bytes=100000-"));
    for (const std::string& name : kPacks) EXPECT_THAT(requests, Contains("GET " + name + " ")) << name;

    Restart({.update = true});
    RunUntilServerList();
    EXPECT_THAT(PackRequests(), IsEmpty());
    ExpectSamplePacks();

    // The game goes on from there.
    ChooseServer();
    LogIn();
}

TEST_F(Update, AnErrorReplyChangesNoFileAndIsTriedAgain) {
    Home().Write("data/maps.pak", "the maps of last year");
    Updates().Change([](Behaviour& behaviour) { behaviour.packError = 503; });
    Launch({.update = true});
    RunUpdateUntil([this] { return PackRequests().size() > 0; });
    const auto before = Files();
    RunUpdateUntil([this] { return PackRequests().size() > 0; });  // tried again, without asking
    EXPECT_FALSE(Shows<PopupLayer>());
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Home().Read("data/maps.pak"), "the maps of last year");

    Updates().Change([](Behaviour& behaviour) { behaviour.packError.reset(); });
    RunUntilServerList();
    ExpectSamplePacks();
}

TEST_F(Update, NothingComesFromAnUntrustedServerOrOverPlainHttp) {
    // A service whose certificate the assets' authority did not issue.
    const auto stranger = devkit::CreateAuthority();
    ASSERT_TRUE(stranger);
    const std::string trusted = Home().Read("assets/cacert.pem").value();
    const std::string strangerFolder = Home().Path("stranger");
    ASSERT_TRUE(devkit::SaveAuthority(*stranger, strangerFolder));
    fs::remove(Home().Path("assets/cacert.pem"));
    Home().Write("assets/cacert.pem", Home().Read("stranger/cacert.pem").value());
    fs::remove_all(strangerFolder);

    Launch({.update = true});
    const auto before = Files();
    RunUntilPopup();
    EXPECT_TRUE(Shows(kRetryText));
    EXPECT_THAT(PackRequests(), IsEmpty());
    EXPECT_EQ(Files(), before);

    // A pack that moved to a plain address is not followed there.
    Home().Write("assets/cacert.pem", trusted);
    Updates().Change(
        [this](Behaviour& behaviour) { behaviour.packRedirect = "http://" + Sandbox().Address() + "/packs/maps.pak"; });
    Tap("Có");
    RunUntilPopup();
    EXPECT_TRUE(Shows(kRetryText));
    EXPECT_THAT(PackRequests(), ElementsAre("GET maps.pak "));
    EXPECT_EQ(Files(), before);

    Updates().Change([](Behaviour& behaviour) { behaviour.packRedirect.reset(); });
    Tap("Có");
    RunUntilServerList();
    ExpectSamplePacks();
}

TEST_F(Update, AHostilePackListWritesNothingOutsideItsFolder) {
    Updates().Change([this](Behaviour& behaviour) {
        const std::string url = Updates().PackUrl("media.pak");
        behaviour.packList = PackListWith({url + ",../,evil.pak,214559,1,a", url + ",data/,../../evil.pak,214559,1,a",
                                           url + ",data/./../..,/evil.pak,214559,1,a"});
    });
    Launch({.update = true});
    RunUntilServerList();
    ExpectSamplePacks();
    for (const auto& [name, content] : Files()) EXPECT_EQ(name.find("evil"), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(Home().Path() + "/../evil.pak"));
    EXPECT_THAT(PackRequests(), SizeIs(kPacks.size()));
}

// Nor over the client's own files in the home: an entry that names one is left out, and the others install.
TEST_F(Update, APackListCannotReplaceTheClientsOwnFiles) {
    const std::map<std::string, std::string> own = {
        {"device.key", std::string(32, 'k')},
        {"UserData/UiCommon.ini", "[Setting]\r\nMusic=0\r\n"},
        {"script-files/notes.txt", "kept"},
        {"data/maps.pak.part", "a beginning"},
    };
    for (const auto& [name, content] : own) Home().Write(name, content);
    ASSERT_TRUE(engine::SetStoredSetting("maps.pak.part", "a version"));
    ASSERT_TRUE(engine::SetStoredSetting("remembered", "yes"));
    fs::create_directory_symlink(Home().Path("UserData"), Home().Path("link"));
    Updates().Change([this](Behaviour& behaviour) {
        // The files themselves, the drafts they are written through, the pack index, a folder of a download draft's
        // name, and a link to the settings folder.
        behaviour.packList = PackListWith(
            {EntryAs("media.pak", "", "stored-settings"), EntryAs("media.pak", "./", "device.key"),
             EntryAs("media.pak", "UserData/", "UiCommon.ini"), EntryAs("media.pak", "script-files/", "notes.txt"),
             EntryAs("media.pak", "data/", "maps.pak.part"), EntryAs("media.pak", "", "stored-settings.new/x.pak"),
             EntryAs("media.pak", "data/", "package.ini.new/x.pak"), EntryAs("media.pak", "data/", "package.ini"),
             EntryAs("media.pak", "data/", "maps.pak.part/x"), EntryAs("media.pak", "", "device.key.new/x.pak"),
             EntryAs("media.pak", "link/", "UiCommon.ini")});
    });
    Launch({.update = true});
    RunUntilServerList();
    ExpectSamplePacks();
    EXPECT_THAT(PackRequests(), SizeIs(kPacks.size()));
    EXPECT_EQ(engine::GetStoredSetting("remembered"), "yes");
    EXPECT_TRUE(engine::SetStoredSetting("remembered", "still"));
    EXPECT_THAT(LogLines(), testing::Not(Contains(testing::HasSubstr("Cannot write"))));
    for (const std::string name : {"stored-settings.new", "data/package.ini.new", "device.key.new"}) {
        EXPECT_FALSE(fs::exists(Home().Path(name))) << name;
    }
    for (const auto& [name, content] : own) {
        if (name.ends_with(".part")) continue;  // replaced by the whole maps.pak, as any draft is
        EXPECT_EQ(Home().Read(name), content) << name;
    }
    EXPECT_FALSE(fs::exists(Home().Path("data/maps.pak.part")));
    EXPECT_EQ(engine::GetStoredSetting("maps.pak.part"), "");
    for (const auto& [name, content] : Files()) EXPECT_FALSE(name.ends_with(".part.part")) << name;
}

TEST_F(Update, AForcedUpdateLeadsOnlyToTheStoreAndARecommendedOneMayBeSkipped) {
    Updates().Change([](Behaviour& behaviour) { behaviour.versionLine = "latest_version android 2-2"; });
    Launch({.update = true});
    RunUntilPopup();
    EXPECT_TRUE(Shows(TextWith("Đã có bản cập nhật mới.")));
    EXPECT_FALSE(Shows("Không"));
    Screenshot("update-forced");
    Tap("Đồng ý");
    EXPECT_THAT(OpenedUrls(), ElementsAre(GetDeployment().update.storeUrl));
    RunFrames(10);
    EXPECT_FALSE(Shows<KuiSelServer>());
    EXPECT_THAT(PackRequests(), IsEmpty());

    Quit();
    Updates().Change([](Behaviour& behaviour) { behaviour.versionLine = "latest_version android 1-2"; });
    Launch({.update = true});
    RunUntilPopup();
    EXPECT_TRUE(Shows(TextWith("Đã có bản cập nhật mới.")));
    Tap("Không");
    RunUntilServerList();
    ExpectSamplePacks();
}

// A reply that is not a pack list as a whole, or names no pack, gets the list's retry popup, and nothing is fetched
// or counted as current.
TEST_F(Update, AReplyThatIsNoPackListIsAFailedList) {
    std::string noise(4000, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) % 251 + 1);
    const struct {
        std::string_view what;
        std::function<std::string()> reply;
    } kCases[] = {
        {"a page without commas", [] { return "<html><body>Bảo trì</body></html>"; }},
        {"a portal's page", [] { return "<html>\r\n<meta name=\"viewport\" content=\"width=1, a, b\">\r\n</html>"; }},
        {"random bytes", [&] { return noise; }},
        {"lines of nothing", [] { return "\r\n \r\n\r\n"; }},
        {"three words", [] { return "x,y,z"; }},
        {"a line of three fields", [this] { return Updates().PackUrl("maps.pak") + ",data/,maps.pak"; }},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Updates().Change([&](Behaviour& behaviour) { behaviour.packList = test.reply(); });
        if (test.what == kCases[0].what) {
            Launch({.update = true});
        } else {
            Tap("Có");
        }
        RunUntilPopup();
        EXPECT_TRUE(Shows(kRetryText));
        EXPECT_THAT(PackRequests(), IsEmpty());
        for (const std::string& name : kPacks) EXPECT_EQ(engine::GetStoredSetting(name), "") << name;
    }

    Updates().Change([](Behaviour& behaviour) { behaviour.packList.reset(); });
    Tap("Có");
    RunUntilServerList();
    ExpectSamplePacks();
}

// Lines that the list's format passes over, or reads as far as they go, are no failure: the packs that they name
// are fetched as any other.
TEST_F(Update, ALineReadAsFarAsItGoesIsNoFailure) {
    const std::string maps = SamplePack("maps.pak");
    Updates().Change([&](Behaviour& behaviour) {
        behaviour.packList = PackListWith({
            "download_url," + Updates().PackUrl(""),
            "a note of the service's",
            Updates().PackUrl("maps.pak") + ",extra/,no-version.pak," + std::to_string(maps.size()) + ",1",
            Updates().PackUrl("maps.pak") + ",extra/,size-in-words.pak," + std::to_string(maps.size()) + " bytes,1," +
                VDM_StringToMD5String(maps),
        });
    });
    Launch({.update = true});
    RunUntilServerList();
    ExpectSamplePacks();
    EXPECT_TRUE(Home().Read("extra/size-in-words.pak") == maps);
    EXPECT_FALSE(fs::exists(Home().Path("extra/no-version.pak"))) << "of no version: never fetched";
}

// A list whose entries carry no version fetches those whose names have a version stored, as packs whose version
// changed; once they have come, their version is the list's, none, and a later start finds them current.
TEST_F(Update, AListWithoutVersionsFetchesThePacksThatHaveOneStored) {
    Launch({.update = true});
    RunUntilServerList();
    Quit();
    for (const std::string name : {"maps.pak", "media.pak"}) {
        fs::remove(Home().Path("data/" + name));
        Home().Write("data/" + name, "the pack of last year");
        ASSERT_TRUE(engine::SetStoredSetting(name, "last year"));
    }
    Updates().Change([this](Behaviour& behaviour) {
        behaviour.packList = behaviour.versionLine + "\r\n" + Updates().PackUrl("maps.pak") + ",data/,maps.pak\r\n" +
                             Updates().PackUrl("media.pak") + ",data/,media.pak," +
                             std::to_string(SamplePack("media.pak").size()) + "\r\n";
    });
    PackRequests();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart({.update = true});
        RunUpdateUntil([this] { return Shows<KuiSelServer>() || Shows<PopupLayer>(); });
        ASSERT_FALSE(Shows(kRetryText));
        ExpectSamplePacks();
        for (const std::string name : {"maps.pak", "media.pak"}) EXPECT_EQ(engine::GetStoredSetting(name), "") << name;
        if (start == 0) {
            EXPECT_THAT(PackRequests(), ElementsAre("HEAD maps.pak ", "GET maps.pak ", "GET media.pak "));
        } else {
            EXPECT_THAT(PackRequests(), IsEmpty());
        }
    }
}

// A pack of another length than listed is not installed. It is a failed transfer as a cut one is: tried again by itself
// every 5 s, from its beginning, without a popup, until it comes as listed.
TEST_F(Update, APackOfAnotherLengthThanListedIsTriedAgainUntilItComesWhole) {
    const std::string maps = SamplePack("maps.pak");
    const struct {
        std::string_view what;
        Behaviour behaviour;
    } kCases[] = {
        {"a short pack", {.packContents = {{"maps.pak", maps.substr(0, maps.size() / 2)}}}},
        {"a longer pack, of no announced length",
         {.packContents = {{"maps.pak", maps + "more"}}, .announceLength = false}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Updates().Change([&](Behaviour& behaviour) { behaviour = test.behaviour; });
        PackRequests();
        if (test.what == kCases[0].what) {
            Launch({.update = true});
        } else {
            Restart({.update = true});
        }
        std::vector<int64_t> tries;  // game time, ms
        RunUpdateUntil([&] {
            for (const std::string& request : PackRequests()) {
                if (request == "GET maps.pak ") tries.push_back(engine::clock::Milliseconds());
            }
            return tries.size() == 3 || Shows<PopupLayer>();
        });
        ASSERT_FALSE(Shows<PopupLayer>()) << "after " << tries.size() << " tries";
        for (size_t i = 1; i < tries.size(); ++i) EXPECT_GE(tries[i] - tries[i - 1], 4900) << i;
        if (test.what == kCases[0].what) Screenshot("update-pack-retried");
        EXPECT_FALSE(fs::exists(Home().Path("data/maps.pak")));
        EXPECT_EQ(engine::GetStoredSetting("maps.pak"), "");

        Updates().Change([](Behaviour& behaviour) { behaviour = {}; });
        RunUntilServerList();
        ExpectSamplePacks();
        Quit();
        for (const std::string& name : kPacks) {
            fs::remove(Home().Path("data/" + name));
            ASSERT_TRUE(engine::SetStoredSetting(name, ""));
        }
    }
}

// An entry whose folder is not there yet has it made, as the folder of any pack.
TEST_F(Update, AnEntryInAFolderThatIsNotThereYetHasItMade) {
    Updates().Change([this](Behaviour& behaviour) {
        behaviour.packList = PackListWith({EntryAs("media.pak", "extra/more/", "copy.pak")});
    });
    Launch({.update = true});
    RunUntilServerList();
    ExpectSamplePacks();
    EXPECT_TRUE(Home().Read("extra/more/copy.pak") == SamplePack("media.pak"));
}

// A pack from a host that is not trusted, or that cannot be stored, ends in the popup from which the player tries
// again, since a try of its own would meet the same; only a full disk is told as such.
TEST_F(Update, APackThatCannotBeHadAsListedEndsInTheRetryPopup) {
    const auto stranger = devkit::CreateAuthority("A stranger");
    ASSERT_TRUE(stranger && devkit::SaveAuthority(*stranger, Home().Path("stranger")));
    std::string error;
    const auto strangers = sandbox::UpdateService::Start(
        {support::SecondLoopbackAddress(), support::SamplePath("packs/"), Home().Path("stranger")}, error);
    ASSERT_TRUE(strangers) << error;

    const struct {
        std::string_view what;
        std::function<void(Behaviour&)> misbehave;
        std::string_view settingsFolder;  // stands where the stored settings belong
    } kCases[] = {
        {"a pack host that is not trusted",
         [&](Behaviour& b) { b.packList = PackListWith({EntryFor("media.pak", strangers->PackUrl("media.pak"))}); }},
        {"stored settings that cannot be written", [](Behaviour&) {}, "stored-settings"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Updates().Change([&](Behaviour& b) {
            b = {};
            test.misbehave(b);
        });
        if (!test.settingsFolder.empty()) {
            fs::remove(Home().Path(test.settingsFolder));
            fs::create_directories(Home().Path(test.settingsFolder));
        }
        Launch({.update = true});
        for (int round = 0; round < 2; ++round) {
            RunUntilPopup();
            EXPECT_TRUE(Shows(kRetryText));
            EXPECT_FALSE(Shows(kNoSpaceTitle));
            if (test.what == kCases[0].what && round == 0) Screenshot("update-pack-failed");
            Tap("Có");  // tries the same pack again
        }
        Quit();
        for (const std::string& name : kPacks) {
            EXPECT_FALSE(fs::exists(Home().Path("data/" + name))) << name;
            EXPECT_EQ(engine::GetStoredSetting(name), "") << name;
        }
        if (!test.settingsFolder.empty()) fs::remove_all(Home().Path(test.settingsFolder));
    }
}

// A pack whose index cannot be read has its version forgotten, and is fetched again before the game goes on. One that
// comes damaged again is not fetched a third time without the player: the update says the data is damaged and offers
// to try again, and no game is begun on packs that could not be read.
TEST_F(Update, APackWithADamagedIndexIsFetchedAgain) {
    Launch({.update = true});
    RunUntilServerList();
    Quit();

    // One byte of a record's id in the middle of the index: its table is lost, and the index is out of order.
    std::string damaged = SamplePack("settings.pak");
    const auto header = ByteReader(AsBytes(damaged)).Read<XPackHeader>().value();
    damaged[header.indexOffset + header.count / 2 * sizeof(XPackIndexRecord) + 3] ^= 0x80;
    const auto damage = [&] {
        fs::remove(Home().Path("data/settings.pak"));
        Home().Write("data/settings.pak", damaged);
    };
    // Found damaged, as the log tells each time; the message box shows the same text once.
    const auto foundDamaged = [this] { return std::ranges::count(LogLines(), "Damaged packs: settings.pak"); };
    const engine::MessageBox fetchedAgain{"A damaged pack is fetched again: settings.pak", "Init Error"};
    damage();
    PackRequests();
    Restart({.update = true});
    RunUntilServerList();
    EXPECT_THAT(TakeMessageBoxes(), ElementsAre(fetchedAgain));
    EXPECT_THAT(PackRequests(), ElementsAre("GET settings.pak "));
    ExpectSamplePacks();

    Quit();
    damage();
    Updates().Change([&](Behaviour& behaviour) { behaviour.packContents = {{"settings.pak", damaged}}; });
    Restart({.update = true});
    RunUntilPopup();
    EXPECT_TRUE(Shows(kRetryText));
    EXPECT_TRUE(Shows(kDamagedTitle));
    EXPECT_EQ(foundDamaged(), 1 + 2);  // the first start's, then as found and as fetched again
    // The popup says all there is to say: the box that told of the first refetch is no longer in front of it, and
    // nothing of the game's tables is.
    EXPECT_THAT(engine::PendingMessageBoxes(), IsEmpty());
    RunFrames(1);
    Screenshot("update-data-damaged");
    EXPECT_THAT(PackRequests(), ElementsAre("GET settings.pak "));
    EXPECT_EQ(engine::GetStoredSetting("settings.pak"), "") << "fetched again when the player asks";

    // Each try is the player's, until the service has the pack whole again.
    Tap("Có");
    RunUntilPopup();
    EXPECT_TRUE(Shows(kDamagedTitle));
    EXPECT_THAT(PackRequests(), ElementsAre("GET settings.pak "));
    EXPECT_THAT(TakeMessageBoxes(), IsEmpty());
    Updates().Change([](Behaviour& behaviour) { behaviour.packContents.clear(); });
    Tap("Có");
    RunUntilServerList();
    EXPECT_THAT(PackRequests(), ElementsAre("GET settings.pak "));
    ExpectSamplePacks();
}

// A disk that fills up during the transfer leaves the old pack and its version, and shows the game's own popup. Once
// there is room, the next start goes on from what was written.
TEST_F(Update, AFullDiskKeepsTheOldPackAndSaysSo) {
    Home().Write("data/maps.pak", "the maps of last year");
    ASSERT_TRUE(engine::SetStoredSetting("maps.pak", "last year"));
    Launch({.update = true});
    {
        const support::FileSizeLimit full(100'000);
        RunUntilPopup();
    }
    Screenshot("update-disk-full");
    EXPECT_TRUE(Shows("Không đủ dung lượng download."));
    EXPECT_TRUE(Shows("Bạn vui lòng xoá bớt dữ liệu trên điện thoại và thử lại."));
    EXPECT_EQ(Home().Read("data/maps.pak"), "the maps of last year");
    EXPECT_EQ(engine::GetStoredSetting("maps.pak"), "last year");

    Restart({.update = true});
    RunUntilServerList();
    ExpectSamplePacks();
    EXPECT_THAT(PackRequests(), Contains("GET maps.pak bytes=100000-"));
}

}  // namespace
