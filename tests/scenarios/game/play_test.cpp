// Playing on: a kill that levels the player up, and the music and sounds that go with the maps and the fighting.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "game/game_world.h"
#include "game/hud/role_state_panel.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/login/trans_scene.h"

namespace {

using engine::Vec2;
using testing::Contains;
using testing::EndsWith;
using testing::Not;

constexpr std::string_view kPrey = "Sói Non";

void Arm(sandbox::Character& hero) {
    const sample::ItemKind sword = sample::Gear(EQUIP_MELEE_WEAPON);
    sandbox::GiveItem(hero, sandbox::MakeItem(sword), false);
    sandbox::Equip(hero, *sandbox::FindItem(hero, sword));
}

std::string Music() { return engine::Audio::Instance().CurrentMusic(); }

class Progress : public support::Scenario {
protected:
    void GoToTheWild() { SendToMap(sample::kWildMap.id, sample::wild::kSpawn); }

    // A wolf that falls to one blow, to the right of the player; tapped, it is run up to and struck down.
    void KillAWolf() {
        sandbox::Actor wolf =
            sandbox::MakeNpc(sample::kNpcWolf, Hero().body.mapId, {Hero().body.at.x + 360, Hero().body.at.y});
        wolf.name = utf2tcvn(DisplayView(kPrey));
        wolf.life = wolf.lifeMax = 1;
        const uint32_t id = Server().Spawn(wolf).id;
        WaitFor(kPrey);
        TapAt(CenterOf(TextWith(kPrey).In(g_pGameWorld->Map())) - Vec2(0, 60 * g_nMapScale));
        WaitUntil([&] {
            const sandbox::Actor* actor = Server().FindActor(id);
            return !actor || actor->IsDead();
        });
    }

    std::vector<std::string> PanelTexts() { return Texts(&Find<RoleStatePanel>()); }
};

TEST_F(Progress, AKillWorthTheRestOfTheLevelLevelsThePlayerUp) {
    constexpr int64_t kFirstLevel = 100;
    constexpr int kSpare = 4;  // what the kill brings beyond the level
    EnterGame({.prepare = [](sandbox::Character& hero) {
        Arm(hero);
        hero.experience = kFirstLevel - sandbox::Combat::ExperienceOf(1) + kSpare;
    }});
    GoToTheWild();
    RunFrames(12);  // a refresh of the panel
    ASSERT_THAT(PanelTexts(), Contains("1"));
    ASSERT_THAT(PanelTexts(), Contains("92.000%"));

    KillAWolf();
    WaitUntil([] { return LocalPlayer().Body().m_nLevel == 2; });
    RunFrames(12);
    EXPECT_EQ(Hero().body.level, 2);
    // The next level needs twice as much, and the count starts again from what was left over.
    EXPECT_EQ(LocalPlayer().m_nNextLevelExp, 2 * kFirstLevel);
    EXPECT_EQ(LocalPlayer().m_nExp, kSpare);
    EXPECT_THAT(PanelTexts(), Contains("2"));
    EXPECT_THAT(PanelTexts(), Contains("2.000%"));
    EXPECT_THAT(PanelTexts(), Not(Contains("92.000%")));
    // The news reaches the chat, the rest of the experience with it.
    EXPECT_TRUE(Shows(TextWith("Đẳng cấp đạt 2 cấp")));
    EXPECT_TRUE(Shows(TextWith("Bạn nhận được 4 điểm kinh nghiệm")));
    Screenshot("level-up");
}

TEST_F(Progress, EachMapPlaysItsOwnMusicAndBlowsAreHeard) {
    EnterGame({.prepare = Arm});
    WaitUntilGone(OfType<KuiTransScene>());
    RunFrames(5);
    EXPECT_TRUE(engine::Audio::Instance().IsMusicPlaying());
    const std::string town = Music();
    EXPECT_THAT(town, testing::AnyOf(EndsWith("music/town_day.mp3"), EndsWith("music/town_night.mp3")));

    GoToTheWild();
    RunFrames(5);
    EXPECT_TRUE(engine::Audio::Instance().IsMusicPlaying());
    EXPECT_NE(Music(), town);
    EXPECT_THAT(Music(), testing::AnyOf(EndsWith("music/wild.mp3"), EndsWith("music/fight_1.mp3"),
                                        EndsWith("music/fight_2.mp3")));

    const size_t heardBefore = PlayedEffects().size();
    KillAWolf();
    RunFrames(30);
    // The blow is heard as it is struck.
    const std::vector<std::string> effects = PlayedEffects();
    ASSERT_GT(effects.size(), heardBefore);
    EXPECT_THAT(std::vector(effects.begin() + static_cast<std::ptrdiff_t>(heardBefore), effects.end()),
                Contains("sound/figure/swing.wav"));
}

TEST_F(Progress, EachBlowIsHeardOnceWhateverTheFrameRate) {
    EnterGame({.prepare = Arm});
    GoToTheWild();
    for (const double framesPerSecond : {20.0, 60.0}) {
        SCOPED_TRACE(framesPerSecond);
        engine::Director::Instance().SetFrameInterval(1 / framesPerSecond);
        Server().ForgetReceived();
        const size_t heardBefore = PlayedEffects().size();
        KillAWolf();
        RunFrames(30);
        const std::vector<std::string> effects = PlayedEffects();
        const auto swings = std::count(effects.begin() + static_cast<std::ptrdiff_t>(heardBefore), effects.end(),
                                       "sound/figure/swing.wav");
        EXPECT_GE(swings, 1);
        EXPECT_EQ(static_cast<size_t>(swings), Received<SkillPacket>().size());
    }
}

}  // namespace
