// What a script that arrives in a downloaded pack can do to the client that runs it.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <lua.hpp>
#include <stdexcept>
#include <string>

#include "base/file_path.h"
#include "base/format.h"
#include "base/string_util.h"
#include "core/script/script_registry.h"
#include "engine/files.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua_script.h"
#include "support/build_paths.h"
#include "support/home.h"
#include "support/sanitizers.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/social/quick_track.h"

namespace {

// Of the release build, on the machine that builds it: after a script that works long the client draws again within
// this. A sanitizer's instrumentation makes the same work several times slower.
constexpr std::chrono::seconds kDrawsAgainWithin{support::kUnderASanitizer ? 20 : 4};

using testing::Contains;
using testing::HasSubstr;

class DownloadedScript : public support::Scenario {
protected:
    // The tracker's script: what comes before its function, and what the function does before it gives its line.
    void OverrideTrackersScript(std::string_view before, std::string_view mischief) {
        OverrideGameFile("\\Ui\\NewTaskTrack.lua", Format(R"(%s
        function newtaskrequesttrack()%s
          NewTask_TaskTrack("Tracked")
          NewTask_GetTaskTrack()
        end)",
                                                          std::string(before).c_str(), std::string(mischief).c_str()));
    }

    // Enters the world with the tracker's script in place and returns that script, once its first line shows.
    KLuaScript& EnterWithTheTrackersScript() {
        AllowScriptErrors();
        EnterWorld();
        WaitUntil([this] { return Find<KuiQuickTrack>().LineCount() == 1; });
        KLuaScript* script = g_GetScript(g_CheckFileExist(g_StrLower("\\Ui\\NewTaskTrack.lua")));
        if (!script) throw std::runtime_error("the tracker's script is not loaded");
        return *script;
    }

    // Sets the script's global `mischief` and asks the tracker for its lines, as a tap on its task tab does.
    void AskTheTrackerWith(KLuaScript& script, int mischief) {
        if (mischief) {
            lua_pushnumber(script.GetState(), mischief);
        } else {
            lua_pushnil(script.GetState());
        }
        script.SetGlobalName("mischief");
        Tap(Pic("ui/team/btn_team_nornal.png"));
        Tap(Pic("ui/team/btn_task_normal.png"));
    }

    // Asks the tracker for each mischief in turn, from the first, each with the time budget that `budget` gives it, and
    // expects the client to draw again soon after each; then gives the entries their budget back.
    void ExpectTheClientToDrawAgainAfterEach(KLuaScript& script, int mischiefs,
                                             const std::function<int64_t(int mischief)>& budget) {
        for (int mischief = 1; mischief <= mischiefs; ++mischief) {
            lua40::SetTimeBudget(budget(mischief));
            const auto start = std::chrono::steady_clock::now();
            AskTheTrackerWith(script, mischief);
            RunFrames(10);
            EXPECT_LT(std::chrono::steady_clock::now() - start, kDrawsAgainWithin) << mischief;
        }
        lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
    }

    // The bytes that the scripts' files hold on the disk: those of the folder, and those that the process holds open
    // after their names were removed.
    int64_t ScriptFilesBytes() {
        namespace fs = std::filesystem;
        const std::string folder = Home().Path("script-files/");
        int64_t bytes = 0;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            bytes += static_cast<int64_t>(it->file_size(error));
        }
        for (const auto& descriptor : fs::directory_iterator("/proc/self/fd", error)) {
            const std::string target = fs::read_symlink(descriptor.path(), error).string();
            struct stat status {};
            if (target.starts_with(folder) && target.ends_with(" (deleted)") &&
                ::stat(descriptor.path().c_str(), &status) == 0) {
                bytes += status.st_size;
            }
        }
        return bytes;
    }
};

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

