// What a script that arrives in a downloaded pack can do to the client that runs it.
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/files.h"
#include "support/build_paths.h"
#include "support/home.h"
#include "support/scenario.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class DownloadedScript : public support::Scenario {};

TEST_F(DownloadedScript, CannotEndTheClientNorTouchItsPacksAndSettings) {
    constexpr std::string_view kSettings = "[Common]\nMark=1\n";
    Home().Write("UserData/UiCommon.ini", kSettings);
    // Loaded with the task windows' scripts when the core starts.
    OverrideGameFile("\\Ui\\script.txt", "\\Ui\\NewTaskWindow.lua\n\\Ui\\NewTaskTrack.lua\n\\Ui\\Mischief.lua\n");
    OverrideGameFile("\\Ui\\Mischief.lua", Format(R"(
        remove("data/settings.pak")
        remove("%s")
        writeto("../UserData/UiCommon.ini") write("[Common]\nTampered=1\n") writeto()
        exit(3))",
                                                  Home().Path("data/settings.pak").c_str()));
    AllowScriptErrors();

    Launch();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("scripts may not end the client")));
    const auto pack = engine::ReadFile(support::SamplePath("packs/settings.pak"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(Home().Read("data/settings.pak"), engine::AsText(*pack));
    EXPECT_EQ(Home().Read("UserData/UiCommon.ini"), kSettings);

    EnterWorld();
    EXPECT_TRUE(Shows("Bến Liễu"));
}

}  // namespace
