// What a new player meets first in the sample world: a character that can fight at once, a server that refuses what
// the rules refuse, links and lists that lead where they say, and shops whose goods are what they showed and can be
// seen once worn.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/game_text.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "core/core.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/skill/skill_types.h"
#include "engine/shapes.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/mini_map_panel.h"
#include "game/hud/skill_pad.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/quest_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/town.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/cash_shop.h"
#include "ui/item/npc_shop.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/area_map.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/npc_talk.h"
#include "ui/misc/skill_window.h"
#include "ui/social/link_element.h"

namespace {

using engine::Vec2;

constexpr int kWalkPatience = 60'000;
// Map units: a townsperson farther away is walked up to before the talk.
constexpr double kTalkingReach = 362;
constexpr std::string_view kPrey = "Sói Non";

std::string NpcName(sample::NpcId npc) { return std::string(sample::kNpcs[npc].name); }

std::vector<KRPosition2> Route() {
    std::vector<KRPosition2> route;
    AutoRobotMgr::Singleton().GetWalkingPos(route);
    return route;
}

class Newcomer : public support::Scenario {
protected:
    static support::Target Named(const std::string& name) {
        return {"the node named " + name, [name](const engine::Node& node) { return node.Name() == name; }};
    }

    // The label of a link that walks to a place.
    static support::Target PlaceLink(const std::string& name) {
        return {"the link " + name, [name](const engine::Node& node) {
                    const auto* link = dynamic_cast<const LinkElementNode*>(node.Parent());
                    return link && link->Tag() == static_cast<int>(LinkKind::Position) && node.ShownText() == name;
                }};
    }

    void GoToTheWild() { SendToMap(sample::kWildMap.id, sample::wild::kSpawn); }

    // A wolf in reach, to the right of the player.
    uint32_t SpawnPrey(int life) { return SpawnWolf(kPrey, 150, life); }

    // A cast as the client sends it, whatever the client's own checks would say.
    void Cast(int skillId, uint32_t target) {
        Server().ForgetReceived();
        SendClientCmdSkill(Hero().body.at.x, Hero().body.at.y, skillId, kTargetIsCharacter, static_cast<int>(target));
        WaitUntil([this] { return !Received<SkillPacket>().empty(); });
        RunFrames(3);
    }

    // Walks by a link or a list and waits until the player is there.
    void WaitForWalk() {
        WaitUntil([] { return !Route().empty(); });
        WaitUntil([] { return Route().empty(); }, kWalkPatience);
    }
    double DistanceTo(MapPoint place) { return sandbox::DistanceBetween(Hero().body.at, place); }

    void OpenAreaMap() {
        Tap({"the minimap", [](const engine::Node& node) {
                 return dynamic_cast<const engine::MenuItem*>(&node) && node.FindAncestor<MiniMapPanel>();
             }});
        WaitFor(OfType<KuiMaxMap>());
    }
    void WalkByTheAreaMapsList(sample::NpcId npc) {
        OpenAreaMap();
        Tap(support::Target(NpcName(npc)).In(Find<KuiMaxMap>()));
        WaitForWalk();
    }

    void Greet(sample::NpcId npc) {
        Server().Get<sandbox::Talk>().Greet(Session(), npc);
        RunFrames(2);
    }

    // Where a link that names a person leaves the player, that person is the one to talk to: the talk button names
    // them as the nearest, they stand within talking reach, and a tap on their figure talks to them.
    void TalkFromHere(sample::NpcId npc) {
        const std::string name = NpcName(npc);
        WaitUntil([] { return LocalPlayer().Body().GetDoing() == DO_STAND; });
        RunFrames(12);  // a refresh of the talk button
        EXPECT_TRUE(Shows(support::Target(name).In(Find(Pic("ui/game_play/control/doi-thoai.png")))));
        EXPECT_LE(DistanceTo(Server().Get<sandbox::Town>().Resident(npc).at), kTalkingReach);
        Server().ForgetReceived();
        TapAt(CenterOf(support::Target(name).In(g_pGameWorld->Map())) - Vec2(0, 60 * g_nMapScale));
        WaitFor(OfType<KuiNpcTalk>());
        const auto talks = Received<DialogNpcPacket>();
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(uint32_t{talks.front().npcId}, Server().Get<sandbox::Town>().Resident(npc).id);
    }