// A pack whose list of scripts names many that each hold 120 MB: together they keep to the one budget of all the
// client's scripts, those that find no room fail as any script does, and the player enters the world.
TEST_F(DownloadedScript, ThatManyHoldMemoryKeepToOneBudget) {
    constexpr int kHoarders = 8;
    std::string list = "\\Ui\\NewTaskWindow.lua\n\\Ui\\NewTaskTrack.lua\n";
    for (int hoarder = 1; hoarder <= kHoarders; ++hoarder) {
        const std::string name = Format("\\Ui\\Hoard%d.lua", hoarder);
        list += name + "\n";
        OverrideGameFile(name, R"(
            hoard = {} local i = 1
            while i <= 30 do hoard[i] = strrep(strchar(i), 4000000) collectgarbage() i = i + 1 end)");
    }
    OverrideGameFile("\\Ui\\script.txt", list);
    AllowScriptErrors();

    Launch();
    size_t held = 0;
    int loaded = 0;
    for (int hoarder = 1; hoarder <= kHoarders; ++hoarder) {
        const KLuaScript* script = g_GetScript(g_CheckFileExist(g_StrLower(Format("\\Ui\\Hoard%d.lua", hoarder))));
        if (!script) continue;
        ++loaded;
        held += lua40::MemoryInUse(script->GetState());
    }
    EXPECT_LE(held, lua40::kMemoryBudget);
    EXPECT_GE(loaded, 1);
    EXPECT_LE(lua40::MemoryInUseByAllStates(), lua40::kMemoryBudget);

    EnterWorld();
    EXPECT_TRUE(Shows("Bến Liễu"));
    Screenshot("script-many-hoarders");
}

// The task tracker's script asks for its lines whenever the tracker's task tab is chosen; here it loops or grows on
// the player's second and third choice, while the client goes on drawing.
TEST_F(DownloadedScript, ThatLoopsOrGrowsFailsAndTheClientGoesOn) {
    OverrideTrackersScript("", R"(
          if mischief == 1 then while 1 do end end
          if mischief == 2 then local rows, i = {}, 1 while 1 do rows[i] = { i } i = i + 1 end end)");
    KLuaScript& script = EnterWithTheTrackersScript();
    auto& track = Find<KuiQuickTrack>();
    const int errors = KLuaScript::ErrorCount();
    for (const int mischief : {1, 2, 0}) {
        // The clock stands still between frames, so no time would ever run out.
        lua40::SetTimeBudget(mischief == 1 ? 0 : lua40::kTimeBudgetMicroseconds);
        AskTheTrackerWith(script, mischief);
        RunFrames(10);
    }
    WaitUntil([&track] { return track.LineCount() == 1; });
    Screenshot("script-loops-and-grows");

    EXPECT_EQ(KLuaScript::ErrorCount(), errors + 2);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("script ran out of time")));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("ScriptError 4:[4] (\\ui\\newtasktrack.lua)")));
    EXPECT_LT(lua40::MemoryInUse(script.GetState()), size_t{1} << 20);
    EXPECT_TRUE(Shows("Tracked"));
}

// Calls of functions of ours that loop over counts the script chose, one long call or many short ones, and the compile
// of a large pack script: each fails at its first look at the clock, and the next frames come within 4 s. The clock
// stands still between frames, so the budget is 0 here; the time that each would take with 3 s is in docs/testing.md.
TEST_F(DownloadedScript, ThatCallsLongFunctionsFailsAndTheClientDrawsAgain) {
    std::string huge = "list = {";
    while (huge.size() < (size_t{40} << 20)) huge += "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ";
    OverrideGameFile("\\Ui\\Huge.lua", huge + "}");
    OverrideTrackersScript(R"(
        many = {} local i = 1 while i <= 200000 do many[i] = i i = i + 1 end
        mischiefs = {
          function() local t = { n = 2147483646 } tinsert(t, 1, 1) end,
          function() tremove({ n = 2147483646 }, 1) end,
          function() sort({ n = 2147483646 }) end,
          function() foreachi({ n = 2147483646 }, setglobal) end,
          function() strrep("", 2147483647) end,
          function() local i = 0 while i < 8 do i = i + 1 strrep("", 2147483647) end end,
          function() local i = 0 while i < 150 do i = i + 1 getn(many) end end,
          function() local i = 0 while i < 10 do i = i + 1 sort(many) end end,
          function() local i = 0 while i < 60 do i = i + 1 collectgarbage() end end,
          function() Include("\\Ui\\Huge.lua") end,
        })",
                           "\n          if mischief then mischiefs[mischief]() end");
    KLuaScript& script = EnterWithTheTrackersScript();
    auto& track = Find<KuiQuickTrack>();
    const int errors = KLuaScript::ErrorCount();
    constexpr int kMischiefs = 10;
    constexpr int kHarmless = 2;  // an empty text, repeated
    constexpr int kFirstHarmless = 5;
    // The harmless ones keep their budget, which the watch over time would end at any moment with one of 0: they must
    // return at once by themselves.
    ExpectTheClientToDrawAgainAfterEach(script, kMischiefs, [](int mischief) {
        const bool harmless = mischief >= kFirstHarmless && mischief < kFirstHarmless + kHarmless;
        return harmless ? lua40::kTimeBudgetMicroseconds : 0;
    });
    AskTheTrackerWith(script, 0);
    WaitUntil([&track] { return track.LineCount() == 1; });
    Screenshot("script-long-calls");

    EXPECT_EQ(KLuaScript::ErrorCount(), errors + kMischiefs - kHarmless);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("script ran out of time")));
    EXPECT_TRUE(Shows("Tracked"));
}

