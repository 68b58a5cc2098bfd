// The HUD in play: fighting through taps and the skill pad, walking while aiming, and its layout on other screens.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/skill/skill_types.h"
#include "core/world/object.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/hrocker.h"
#include "game/hud/hud.h"
#include "game/hud/skill_pad.h"
#include "game/hud/skill_pad_menu.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "sample/ground_objects.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "scene/render_bridge.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/login/trans_scene.h"

namespace {

using engine::Vec2;

constexpr Vec2 kJoyStick{200, 125};
constexpr std::string_view kPageSwitch = "ui/game_play/control/chuyen-trang.png";
constexpr std::string_view kLoot = "Da Sói";
constexpr std::string_view kLeader = "Sói Đầu Đàn";
constexpr int kWolfLife = 300;  // three blows

// A sword in hand, without which the plain blow cannot be struck.
void Arm(sandbox::Character& hero) {
    const sample::ItemKind sword = sample::Gear(EQUIP_MELEE_WEAPON);
    sandbox::GiveItem(hero, sandbox::MakeItem(sword), false);
    sandbox::Equip(hero, *sandbox::FindItem(hero, sword));
}

class HudPlay : public support::Scenario {
protected:
    // At the edge of the wild, with the clearing's wolves in sight, or at another point of it.
    void EnterWild(support::PlayOptions options = {}, MapPoint at = sample::wild::kSpawn) {
        if (!options.prepare) options.prepare = Arm;
        EnterGame(options);
        SendToMap(sample::kWildMap.id, at);
    }

    // A wolf of its own name, far to the right of the player but on the screen. The hunt despawns it soon after it
    // falls, so it is known by its id.
    uint32_t SpawnLeader(int life) { return SpawnWolf(kLeader, 480, life); }

    // The figure stands below its name.
    void TapCharacter(std::string_view name) {
        TapAt(CenterOf(TextWith(name).In(g_pGameWorld->Map())) - Vec2(0, 60 * g_nMapScale));
    }

    // The one item on the ground that the client shows.
    static MapPoint LyingItem() {
        const auto found = std::ranges::find_if(
            Object, [](const KObj& object) { return object.m_nIndex != 0 && object.GetKind() == OBJ_ITEM; });
        EXPECT_NE(found, Object.end());
        return found != Object.end() ? found->GetMpsPos() : MapPoint{};
    }

    // Loot lies beside where its monster fell, on the side away from the player, and clear of the player's figure,
    // which is about two cells wide and stands up the screen from its feet, over anything behind it.
    static void ExpectInViewBeside(MapPoint loot, MapPoint fellAt) {
        const MapPoint player = LocalPlayer().Body().GetMpsPos();
        EXPECT_LE(sandbox::DistanceBetween(loot, fellAt), 4 * kCellSize);
        EXPECT_GT(sandbox::DistanceBetween(loot, player), sandbox::DistanceBetween(fellAt, player));
        EXPECT_TRUE(std::abs(loot.x - player.x) >= 2 * kCellSize || loot.y > player.y + kCellSize)
            << "the loot at " << loot.x << ", " << loot.y << " lies under the player at " << player.x << ", "
            << player.y;
    }

    void FightAndLoot(const char* screenshot) {
        const uint32_t wolf = SpawnLeader(kWolfLife);
        Server().ForgetReceived();

        // One tap: the character runs up to the wolf and strikes until it falls.
        TapCharacter(kLeader);
        WaitUntil([&] { return LifeOf(wolf) < kWolfLife; });
        EXPECT_FALSE(Received<RunPacket>().empty());
        RunFrames(12);  // a refresh of the target panel
        if (screenshot) Screenshot(screenshot);
        WaitUntil([&] { return LifeOf(wolf) == 0; });
        const MapPoint fellAt = Server().FindActor(wolf)->at;
        WaitFor(support::Target(kLoot).In(g_pGameWorld->Map()));
        ExpectInViewBeside(LyingItem(), fellAt);
        if (screenshot) Screenshot("loot-beside-the-fallen");

        // The loot lies under its name.
        const Vec2 lootAt = CenterOf(support::Target(kLoot).In(g_pGameWorld->Map()));
        TapAt(lootAt - Vec2(0, 36 * g_nMapScale));
        WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kWolfPelt) == 1; });
        WaitUntilGone(support::Target(kLoot).In(g_pGameWorld->Map()));
    }
};