    // A monster of its clearing, struck by a tap on its figure, fights back until one of the two falls. Gives what
    // is left of the player's life, and of the monster's (0 once it has fallen).
    std::pair<int, int> FightAtItsClearing(sample::NpcId kind, MapPoint clearing) {
        SendToMap(sample::kWildMap.id, {clearing.x - 300, clearing.y});
        const support::Target figure = support::Target(NpcName(kind)).In(g_pGameWorld->Map());
        WaitFor(figure);
        // The name floats over the figure, as high as the kind stands.
        TapAt(CenterOf(figure) - Vec2(0, sample::kNpcs[kind].stature * 0.6f * g_nMapScale));
        uint32_t foe = 0;
        WaitUntil(
            [&] {
                for (const sandbox::Actor* monster : Server().Get<sandbox::Combat>().Monsters()) {
                    if (monster->settingIndex == kind && monster->life < monster->lifeMax) foe = monster->id;
                }
                return foe != 0;
            },
            kWalkPatience);
        WaitUntil([&] { return LifeOf(foe) == 0 || Hero().body.IsDead(); }, kWalkPatience);
        return {Hero().body.life, LifeOf(foe)};
    }
};

// ---- A character made on the create screen, of each class

class NewcomerOfClass : public Newcomer, public testing::WithParamInterface<int> {};

TEST_P(NewcomerOfClass, HoldsItsWeaponAndStrikesWithTheSkillOnThePad) {
    const int playerClass = GetParam();
    EnterWorld({.playerClass = playerClass});
    EXPECT_TRUE(
        sandbox::FindItem(Hero(), sample::Gear(EQUIP_MELEE_WEAPON, sample::GearOfClass(playerClass)), POS_EQUIP));
    SkillPad& pad = g_pGameWorld->GetHud().Skills();
    ASSERT_EQ(pad.GetSkillIDBySubIndex(0), kWeaponSkillOfClass[playerClass]);

    GoToTheWild();
    const uint32_t prey = SpawnPrey(1);
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    ASSERT_NE(pad.ItemOf(0), nullptr);
    Tap(*pad.ItemOf(0));
    WaitUntil([&] { return LifeOf(prey) == 0; });
    EXPECT_FALSE(Shows(TextWith("không thể sử dụng")));
    Screenshot("first-blow-" + std::to_string(playerClass));
}

// The wolf is a fair fight for a beginner of any class, and costs it some of its life.
TEST_P(NewcomerOfClass, BeatsTheWolfOfTheClearingWithLifeToSpare) {
    EnterWorld({.playerClass = GetParam()});
    const int lifeMax = Hero().body.lifeMax;
    const auto [heroLife, wolfLife] = FightAtItsClearing(sample::kNpcWolf, sample::wild::kWolfClearing);
    Screenshot("wolf-beaten-" + std::to_string(GetParam()));
    EXPECT_EQ(wolfLife, 0);
    EXPECT_GT(heroLife, lifeMax / 5);
    EXPECT_LT(heroLife, lifeMax * 2 / 3);
}

// A skill of each class that a beginner can use at once, and the page of the skill window that lists it.
struct FirstSkill {
    sample::SkillId id;
    std::string_view page;
};
constexpr FirstSkill kFirstSkillOfClass[] = {
    {sample::kSkillFlurry, "Vũ khí ngắn"}, {sample::kSkillFireball, "Hoả"}, {sample::kSkillSeeker, "Bùa pháp"}};

TEST_P(NewcomerOfClass, TheFirstLevelTeachesTheClassesSkillsAndOneGoesOnThePadFromTheSkillWindow) {
    const int playerClass = GetParam();
    const int skill = kFirstSkillOfClass[playerClass].id;
    EnterWorld({.playerClass = playerClass, .prepare = [](sandbox::Character& hero) {
                    hero.experience = hero.nextLevelExperience - sandbox::Combat::ExperienceOf(1);
                }});
    GoToTheWild();
    SkillPad& pad = g_pGameWorld->GetHud().Skills();
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    const uint32_t first = SpawnPrey(1);
    Tap(*pad.ItemOf(0));
    WaitUntil([&] { return LifeOf(first) == 0; });
    WaitUntil([] { return LocalPlayer().Body().m_nLevel == 2; });
    const std::string name(sample::FindSkill(skill)->name);
    WaitFor(TextWith(name));

    // The page button brings back the buttons that open the windows.
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    Tap(Pic("ui/game_play/control/vo-cong.png"));
    WaitFor(OfType<KuiSkill>());
    KuiSkill& window = Find<KuiSkill>();
    Tap(std::string(kFirstSkillOfClass[playerClass].page));
    Tap(Spr(Format("\\spr\\skill\\icon\\%d.spr", skill)).In(window.SkillList()));
    ASSERT_EQ(window.SelectedSkill(), skill);
    Tap(window.SlotButton(3));
    Screenshot("learnt-" + std::to_string(playerClass));
    Tap(Pic("ui/common/btn_close.png").In(window));
    WaitUntilGone(OfType<KuiSkill>());
    ASSERT_EQ(pad.GetSkillIDBySubIndex(3), skill);
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));

    constexpr int kLife = 500;
    const uint32_t second = SpawnPrey(kLife);
    Tap(*pad.ItemOf(3));
    WaitUntil([&] { return LifeOf(second) < kLife; });
    EXPECT_FALSE(Shows(TextWith("chưa học")));
}

