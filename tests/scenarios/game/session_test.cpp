// What lasts across the game's frames and logins: the pace of the logic, quitting and the player's shortcuts.
#include <gmock/gmock.h>

#include <tuple>

#include "base/ini_file.h"
#include "core/core.h"
#include "core/core_shell.h"
#include "core/world/sub_world.h"
#include "engine/director.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/quick_item_bar.h"
#include "game/hud/skill_pad.h"
#include "game/shortcuts.h"
#include "net/protocol/world_messages.h"
#include "sample/item_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/base/ui_base.h"
#include "ui/login/server_list_scene.h"
#include "ui/misc/options.h"

namespace {

// Runs the client against the sandbox server and checks what must survive frames, logouts and
// restarts. A test enters the world, changes something on one side, lets frames pass, then
// compares the client's pad, bar or settings with the server's Hero(). Shortcuts live in the
// character's numbered task values: the skill in slot n at 2100 + n, the item in slot n at 2120 +
// 2n and the number after it. The tests write these values by hand as well as through the save
// functions, so a change of the encoding must be made in both.
constexpr int kFirstSkillValue = 2100;
constexpr int kFirstItemValue = 2120;  // two a quick-use slot

// Both accessors go through g_pGameWorld at each call, so after a new login they reach the new
// world's HUD; they need a world to exist.
class Play : public support::Scenario {
protected:
    SkillPad& Pad() const { return g_pGameWorld->GetHud().Skills(); }
    QuickItemBar& Bar() const { return g_pGameWorld->GetHud().QuickItems(); }
};

TEST_F(Play, TheLogicTakesEighteenStepsASecondWhateverTheFrameRate) {
    EnterWorld();
    for (const double framesPerSecond : {20.0, 60.0}) {
        SCOPED_TRACE(framesPerSecond);
        engine::Director::Instance().SetFrameInterval(1 / framesPerSecond);
        // Both counters run on from one rate to the next, so each pass measures from its own
        // start.
        const uint32_t start = g_SubWorldSet.m_nLoopCount;
        const uint32_t serverStart = Server().Tick();
        Advance(10'000);
        // 10 s at 18 steps is 180, whether 200 frames or 600 were drawn; one step either way
        // allows for where the interval begins and ends.
        EXPECT_NEAR(g_SubWorldSet.m_nLoopCount - start, 180, 1);
        EXPECT_NEAR(Server().Tick() - serverStart, 180, 1);
        EXPECT_TRUE(g_pGameWorld->isGameLoopPerfect());
    }
}

TEST_F(Play, TheServersNoticeToQuitLeadsToTheStartAndThePlayerEntersAgain) {
    EnterWorld();
    Send(NotifyClientMessage{.kind = ServerNotice::kQuitGame, .value = 0});
    WaitFor(OfType<KuiSelServer>());
    EXPECT_FALSE(g_pGameWorld);
    EXPECT_FALSE(m_bIsPlayerInGame);

    // Entered again in the same process, without a restart, so the world has to be built anew
    // after its teardown.
    EnterWorld();
    EXPECT_TRUE(g_pGameWorld);
    EXPECT_TRUE(Shows("Bến Liễu"));
}

// What comes after in the same process, a test or a benchmark, finds no shell of a core that is gone.
TEST_F(Play, QuittingTheAppLetsGoOfTheCore) {
    Launch();
    // Without this the last check would also pass if the shell had never existed.
    ASSERT_TRUE(g_pCoreShell);
    Quit();
    EXPECT_FALSE(g_pCoreShell);
}

TEST_F(Play, ShortcutsComeBackAfterANewLogin) {
    EnterWorld({.prepare = [](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillFlurry, .level = 1});
        hero.skills.push_back({.skillId = sample::kSkillQuake, .level = 1});
        // Skill id times ten plus the use mode as the last digit: skill 123 with Facing, which is
        // 2, gives 1232.
        hero.taskValues[kFirstSkillValue + 1] = sample::kSkillFlurry * 10 + static_cast<int>(SkillUseMode::Facing);
    }});
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(1), sample::kSkillFlurry);
    EXPECT_EQ(Pad().GetUseModeBySubIndex(1), SkillUseMode::Facing);

    // The player puts a second skill on the pad.
    ASSERT_NE(Pad().SetSubSkillInfo(PadRequest::Add, sample::kSkillQuake, SkillUseMode::AtPoint, 3),
              PadResult::Refused);
    SaveSkillShortcut(*g_pCoreShell, 3, SkillShortcut{sample::kSkillQuake, SkillUseMode::AtPoint});
    // The server's copy of the value is read only after frames have run.
    RunFrames(2);
    EXPECT_EQ(Hero().taskValues[kFirstSkillValue + 3], sample::kSkillQuake * 10 + 3);

    Restart();
    // No prepare step this time: the pad can be filled only from what was kept of the first login.
    EnterWorld();
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(1), sample::kSkillFlurry);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(3), sample::kSkillQuake);
    EXPECT_EQ(Pad().GetUseModeBySubIndex(3), SkillUseMode::AtPoint);
}

