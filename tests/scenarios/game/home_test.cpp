// What a whole session leaves in the client's home: the packs of its list, and the places of its own table, nothing
// else.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/ini_file.h"
#include "base/pak_list.h"
#include "core/options.h"
#include "engine/home.h"
#include "engine/widgets/button.h"
#include "game/game_world.h"
#include "support/build_paths.h"
#include "support/home.h"
#include "support/scenario.h"
#include "ui/login/server_list_scene.h"
#include "ui/misc/options.h"

namespace {

namespace fs = std::filesystem;

class ClientHome : public support::Scenario {
protected:
    // The packs that the pack index names, as paths from the home.
    std::set<std::string> IndexedPacks() {
        KIniFile index;
        const auto text = Home().Read(KPakList::kListFile);
        if (!text || !index.Parse(*text)) return {};
        std::set<std::string> packs;
        for (int key = 0; key < KPakList::kMaxPacks; ++key) {
            const std::string name = index.GetString("Package", std::to_string(key));
            if (!name.empty()) packs.insert(std::string(engine::home::kPacksFolder.path) + "/" + name);
        }
        return packs;
    }
};

// The update, a login, a walk, a change of settings, a script of the packs that writes its files, and the way out; then
// every file and folder of the home is a pack of the list or lies in a place of the table, and each place was written.
TEST_F(ClientHome, AfterAWholeSessionHoldsOnlyThePacksAndThePlacesOfItsTable) {
    OverrideGameFile("\\Ui\\script.txt", "\\Ui\\NewTaskWindow.lua\n\\Ui\\NewTaskTrack.lua\n\\Ui\\Notes.lua\n");
    OverrideGameFile("\\Ui\\Notes.lua", R"(
        writeto("notes.txt") write("first\n") writeto()
        appendto("notes.txt") write("second\n") writeto()
        writeto("draft.txt") write("a draft") writeto()
        rename("draft.txt", "kept.txt")
        writeto("gone.txt") writeto()
        remove("gone.txt"))");

    // The sounds taken out of the packs go into the home itself, not into the folder that scenarios share.
    fs::remove(Home().Path("sound"));
    Launch({.update = true});
    RunUpdateUntil([this] { return Shows<KuiSelServer>(); });
    EnterWorld();
    TapAt({900, 300});  // the elder, who talks
    WaitFor("Kết thúc đối thoại");
    Tap("Kết thúc đối thoại");

    Tap(Pic("ui/game_play/control/cai-dat.png"));
    WaitFor(OfType<KuiOptions>());
    Tap("Tùy chọn");
    Tap({"the box of the attack range", [](const engine::Node& node) {
             return dynamic_cast<const engine::CheckBox*>(&node) && node.Tag() == OPTION_SHOW_ATTACK_RANGE &&
                    node.FindAncestor<KuiOptions>();
         }});
    EXPECT_EQ(GetCoreOption(OPTION_SHOW_ATTACK_RANGE), 1);
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiOptions>()));
    WaitUntilGone(OfType<KuiOptions>());
    Tap(Pic("ui/game_play/control/cai-dat.png"));
    WaitFor(OfType<KuiOptions>());
    Tap("Thoát");
    WaitFor(OfType<KuiSelServer>());
    EXPECT_FALSE(g_pGameWorld);
    Quit();

    // The update service lists the sample's packs, into the packs' folder.
    std::set<std::string> packs = IndexedPacks();
    for (const auto& pack : fs::directory_iterator(support::SamplePath("packs/"))) {
        if (pack.path().extension() == ".pak") packs.insert("data/" + pack.path().filename().string());
    }
    EXPECT_THAT(packs, testing::Contains("data/maps.pak"));

    std::set<std::string> placesSeen;
    for (auto entry = fs::recursive_directory_iterator(Home().Path()); entry != fs::recursive_directory_iterator();
         ++entry) {
        const std::string name = entry->path().lexically_relative(Home().Path()).generic_string();
        // The test's assets, which the app has elsewhere.
        if (name == "assets") {
            entry.disable_recursion_pending();
            continue;
        }
        EXPECT_FALSE(entry->is_symlink()) << name;
        if (packs.contains(name)) continue;
        const auto place = engine::home::PlaceAt(name);
        EXPECT_TRUE(place) << name << " is neither a pack of the list nor a place of the table";
        if (place) placesSeen.insert(std::string(place->path));
    }
    for (const engine::home::Place& place : engine::home::kPlaces) {
        if (place.kind == engine::home::Kind::Ending) continue;  // a draft lasts only while its pack is fetched
        EXPECT_TRUE(placesSeen.contains(std::string(place.path))) << place.path << " was not written";
    }
    EXPECT_EQ(Home().Read("script-files/notes.txt"), "first\nsecond\n");
    EXPECT_EQ(Home().Read("script-files/kept.txt"), "a draft");
}

}  // namespace