INSTANTIATE_TEST_SUITE_P(EachClass, NewcomerOfClass, testing::Values(0, 1, 2));

// ---- The server keeps the rules

// The golem of the far clearing is no beginner's prey.
TEST_F(Newcomer, TheGolemBeatsABeginner) {
    EnterWorld();
    const auto [heroLife, golemLife] = FightAtItsClearing(sample::kNpcGolem, sample::wild::kBossClearing);
    EXPECT_EQ(heroLife, 0);
    EXPECT_GT(golemLife, 0);
    Screenshot("golem-won");
}

// The weapon and the armour count in a fight, and the monster's level in what its kill is worth.
class GearInFights : public Newcomer {
protected:
    // The blows of the weapon skill that kill a wolf's worth of life.
    int BlowsToKillAWolf() {
        const uint32_t prey = SpawnPrey(sandbox::Combat::LifeOf(sample::kNpcWolf, 1));
        int blows = 0;
        while (LifeOf(prey) > 0 && blows < 50) {
            Cast(kWeaponSkillOfClass[0], prey);
            ++blows;
        }
        return blows;
    }
    void Wear(const sample::ItemKind& kind) {
        sandbox::GiveItem(Hero(), sandbox::MakeItem(kind));
        ASSERT_TRUE(sandbox::Equip(Hero(), *sandbox::FindItem(Hero(), kind)));
        RunFrames(2);
    }
    // The life that the next bite takes.
    int NextBite() {
        const int before = Hero().body.life;
        WaitUntil([&] { return Hero().body.life < before; });
        return before - Hero().body.life;
    }
    // A monster of the kind at its clearing's level, one blow from falling.
    uint32_t SpawnWeak(sample::NpcId kind) {
        sandbox::Actor monster = sandbox::MakeNpc(kind, Hero().body.mapId, {Hero().body.at.x + 150, Hero().body.at.y});
        monster.level = static_cast<uint8_t>(sandbox::Combat::ClearingLevelOf(kind));
        monster.life = monster.lifeMax = 1;
        return Server().Spawn(monster).id;
    }
};

TEST_F(GearInFights, ABetterWeaponKillsTheWolfInFewerBlows) {
    EnterWorld({.prepare = [](sandbox::Character& hero) { hero.body.level = sample::GearRequiredLevel(3); }});
    GoToTheWild();
    const int firstWeapon = BlowsToKillAWolf();
    EXPECT_EQ(firstWeapon, 7);
    Wear(sample::Gear(EQUIP_MELEE_WEAPON, sample::GearOfClass(0), 3));
    EXPECT_LT(BlowsToKillAWolf(), firstWeapon);
}

TEST_F(GearInFights, ArmourTurnsPartOfABite) {
    EnterWorld();
    GoToTheWild();
    Cast(kWeaponSkillOfClass[0], SpawnPrey(5000));
    const int bare = NextBite();
    EXPECT_EQ(bare, sandbox::Combat::BiteOf(sample::kNpcWolf, 1));
    Wear(sample::Gear(EQUIP_ARMOR, sample::kGearCommon, 1));
    const int armoured = NextBite();
    EXPECT_LT(armoured, bare);
    EXPECT_GT(armoured, 0);
}