TEST_F(HudPlay, AFarMonsterIsRunUpToKilledAndItsLootPickedUp) {
    EnterWild();
    FightAndLoot("combat");
    // The kill was worth experience, which the panel shows.
    EXPECT_GT(Hero().experience, 0);
    RunFrames(12);
    EXPECT_FALSE(Shows("0.000%"));

    // Another pelt, beside the player: it lies on the ground as the bag shows the one picked up.
    const MapPoint here = LocalPlayer().Body().GetMpsPos();
    Send(ObjectAddMessage{.objectId = 901,
                          .dataIndex = sample::kObjPeltDrop,
                          .x = here.x + 160,
                          .y = here.y + 60,
                          .itemId = 901,
                          .itemWidth = 1,
                          .itemHeight = 1,
                          .genre = sample::kWolfPelt.genre,
                          .detail = sample::kWolfPelt.detail,
                          .flags = kObjectDropBit});
    RunFrames(40);
    Screenshot("loot-on-the-ground");
    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    Screenshot("loot-in-the-bag");
}

TEST_F(HudPlay, TheSameAtTheClosestZoom) {
    EnterWild();
    g_pGameWorld->Map().setMapScale(2);
    FightAndLoot(nullptr);
}

TEST_F(HudPlay, OneFingerWalksWhileAnotherAimsASkill) {
    EnterWild({.playerClass = 1, .prepare = [](sandbox::Character& hero) {
                   hero.skills.push_back({.skillId = sample::kSkillFireball, .level = 1});
                   hero.taskValues[2100] = sample::kSkillFireball * 10 + static_cast<int>(SkillUseMode::AtPoint);
               }});
    Tap(Pic(kPageSwitch));
    SkillPad& pad = g_pGameWorld->GetHud().Skills();
    ASSERT_EQ(pad.GetSkillIDBySubIndex(0), sample::kSkillFireball);
    const Vec2 slot = pad.ItemOf(0)->WorldBounds().Center();
    const MapPoint start = Hero().body.at;
    Server().ForgetReceived();

    Press(kJoyStick, 0);
    MoveTo(kJoyStick + Vec2(0, 60), 0);
    Advance(300);
    Press(slot, 1);
    MoveTo(slot + Vec2(-60, 60), 1);
    MoveTo(slot + Vec2(-100, 90), 1);
    EXPECT_TRUE(Shows(Pic("useskill_d.png")));
    Screenshot("aiming");
    Release(1);
    Advance(600);
    Release(0);
    Advance(300);

    // The character went up the screen and the skill went up and to the left of it, at a point.
    EXPECT_LT(Hero().body.at.y, start.y);
    ASSERT_FALSE(Received<SkillPacket>().empty());
    const SkillPacket cast = Received<SkillPacket>().front();
    // Copied out first: the packed fields may not be bound to references.
    const int skillId = cast.skillId, x = cast.x, y = cast.y, targetX = cast.targetX, targetY = cast.targetY;
    EXPECT_EQ(skillId, sample::kSkillFireball);
    EXPECT_NE(targetX, kTargetIsCharacter);
    EXPECT_LT(targetX, x);
    EXPECT_LT(targetY, y);
    EXPECT_FALSE(Shows(Pic("useskill_d.png")));
}

TEST_F(HudPlay, BittenToDeathThePlayerGoesBackToTownWhole) {
    EnterWild({.prepare = [](sandbox::Character& hero) {
        Arm(hero);
        hero.body.life = 10;
    }});
    SpawnLeader(100 * kWolfLife);  // it bites before it falls
    TapCharacter(kLeader);
    WaitFor("Về thành dưỡng sức");
    EXPECT_TRUE(LocalPlayer().Body().IsDead());
    Tap("Về thành dưỡng sức");
    ASSERT_EQ(Received<RevivePacket>().size(), 1u);
    WaitFor(OfType<KuiTransScene>());
    WaitUntilGone(OfType<KuiTransScene>());
    RunFrames(12);  // a refresh of the panels

    EXPECT_EQ(Hero().body.mapId, sample::kTownMap.id);
    EXPECT_TRUE(Shows("Bến Liễu"));
    EXPECT_TRUE(Shows(std::to_string(Hero().body.lifeMax) + "/" + std::to_string(Hero().body.lifeMax)));
    EXPECT_FALSE(Shows(kLeader));
    EXPECT_FALSE(LocalPlayer().Body().IsDead());
}

// Gear that raises the maxima through the wearer's points (the instrument's energy, the suite's vitality) raises the
// server's too, so that resting fills the bars the HUD shows.
TEST_F(HudPlay, RestingFillsTheBarsThatWornGearRaised) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        for (const sample::ItemKind kind :
             {sample::Gear(EQUIP_INSTRUMENT), sample::Gear(EQUIP_BELT, sample::kGearSuite)}) {
            sandbox::GiveItem(hero, sandbox::MakeItem(kind), false);
            sandbox::Equip(hero, *sandbox::FindItem(hero, kind));
        }
        hero.body.life = 1;
        hero.mana = 1;
    }});
    const KNpc& body = LocalPlayer().Body();
    WaitUntil([&] { return Hero().body.life == Hero().body.lifeMax && Hero().mana == Hero().manaMax; }, 150'000);
    RunFrames(12);  // a refresh of the panels
    EXPECT_EQ(Hero().body.lifeMax, body.m_Cur.lifeMax);
    EXPECT_EQ(Hero().manaMax, body.m_Cur.manaMax);
    const auto full = [](int max) { return std::to_string(max) + "/" + std::to_string(max); };
    EXPECT_TRUE(Shows(full(body.m_Cur.lifeMax)));
    EXPECT_TRUE(Shows(full(body.m_Cur.manaMax)));
    Screenshot("hud_gear_bars_full");
}

