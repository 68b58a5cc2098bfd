// The update's two lists: the enciphered server list and the pack list, read and acted on as far as that can be done
// without a network: which packs to fetch, how much, whether to resume, and where each would be written. A path that
// leaves the writable directory, or that would take or stand in the way of a place that the client writes there, is a
// fault.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/deployment.h"
#include "base/string_util.h"
#include "engine/files.h"
#include "engine/home.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "fuzz_target.h"
#include "sample/deployment.h"
#include "sandbox/update_service.h"
#include "support/build_paths.h"
#include "support/home.h"
#include "ui/login/update/update_lists.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kItemsLooked = 256;
// A pack that is there already, in part, with its version stored.
constexpr std::string_view kPresentPack = "ui.pak";
constexpr std::string_view kPresentVersion = "0123456789ABCDEF0123456789ABCDEF";

struct Home {
    Home() {
        engine::SetLogSink([](std::string_view) {});  // every refused entry is logged
        SetDeployment(sample::DeploymentFor());
        home.Write(std::string("data/") + std::string(kPresentPack), "half a pack");
        engine::SetStoredSetting(kPresentPack, kPresentVersion);
        root = fs::path(engine::WritablePath()).lexically_normal();
    }

    support::TempHome home;
    fs::path root;
};

fs::path Relative(const fs::path& root, const std::string& path) {
    return fs::path(path).lexically_normal().lexically_relative(root);
}

bool Inside(const fs::path& relative) {
    return !relative.empty() && !relative.is_absolute() && *relative.begin() != "..";
}

// The table read another way, by whole paths: at a place, inside one that is not shared, on the way to one,
// at a file's draft or inside it, or with a step that ends as a draft does.
bool IsOwnFile(const fs::path& relative) {
    using engine::home::Kind;
    const std::string path = g_StrLower(relative.generic_string());
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner == outer || inner.starts_with(outer + "/");
    };
    for (const engine::home::Place& place : engine::home::kPlaces) {
        const std::string own = g_StrLower(std::string(place.path));
        if (place.kind == Kind::Ending) {
            for (const fs::path& step : relative) {
                if (g_StrLower(step.string()).ends_with(own)) return true;
            }
        } else if (within(own, path) || (place.kind != Kind::Shared && within(path, own)) ||
                   (place.kind == Kind::File && within(path, own + std::string(engine::home::kDraftSuffix)))) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Home home;
    const std::string_view text = fuzz::AsText(data, size);

    const auto servers = ReadServerList(text);
    const bool isDev = servers && servers->isDev;

    const PackList list = processPackageInfo(text, isDev).value_or(PackList{});
    for (size_t i = 0; i < list.items.size() && i < kItemsLooked; ++i) {
        const DownloadLinkItem& item = list.items[i];
        const std::string path = item.LocalPath();
        const fs::path relative = Relative(home.root, path);
        if (!Inside(relative) || IsOwnFile(relative)) {
            std::fprintf(stderr, "The pack \"%s\" would be written outside the home or over its own files: %s\n",
                         item.fileName.c_str(), path.c_str());
            std::abort();
        }
        shouldDownloadFile(item, isDev);
        CanResume(item);
    }
    calculateDownloadSize(list, false);
    calculateDownloadSize(list, true);
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    const sandbox::UpdateService::Options service{.address = std::string(sample::kDefaultAddress),
                                                  .packsFolder = support::SamplePath("packs/")};
    sandbox::UpdateService::Behaviour behaviour;
    seeds.Write("pack-list", sandbox::UpdateService::ListOfPacks(service, behaviour));
    seeds.Write("server-list", sandbox::UpdateService::EncipheredServerList(service, behaviour));
    behaviour.serverList = "[Info]\nisDev=1\n[List]\nCount=2\n";
    seeds.Write("server-list-dev", sandbox::UpdateService::EncipheredServerList(service, behaviour));
    seeds.Write("versions",
                "download_url,dir,name,size,flag,hash\r\nlatest_version ios 3-4 android 120-125\r\n"
                "https://h/ui.pak,data/,ui.pak,11,1,0123456789ABCDEF0123456789ABCDEF\r\n"
                "https://h/a.pak, data/ ,a.pak, 1e3 ,1, X \r\n");
    seeds.Write("own-files",
                "https://h/a.pak,,stored-settings,1,1,A\r\nhttps://h/a.pak,./,device.key,1,1,A\r\n"
                "https://h/a.pak,UserData/,UiCommon.ini,1,1,A\r\nhttps://h/a.pak,data/,maps.pak.part,1,1,A\r\n"
                "https://h/a.pak,script-files/,a.txt,1,1,A\r\nhttps://h/a.pak,,stored-settings.new/x.pak,1,1,A\r\n"
                "https://h/a.pak,data/,package.ini,1,1,A\r\nhttps://h/a.pak,data/,maps.pak.part/x,1,1,A\r\n"
                "https://h/b.pak,data/,b.pak,1,1,B\r\n");
}