TEST_F(GearInFights, TheGolemPaysMoreExperienceThanABoar) {
    EnterWorld({.prepare = [](sandbox::Character& hero) { hero.nextLevelExperience = 1'000'000; }});
    GoToTheWild();
    const auto experienceOf = [&](sample::NpcId kind) {
        const int64_t before = Hero().experience;
        const uint32_t monster = SpawnWeak(kind);
        Cast(kWeaponSkillOfClass[0], monster);
        WaitUntil([&] { return Hero().experience > before; });
        return Hero().experience - before;
    };
    const auto boar = experienceOf(sample::kNpcBoar);
    const auto golem = experienceOf(sample::kNpcGolem);
    EXPECT_GT(boar, experienceOf(sample::kNpcWolf));
    EXPECT_GE(golem, 4 * boar);
}

TEST_F(Newcomer, ARefusedCastIsSaidAndTakesNoLife) {
    constexpr int kLife = 500;
    EnterWorld({.prepare = [](sandbox::Character& hero) {
        if (sandbox::Item* weapon = sandbox::ItemAt(hero, {POS_EQUIP, PLACE_WEAPON, 0})) {
            sandbox::TakeItem(hero, *weapon);
        }
    }});
    GoToTheWild();
    const uint32_t prey = SpawnPrey(kLife);

    Cast(kWeaponSkillOfClass[0], prey);
    WaitFor(TextWith("Tay không không thể sử dụng kỹ năng này!"));
    EXPECT_EQ(LifeOf(prey), kLife);

    // Armed, but with a skill that the warrior never learnt.
    const sample::ItemKind sword = sample::Gear(EQUIP_MELEE_WEAPON);
    sandbox::GiveItem(Hero(), sandbox::MakeItem(sword));
    sandbox::Equip(Hero(), *sandbox::FindItem(Hero(), sword));
    RunFrames(2);
    Cast(sample::kSkillFireball, prey);
    WaitFor(TextWith("Bạn chưa học kỹ năng này!"));
    EXPECT_EQ(LifeOf(prey), kLife);

    // The plain blow, with the sword, strikes.
    Cast(kWeaponSkillOfClass[0], prey);
    EXPECT_LT(LifeOf(prey), kLife);
}

TEST_F(Newcomer, AHealingSpellGivesTheCasterBackLife) {
    constexpr int kLife = 50;
    EnterWorld({.playerClass = 1, .prepare = [](sandbox::Character& hero) {
                    hero.skills.push_back({.skillId = sample::kSkillHeal, .level = 1});
                    hero.body.life = kLife;
                }});
    GoToTheWild();
    // Life comes back a little twice a second out of a fight, which the cast may meet once.
    const int before = Hero().body.life;
    const int lifeMax = Hero().body.lifeMax;
    Cast(sample::kSkillHeal, Hero().body.id);
    const int healed = std::min(lifeMax, before + sample::FindSkill(sample::kSkillHeal)->Power(1));
    EXPECT_THAT(Hero().body.life, testing::AllOf(testing::Ge(healed), testing::Le(healed + lifeMax / 100)));
    WaitUntil([&] { return LocalPlayer().Body().m_nLife == Hero().body.life; });
}

// A cast spends the skill's mana; one without enough is refused in the client's own words, and mana comes back out of
// a fight until the spell can be cast again.
TEST_F(Newcomer, ACastSpendsManaAndWithoutEnoughIsRefusedUntilManaComesBack) {
    constexpr int kLife = 500;
    const int cost = sample::FindSkill(sample::kSkillFireball)->Cost(1);
    EnterWorld({.playerClass = 1, .prepare = [](sandbox::Character& hero) {
                    hero.skills.push_back({.skillId = sample::kSkillFireball, .level = 1});
                }});
    GoToTheWild();
    const uint32_t prey = SpawnPrey(kLife);
    Hero().mana = 0;
    Cast(sample::kSkillFireball, prey);
    WaitFor(TextWith("Nội lực không đủ!"));
    EXPECT_EQ(LifeOf(prey), kLife);

    WaitUntil([&] { return Hero().mana >= cost && LocalPlayer().Body().m_nMana == Hero().mana; });
    Cast(sample::kSkillFireball, prey);
    EXPECT_LT(LifeOf(prey), kLife);
    EXPECT_LT(Hero().mana, cost);  // short of a second cast, in the fight that the first began
    WaitUntil([&] { return LocalPlayer().Body().m_nMana == Hero().mana; });
    const int struck = LifeOf(prey);
    Cast(sample::kSkillFireball, prey);
    EXPECT_EQ(LifeOf(prey), struck);
}