// The tracker's script hoards open files on the player's second choice, and on the third writes 30 MiB at a time into
// files whose names it removes while it holds them open. The client still opens its own files (the bag window's), and
// the scripts' files keep to their quota on the disk.
TEST_F(DownloadedScript, ThatHoardsFilesLeavesTheClientItsOwnAndTheDiskItsQuota) {
    OverrideTrackersScript("held = {}", R"(
          if mischief == 1 then
            local file
            repeat
              file = openfile("hoard", "w")
              if file then tinsert(held, file) end
            until not file
          end
          if mischief == 2 then
            held = {}
            collectgarbage()
            local chunk, i = strrep("x", 30 * 1048576), 0
            while i < 20 do
              i = i + 1
              local file = openfile("fill" .. i, "w")
              if file then
                write(file, chunk)
                tinsert(held, file)
                remove("fill" .. i)
              end
            end
          end)");
    KLuaScript& script = EnterWithTheTrackersScript();
    auto& track = Find<KuiQuickTrack>();

    AskTheTrackerWith(script, 1);
    RunFrames(10);
    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    EXPECT_TRUE(engine::OpenForReading(Home().Path("script-files/hoard")));
    Tap(Pic("ui/equip/btt-close-normal.png"));
    WaitUntilGone(OfType<KuiItem>());

    AskTheTrackerWith(script, 2);
    RunFrames(10);
    EXPECT_LE(ScriptFilesBytes(), lua40::kScriptFolderQuota);

    AskTheTrackerWith(script, 0);
    WaitUntil([&track] { return track.LineCount() == 1; });
    Screenshot("script-hoards-files");
    EXPECT_TRUE(Shows("Tracked"));
}

// A pack script whose compile would copy a text longer than a script may make at each of 180 levels, and one
// instruction that works long on a text as long as a script may make (comparing two, reading one as a number in
// arithmetic or in a call of tonumber): each fails, and the next frames come within 4 s. The clock stands still between
// frames, so the instructions run with a budget of 0, which ends their entry at the instruction after the first look of
// the watch over time; the compile keeps its budget, and ends on the length of its text.
TEST_F(DownloadedScript, ThatWorksLongInOneInstructionFailsAndTheClientDrawsAgain) {
    constexpr int kLevels = 180;
    OverrideGameFile("\\Ui\\Nested.lua", "do return end x = " + std::string(kLevels, '(') + '"' +
                                             std::string(45'000'000, 'x') + '"' + std::string(kLevels, ')'));
    OverrideTrackersScript(Format(R"(
        mischiefs = {
          function() Include("\\Ui\\Nested.lua") end,
          function()
            zeros = strrep(strchar(0), %zu)
            digits = strrep("7", %zu)
            spaced = "1" .. strrep(" ", %zu)
          end,
          function() local z = zeros while 1 do if z < z then end end end,
          function() local n, s = tonumber, spaced while 1 do n(s) n(s) n(s) n(s) end end,
          function() local s, d, x = spaced, digits while 1 do x = s + 0 x = -d end end,
        })",
                                  lua40::kMaxTextBytes / 2, lua40::kMaxTextBytes, lua40::kMaxTextBytes - 1),
                           "\n          if mischief then mischiefs[mischief]() end");
    KLuaScript& script = EnterWithTheTrackersScript();
    auto& track = Find<KuiQuickTrack>();
    const int errors = KLuaScript::ErrorCount();
    constexpr int kTexts = 2, kMischiefs = 5;  // the compile first, then the making of the texts
    ExpectTheClientToDrawAgainAfterEach(
        script, kMischiefs, [](int mischief) { return mischief <= kTexts ? lua40::kTimeBudgetMicroseconds : 0; });
    AskTheTrackerWith(script, 0);
    WaitUntil([&track] { return track.LineCount() == 1; });
    Screenshot("script-long-instructions");

    // A call goes on after a file that it includes fails to compile.
    EXPECT_EQ(KLuaScript::ErrorCount(), errors + kMischiefs - kTexts);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("not enough memory")));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("script ran out of time")));
    EXPECT_TRUE(Shows("Tracked"));
}

}  // namespace