// Two characters played one after the other in a run: each enters with its own quick-use items, and the first one's do
// not pass to the second.
TEST_F(Play, EachCharacterEntersWithItsOwnQuickUseItems) {
    const auto withShortcut = [](int slot, sample::ItemKind kind, int count) {
        // Captures by value, because the slot, kind and count are gone by the time EnterWorld
        // calls this.
        return [=](sandbox::Character& hero) {
            ASSERT_TRUE(sandbox::GiveItem(hero, sandbox::MakeItem(kind, count), false));
            // Three decimal digits each for particular and level, with genre above them; detail
            // goes into the next value. Slot 1 uses 2122 and 2123.
            hero.taskValues[kFirstItemValue + 2 * slot] = kind.genre * 1'000'000 + kind.particular * 1'000 + kind.level;
            hero.taskValues[kFirstItemValue + 2 * slot + 1] = kind.detail;
        };
    };
    EnterWorld({.name = "Lữ Khách", .prepare = withShortcut(0, sample::kLifePotion, 5)});
    ASSERT_TRUE(Bar().StackOf(0));
    EXPECT_EQ(Bar().StackOf(0)->Text(), "5");
    const auto screenshotOfTheRow = [this](std::string_view name) {
        Tap(Pic("ui/game_play/control/chuyen-trang.png"));  // from the windows' buttons to the skill pad and the row
        Screenshot(name);
        // Turns back to the windows' buttons, leaving the controls as they were found.
        Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    };
    screenshotOfTheRow("quick-use-first-character");
    Tap(Pic("ui/game_play/control/cai-dat.png"));
    WaitFor(OfType<KuiOptions>());
    Tap("Thoát");
    WaitFor(OfType<KuiSelServer>());

    EnterWorld({.name = "Hoa Mai", .prepare = withShortcut(1, sample::kManaPotion, 3)});
    // The message is evaluated only when the check fails, so StackOf(0) is not null where it is
    // dereferenced.
    EXPECT_FALSE(Bar().StackOf(0)) << "the first character's potion, counted " << Bar().StackOf(0)->Text();
    ASSERT_TRUE(Bar().StackOf(1));
    EXPECT_EQ(Bar().StackOf(1)->Text(), "3");
    screenshotOfTheRow("quick-use-second-character");
}

TEST_F(Play, PrivateSettingsAreReadOnEntryAndWrittenOnLeaving) {
    Launch();
    const GameText name = utf2tcvn(DisplayView(support::PlayOptions{}.name));
    g_UiBase.SetUserAccount(kAccount, name);
    // The text itself contains something like a section mark, which must come back unchanged as
    // part of the value.
    g_UiBase.GetPrivateSettingFile()->WriteString("AutoReply", "Text", "Đi vắng[/AutoReply]"_tcvn);
    g_UiBase.ClosePrivateSettingFile(true);

    EnterWorld();
    // Empties the stored settings while the player is in the world, so the text can return only if
    // it was read on entry and is written on leaving.
    g_UiBase.GetPrivateSettingFile()->Clear();
    g_UiBase.ClosePrivateSettingFile(true);
    Send(NotifyClientMessage{.kind = ServerNotice::kQuitGame, .value = 0});
    WaitFor(OfType<KuiSelServer>());

    g_UiBase.SetUserAccount(kAccount, name);
    EXPECT_EQ(g_UiBase.GetPrivateSettingFile()->GetString("AutoReply", "Text"), "Đi vắng[/AutoReply]"_tcvn);
    g_UiBase.ClosePrivateSettingFile(false);
}

TEST_F(Play, ShortcutsAreStoredAsDecimalFields) {
    EnterWorld();
    SaveItemShortcut(*g_pCoreShell, 2, ItemShortcut{.genre = 1, .detail = 5, .particular = 2, .level = 3});
    SaveSkillShortcut(*g_pCoreShell, 4, SkillShortcut{123, SkillUseMode::Facing});
    // An empty shortcut is stored as 0, which loads back as no shortcut.
    SaveSkillShortcut(*g_pCoreShell, 5, std::nullopt);
    RunFrames(3);
    EXPECT_EQ(Hero().taskValues[2124], 1'002'003);  // 001 002 003
    EXPECT_EQ(Hero().taskValues[2125], 5);
    EXPECT_EQ(Hero().taskValues[kFirstSkillValue + 4], 1232);
    EXPECT_EQ(Hero().taskValues[kFirstSkillValue + 5], 0);

    const auto item = LoadItemShortcut(*g_pCoreShell, 2);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::tuple(item->genre, item->detail, item->particular, item->level), std::tuple(1, 5, 2, 3));
    const auto skill = LoadSkillShortcut(*g_pCoreShell, 4);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skillId, 123);
    EXPECT_EQ(skill->useMode, SkillUseMode::Facing);
    EXPECT_FALSE(LoadSkillShortcut(*g_pCoreShell, 5));
}

}  // namespace