// A mage gains both vitality and energy with each level, and so more life and mana; the client works its maxima out
// from the points that the server grants, and they agree with the server's.
TEST_F(Newcomer, ALevelRaisesTheMaximaOfLifeAndManaAsTheServerKeepsThem) {
    EnterWorld({.playerClass = 1, .prepare = [](sandbox::Character& hero) {
                    hero.experience = hero.nextLevelExperience - sandbox::Combat::ExperienceOf(1);
                }});
    const int lifeMax = Hero().body.lifeMax;
    const int manaMax = Hero().manaMax;
    GoToTheWild();
    Cast(kWeaponSkillOfClass[1], SpawnPrey(1));
    WaitUntil([] { return LocalPlayer().Body().m_nLevel == 2; });
    EXPECT_GT(Hero().body.lifeMax, lifeMax);
    EXPECT_GT(Hero().manaMax, manaMax);
    const KNpc& body = LocalPlayer().Body();
    WaitUntil([&] { return body.m_Cur.lifeMax == Hero().body.lifeMax && body.m_Cur.manaMax == Hero().manaMax; });
    WaitFor(Format("%d/%d", Hero().body.lifeMax, Hero().body.lifeMax));
}

// ---- Every place link and list walks to its place

struct Place {
    std::string_view name;
    MapPoint at;
    sample::NpcId keeper = sample::kNpcCount;  // who stands there, if anybody
};

// The places that the elder gives directions to.
constexpr Place kDirections[] = {
    {"Tiệm tạp hóa", sample::town::kMerchantSpot, sample::kNpcMerchant},
    {"Lò rèn", sample::town::kSmithSpot, sample::kNpcSmith},
    {"Nhà kho", sample::town::kStorekeeperSpot, sample::kNpcStorekeeper},
    {"Hiệu thuốc", sample::town::kHealerSpot, sample::kNpcHealer},
    {"Trạm gác", sample::town::kGuardSpot, sample::kNpcGateKeeper},
    {"Cổng làng", sample::town::kArrival},
    {"Khe tường thành", sample::town::kWallGap},
    {"Đồng cỏ ngoài tường", sample::town::kBeyondWall},
};
// A link carries a cell, whose corner is at most this far from the point.
constexpr double kLinkSlack = 64;

// A link that names a person stops a cell or two in front of them, whose figure faces down the screen, and aside:
// neither on them nor hiding them.
void ExpectInFrontOf(MapPoint at, MapPoint spot) {
    EXPECT_GE(at.y - spot.y, kCellSize) << at.x << ", " << at.y;
    EXPECT_LE(at.y - spot.y, 3 * kCellSize);
    // Far enough aside for the two figures to stand apart.
    EXPECT_GE(std::abs(at.x - spot.x), 2 * kCellSize);
    EXPECT_LE(std::abs(at.x - spot.x), 5 * kCellSize);
}

TEST_F(Newcomer, EachOfTheEldersDirectionsWalksToItsPlace) {
    EnterWorld();
    for (const Place& place : kDirections) {
        SCOPED_TRACE(place.name);
        Greet(sample::kNpcElder);
        Tap("Hỏi đường");
        // Six answers a page.
        if (!Shows(std::string(place.name))) Tap(Pic("ui/common/chuyen-trang-len-normal.png").In(Find<KuiNpcTalk>()));
        Tap(std::string(place.name));
        WaitFor(PlaceLink(std::string(place.name)));
        // The smith mends as he, the notices and the docs say: worn gear, not what is wholly broken.
        if (place.at == sample::town::kSmithSpot) {
            EXPECT_TRUE(Shows(TextWith("chưa hỏng hẳn")));
            Screenshot("directions-smithy");
        }
        Tap(PlaceLink(std::string(place.name)));
        EXPECT_FALSE(Shows(TextWith("Nơi này không thể đến!")));
        WaitForWalk();
        if (Shows<KuiNpcTalk>()) TurnPage();
        WaitUntilGone(OfType<KuiNpcTalk>());
        if (place.keeper != sample::kNpcCount) {
            ExpectInFrontOf(Hero().body.at, place.at);
            if (place.at == sample::town::kStorekeeperSpot) Screenshot("directions-storekeeper");
            TalkFromHere(place.keeper);
            Tap(std::string(sandbox::Talk::kFarewell));
            WaitUntilGone(OfType<KuiNpcTalk>());
        } else {
            EXPECT_LE(DistanceTo(place.at), kLinkSlack);
        }
    }
}