// A monster of the clearings outlives the first blows, comes at the player and bites, each bite a number over the
// player and a drop of the life bar; the clearing's second monster finishes the player, who goes back to town whole.
TEST_F(HudPlay, ClearingMonstersFightBackUntilThePlayerFallsAndRevives) {
    const MapPoint clearing = sample::wild::kBoarClearing;
    const int bite = sandbox::Combat::BiteOf(sample::kNpcBoar, sandbox::Combat::ClearingLevelOf(sample::kNpcBoar));
    EnterWild({.prepare =
                   [bite](sandbox::Character& hero) {
                       Arm(hero);
                       hero.body.life = 2 * bite + 1;  // two bites and a little
                   }},
              {clearing.x - 300, clearing.y});
    const int lifeMax = Hero().body.lifeMax;
    const support::Target boar = TextWith(sample::kNpcs[sample::kNpcBoar].name).In(g_pGameWorld->Map());
    TapCharacter(sample::kNpcs[sample::kNpcBoar].name);
    // Life comes back a little on the way to it, out of the fight.
    WaitUntil([&] { return LocalPlayer().Body().m_nLife > 0 && LocalPlayer().Body().m_nLife < bite; });
    EXPECT_TRUE(Shows(Spr("\\Spr\\blood\\damage.spr", 10)));
    Screenshot("bitten");

    // The first one falls and is gone; the other one is struck next.
    WaitUntil([&] { return Count(boar) == 1; });
    TapCharacter(sample::kNpcs[sample::kNpcBoar].name);
    WaitFor("Về thành dưỡng sức");
    EXPECT_TRUE(LocalPlayer().Body().IsDead());
    Screenshot("fallen");
    Tap("Về thành dưỡng sức");
    WaitUntil([this] { return !LocalPlayer().Body().IsDead() && Hero().body.mapId == sample::kTownMap.id; });
    WaitUntilGone(OfType<KuiTransScene>());
    RunFrames(12);  // a refresh of the panels
    EXPECT_EQ(LocalPlayer().Body().m_nLife, lifeMax);
    EXPECT_TRUE(Shows(std::to_string(lifeMax) + "/" + std::to_string(lifeMax)));
}

// A monster of the clearings that runs after a player who then leaves the wild lets the player go and walks home.
TEST_F(HudPlay, AMonsterThatLetsItsFoeGoGoesBackToItsClearing) {
    const MapPoint clearing = sample::wild::kBoarClearing;
    EnterWild({}, {clearing.x - 600, clearing.y});
    uint32_t boar = 0;
    for (const sandbox::Actor* monster : Server().Get<sandbox::Combat>().Monsters()) {
        if (monster->at.x == clearing.x && monster->at.y == clearing.y) boar = monster->id;
    }
    ASSERT_NE(boar, 0u);
    const auto fromHome = [&] { return sandbox::DistanceBetween(Server().FindActor(boar)->at, clearing); };

    // A blow from afar, which the server takes whatever the reach.
    SendClientCmdSkill(Hero().body.at.x, Hero().body.at.y, kWeaponSkillOfClass[0], kTargetIsCharacter,
                       static_cast<int>(boar));
    WaitUntil([&] { return fromHome() > 300; });
    Server().EnterMap(Session(), sample::kTownMap.id, sample::town::kSpawn);
    WaitUntil([&] { return fromHome() < 10 && !Server().FindActor(boar)->IsMoving(); });
}

TEST_F(HudPlay, AWideScreenKeepsTheButtonsAtTheirEdges) {
    EnterWild({.launch = {.width = 1600, .height = 720}});
    const engine::Size screen = engine::VisibleSize();
    ASSERT_EQ(screen.width, 1600);
    // "Cài đặt" lies 177 units from the right edge, the bag 230 right of the middle, the joystick at the left.
    EXPECT_EQ(Find(Pic("ui/game_play/control/cai-dat.png")).WorldBounds().x, screen.width - 177);
    EXPECT_EQ(Find(Pic("ui/game_play/control/tui-do.png")).WorldBounds().x, screen.width / 2 + 230);
    Screenshot("hud-wide");
    FightAndLoot(nullptr);
}

}  // namespace