// A link takes taps only on its own map, so in the wild the tracker's steps lead to the wolves and back to the gate.
TEST_F(Newcomer, InTheWildTheQuestsLinksLeadToTheWolvesAndHome) {
    EnterWorld(
        {.prepare = [](sandbox::Character& hero) { hero.taskValues[sample::kQuestTask] = sample::kQuestGatherPelts; }});
    GoToTheWild();
    WaitFor(PlaceLink("Bãi sói"), kWalkPatience);
    Tap(PlaceLink("Bãi sói"));
    EXPECT_FALSE(Shows(TextWith("không phải của Bản đồ này")));
    WaitForWalk();
    EXPECT_LE(DistanceTo(sample::wild::kWolfClearing), kLinkSlack);
    Screenshot("quest-link-wolves");

    sandbox::GiveItem(Hero(), sandbox::MakeItem(sample::kWolfPelt, sample::kQuestPelts), false);
    WaitFor(PlaceLink("Cổng làng"), kWalkPatience);
    Tap(PlaceLink("Cổng làng"));
    WaitUntil([this] { return Hero().body.mapId == sample::kTownMap.id && Session().inWorld; }, kWalkPatience);
}

TEST_F(Newcomer, TheQuestTrackersLinksWalkToThePeopleItNames) {
    EnterWorld();
    Greet(sample::kNpcElder);
    Tap("Nhận nhiệm vụ");
    WaitFor(OfType<KuiGiveTaskDialog>());
    // The healer is drawn as an old woman, and the elder names her so.
    EXPECT_TRUE(Shows(TextWith("bà ấy")));
    EXPECT_FALSE(Shows(TextWith("ông ấy")));
    Tap("Nhận lời");

    const std::string healer = NpcName(sample::kNpcHealer), elder = NpcName(sample::kNpcElder);
    WaitFor(PlaceLink(healer));
    Tap(PlaceLink(healer));
    WaitForWalk();
    ExpectInFrontOf(Hero().body.at, sample::town::kHealerSpot);
    Screenshot("quest-link-healer");
    TalkFromHere(sample::kNpcHealer);
    HandTheLetterToTheHealer();
    // The pelts are to be had past the gate.
    WaitFor(PlaceLink("Cổng làng"));
    Tap(PlaceLink("Cổng làng"));
    WaitForWalk();
    EXPECT_LE(DistanceTo(sample::town::kArrival), kLinkSlack);
    Screenshot("quest-link-gate");

    sandbox::GiveItem(Hero(), sandbox::MakeItem(sample::kWolfPelt, sample::kQuestPelts), false);
    // With the pelts in the bag, the tracker sends the player back to the elder.
    WaitFor(PlaceLink(elder));
    Tap(PlaceLink(elder));
    WaitForWalk();
    ExpectInFrontOf(Hero().body.at, sample::town::kElderSpot);
    Screenshot("quest-link-elder");
    TalkFromHere(sample::kNpcElder);
}

// The lists of the area map give places in units of 256 map units across and 512 down.
constexpr double kListSlack = 300;

TEST_F(Newcomer, TheAreaMapsListsLeadToTheTownsPeopleAndToTheMonstersTheyName) {
    EnterWorld();
    constexpr std::pair<sample::NpcId, MapPoint> kPeople[] = {
        {sample::kNpcMerchant, sample::town::kMerchantSpot}, {sample::kNpcStorekeeper, sample::town::kStorekeeperSpot},
        {sample::kNpcElder, sample::town::kElderSpot},       {sample::kNpcSmith, sample::town::kSmithSpot},
        {sample::kNpcGateKeeper, sample::town::kGuardSpot},  {sample::kNpcHealer, sample::town::kHealerSpot},
    };
    for (const auto& [npc, at] : kPeople) {
        SCOPED_TRACE(NpcName(npc));
        WalkByTheAreaMapsList(npc);
        EXPECT_LE(DistanceTo(at), kListSlack);
    }

    GoToTheWild();
    for (const sample::NpcId monster :
         {sample::kNpcWolf, sample::kNpcBoar, sample::kNpcBandit, sample::kNpcWisp, sample::kNpcGolem}) {
        SCOPED_TRACE(NpcName(monster));
        WalkByTheAreaMapsList(monster);
        const auto monsters = Server().Get<sandbox::Combat>().Monsters();
        EXPECT_TRUE(std::ranges::any_of(monsters, [&](const sandbox::Actor* actor) {
            return actor->settingIndex == monster && !actor->IsDead() &&
                   sandbox::DistanceBetween(actor->at, Hero().body.at) <= sample::wild::kClearingRadius + kListSlack;
        }));
        Screenshot("list-walk-" + std::to_string(monster));
    }
}

// ---- Every piece of equipment that a shop sells is what it showed, and can be seen once worn

TEST_F(Newcomer, EachPieceOfEquipmentBoughtIsTheOneShownAndShowsOnceWorn) {
    EnterWorld({.prepare = [](sandbox::Character& hero) {
        hero.body.level = 60;
        hero.bagMoney = 1'000'000;
        sandbox::GiveItem(hero, sandbox::MakeItem(sample::kMallCoin, 999), false);
    }});

    struct Bought {
        uint32_t id;
        const KItem* shown;
    };
    std::vector<Bought> bought;
    const auto buyEquipment = [&](int shop) {
        for (int slot = 0; slot < std::ssize(sample::kShops[shop]); ++slot) {
            if (sample::kShops[shop][slot].kind.genre != GENRE_EQUIPMENT) continue;
            uint32_t newest = 0;
            for (const sandbox::Item& item : Hero().items) newest = std::max(newest, item.id);
            SendClientCmdBuy(shop, slot, 1);
            WaitUntil([&] {
                return std::ranges::any_of(Hero().items, [&](const sandbox::Item& item) { return item.id > newest; });
            });
            const auto item = std::ranges::max_element(Hero().items, {}, &sandbox::Item::id);
            bought.push_back({item->id, BuySell.GetItem(BuySell.GetItemIndex(shop, slot))});
        }
    };
    Greet(sample::kNpcMerchant);
    Tap("Mua bán");
    WaitFor(OfType<KuiShop>());
    buyEquipment(sample::kShopGeneralStore);
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiShop>()));
    Greet(sample::kNpcSmith);
    Tap("Mua bán");
    WaitFor(OfType<KuiShop>());
    buyEquipment(sample::kShopSmithy);
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiShop>()));
    // The item mall sells equipment on its first tab only.
    SendClientCmdNotify(NOTIFY_SUPER_SHOP_OPEN, 0);
    WaitFor(OfType<KuiSuperShop>());
    buyEquipment(sample::kShopMallFeatured);
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiSuperShop>()));
    WaitUntilGone(OfType<KuiSuperShop>());

    // The shops opened the bag beside them, which stays; the bag's own button opens it on the equipment page.
    if (Shows<KuiItem>()) Tap(Pic("ui/equip/btt-close-normal.png").In(Find<KuiItem>()));
    WaitUntilGone(OfType<KuiItem>());
    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    KuiItem& bag = Find<KuiItem>();
    ASSERT_TRUE(bag.IsEquipmentShown());
    for (const auto& [id, shown] : bought) {
        const int index = LocalPlayer().m_ItemList.SearchID(id);
        ASSERT_GT(index, 0);
        const KItem& got = Item[index];
        SCOPED_TRACE(tcvn2utf8(got.m_szName).view());
        EXPECT_EQ(got.m_aryBaseAttrib, shown->m_aryBaseAttrib);
        EXPECT_EQ(got.m_aryMagicAttrib, shown->m_aryMagicAttrib);

        sandbox::Item& item = *sandbox::FindItem(Hero(), id);
        // A weapon of another class is not for this warrior; the one of his class shows in the same box.
        if (!sandbox::Equip(Hero(), item)) continue;
        RunFrames(2);
        const int box = kWindowSlotOfPlace[item.at.nX];
        EXPECT_EQ(bag.Boxes()->ItemAt(box), index) << "box " << box;
        EXPECT_NE(bag.Boxes()->Icon(box), nullptr) << "box " << box;
    }
    Screenshot("equipment-bought");
}

}  // namespace
