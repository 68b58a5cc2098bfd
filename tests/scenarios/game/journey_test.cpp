// A whole journey in one run of the client, as a new player makes it: the first start and its update, a new
// character, the elder's quest with its fight in the wild, a trade on the square, the shop, a private line, a lost
// link, and the way out through the game's own menu; and the quest tracker through the changes of map that a quest
// takes.
#include <gmock/gmock.h>

#include <string>

#include "base/format.h"
#include "core/core.h"
#include "core/item/buy_sell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/widgets/edit_box.h"
#include "game/game_world.h"
#include "game/hud/target_panel.h"
#include "game/paint/map_view.h"
#include "game/server_link.h"
#include "game/window_stack.h"
#include "net/protocol/chat_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/quest_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/trade.h"
#include "scenarios/game/sample_scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/npc_shop.h"
#include "ui/item/trade_window.h"
#include "ui/login/character_create_scene.h"
#include "ui/login/character_select_scene.h"
#include "ui/login/server_list_scene.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/area_map.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/npc_talk.h"
#include "ui/misc/options.h"
#include "ui/misc/sys_message.h"
#include "ui/social/chat_pad.h"
#include "ui/social/quick_track.h"

namespace {

using engine::Vec2;
using scenarios::kWalkPatience;
using scenarios::NpcName;

constexpr std::string_view kName = "Minh Khôi";
constexpr std::string_view kPartner = "Phong";
// A relogin waits for the watchdog and then for its answers.
constexpr int kReloginPatience = 60'000;
// A change of the task values reloads the task windows within 54 steps of the world.
constexpr int kTaskReload = 54 * 1000 / 18 + 100;

class Journey : public scenarios::SampleWorld {
protected:
    // A tap on a player's figure shows him in the target panel, and a tap on that opens the people menu.
    void OpenPeopleMenu(std::string_view name) {
        TapFigure(name);
        WaitFor(support::Target(name).In(Find<TargetPanel>()));
        Advance(300);  // the panel settles in its place
        Tap(Pic("ui/selnpc2.png"));
        WaitFor("Oẳn tù tì");
    }

    // An NPC's row of the area map leads to the NPC.
    void WalkToNpc(sample::NpcId npc) {
        OpenAreaMap();
        Tap(support::Target(NpcName(npc)).In(Find<KuiMaxMap>()));
        WaitForWalk();
    }

    // The coordinates typed into the area map, which players read as 256 map units across and 512 down.
    void WalkToCoordinates(MapPoint point) {
        OpenAreaMap();
        Fill(Named("x"), std::to_string((point.x + 128) / 256));
        Fill(Named("y"), std::to_string((point.y + 256) / 512));
        Tap(Pic("ui/map/button-search-pos-normal.png"));
        WaitUntil([] { return !scenarios::Route().empty(); });
        Tap(Pic("ui/common/btn_close.png").In(Find<KuiMaxMap>()));
    }
};

TEST_F(Journey, FromTheFirstStartToQuitting) {
    // ---- The first start fetches the packs, and the server list follows.
    Launch({.update = true});
    RunUpdateUntil([this] { return Shows(TextWith("Đang tải...")); });
    Screenshot("journey-update");
    RunUpdateUntil([this] { return Shows<KuiSelServer>(); });
    RunFrames(2);
    Screenshot("journey-servers");

    // ---- A new account's first character.
    ChooseServer();
    LogIn();
    WaitFor(OfType<KuiSelPlayer>());
    RunFrames();
    Tap(Pic("ui/select_character/create_normal_btn.png"));
    WaitFor(OfType<KuiNewPlayer>());
    Fill(Pic("ui/create_character/box_text.png"), kName);
    Screenshot("journey-create");
    Tap(Pic("ui/create_character/confirm_normal.png"));
    WaitUntil([] { return m_bIsPlayerInGame; });
    PlayAs(kName);
    WaitUntil([this] { return Hero().session && Session().inWorld; });
    WaitUntilOnMap(sample::kTownMap.id);
    EXPECT_TRUE(Shows(std::string(sample::kTownMap.name)));
    EXPECT_TRUE(Shows(std::string(kName)));
    Screenshot("journey-town");

    // ---- The elder's quest: a letter to the healer, then pelts from the wild.
    TalkTo(sample::kNpcElder);
    Tap("Nhận nhiệm vụ");
    WaitFor(OfType<KuiGiveTaskDialog>());
    Screenshot("journey-quest");
    Tap("Nhận lời");
    WaitUntil([&] { return QuestStage() == sample::kQuestCarryLetter; });

    TalkTo(sample::kNpcHealer);
    HandTheLetterToTheHealer();
    WaitUntil([&] { return QuestStage() == sample::kQuestGatherPelts; });
    // The task panel follows the quest.
    WaitFor(TextWith("Da Sói ngoài"));

    // ---- A trade on the square: Phong sells a ring for the price he names.
    const int moneyBeforeTrade = Hero().bagMoney;
    const int price = sandbox::AskingPrice(sandbox::kTradedGear);
    OpenPeopleMenu(kPartner);
    Tap("Giao dịch");
    WaitFor(OfType<KuiPlayerTrade>());
    KuiPlayerTrade& trade = Find<KuiPlayerTrade>();
    EXPECT_TRUE(Shows(std::string(kPartner)));
    WaitFor(TextWith(Format("giá %d tiền", price)));
    Fill(*trade.MoneyBox(), std::to_string(price));
    Tap(Pic("ui/giao_dich/btn_xanh_duong.png").In(trade));
    WaitFor(TextWith("Đối phương đã khóa giao dịch"));
    WaitUntilGone(OfType<KuiSysMessage>());  // the strip of notices lies over the windows for a moment
    Screenshot("journey-trade");
    Tap(Pic("ui/giao_dich/btn_xanh_la.png").In(trade));
    WaitUntilGone(OfType<KuiPlayerTrade>());
    const sandbox::Item* ring = sandbox::FindItem(Hero(), sandbox::kTradedGear);
    ASSERT_TRUE(ring);
    const uint32_t ringId = ring->id;
    EXPECT_EQ(Hero().bagMoney, moneyBeforeTrade - price);

    // ---- The smithy: a sword bought and worn, the ring sold.
    // The trade opened the bag, which stays.
    Tap(Pic("ui/equip/btt-close-normal.png").In(Find<KuiItem>()));
    WaitUntilGone(OfType<KuiItem>());
    TalkTo(sample::kNpcSmith);
    Tap("Mua bán");
    WaitFor(OfType<KuiShop>());
    RunFrames(10);  // the bag beside it fills in
    const sample::ItemKind sword = sample::Gear(EQUIP_MELEE_WEAPON);
    const int moneyBeforeShop = Hero().bagMoney;
    Tap(Named("color_" + std::to_string(BuySell.GetItemIndex(sample::kShopSmithy, 0) + 1)));
    Tap("Mua");
    Tap("Xác nhận");
    WaitUntil([&] { return sandbox::FindItem(Hero(), sword) != nullptr; });
    EXPECT_EQ(Hero().bagMoney, moneyBeforeShop - sample::kSmithyGoods[0].Price());
    const uint32_t swordId = sandbox::FindItem(Hero(), sword)->id;
    WaitUntilGone(OfType<KuiSysMessage>());  // the strip of notices lies over the windows for a moment
    Screenshot("journey-shop");

    const int moneyBeforeSale = Hero().bagMoney;
    WaitFor(Cell(ringId));
    Tap(Cell(ringId));
    Tap("Bán");
    Tap("Xác nhận");
    WaitUntil([&] { return sandbox::FindItem(Hero(), ringId) == nullptr; });
    EXPECT_GT(Hero().bagMoney, moneyBeforeSale);
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiShop>()));
    WaitUntilGone(OfType<KuiShop>());

    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(Cell(swordId));
    Tap(Cell(swordId));
    Tap("Trang bị");
    WaitUntil([&] { return sandbox::FindItem(Hero(), sword, POS_EQUIP) != nullptr; });
    Tap(Pic("ui/game_play/control/tui-do.png"));

    // ---- Out through the east gate, and a fight in the wild for the pelts.
    WalkOnAreaMap(sample::kTownMap, sample::town::kGate);
    WaitUntilOnMap(sample::kWildMap.id);
    WalkToCoordinates(sample::wild::kBoarClearing);
    WaitUntil([] { return scenarios::Route().empty(); }, kWalkPatience);
    ASSERT_EQ(LivingMonsters(sample::kNpcBoar), 2);
    Hunt(sample::kNpcBoar);
    Screenshot("journey-fight");
    Hunt(sample::kNpcBoar);
    WaitFor(TextWith("giao Da Sói"));  // the next step of the quest, which leads home from the wild
    EXPECT_TRUE(Shows(
        Format("%d.000%%", 2 * sandbox::Combat::ExperienceOf(sandbox::Combat::ClearingLevelOf(sample::kNpcBoar)))));

    // ---- Home, and the pelts handed in.
    WalkOnAreaMap(sample::kWildMap, sample::wild::kGate);
    WaitUntilOnMap(sample::kTownMap.id);
    WalkToNpc(sample::kNpcElder);
    HandInThePelts();
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kWolfPelt), 0);
    Screenshot("journey-hand-in");

    // ---- A private line to Phong, written with his name in front, and his answer.
    Tap(Pic("ui/mini_chat/btn_chat.png"));
    auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    EXPECT_TRUE(pad.IsVisible());
    Tap(OfType<engine::EditBox>().In(pad));
    Type("/Phong Cảm ơn bạn nhé");
    Tap(Pic("ui/chat_box/btn_send.png"));
    WaitUntil([this] { return !Received<PrivateChatRecord>().empty(); });
    WaitFor(TextWith("Cảm ơn bạn nhé").In(pad));
    WaitFor(TextWith("Chào bạn!").In(pad));
    WaitUntilGone(OfType<KuiSysMessage>());
    Screenshot("journey-chat");
    Tap(Pic("ui/common/btn_close.png").In(pad));
    EXPECT_FALSE(pad.IsVisible());

    // ---- The link is cut, and the client logs in again by itself.
    const MapPoint where = Hero().body.at;
    Server().Disconnect(Session());
    RunFrames(2);
    EXPECT_EQ(g_pGameWorld->Link().GetState(), ServerLink::State::Reconnecting);
    EXPECT_TRUE(Shows(TextWith("Bạn bị mất kết nối, hệ thống sẽ tự kết nối lại...")));
    Screenshot("journey-link-lost");
    WaitUntil(
        [this] {
            return g_pGameWorld->Link().GetState() == ServerLink::State::Linked && m_bIsPlayerInGame &&
                   Hero().session && Session().inWorld && !Shows<KuiTransScene>();
        },
        kReloginPatience);
    EXPECT_EQ(Hero().body.at, where);
    EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), where);
    EXPECT_TRUE(sandbox::FindItem(Hero(), sword, POS_EQUIP));
    // The town's people come back with the world around the player.
    WaitFor(support::Target(NpcName(sample::kNpcElder)).In(g_pGameWorld->Map()));
    WaitFor(support::Target(std::string(kPartner)).In(g_pGameWorld->Map()));
    Screenshot("journey-back");

    // ---- Out through the system menu, to the server list, and the window closed.
    Tap(Pic("ui/game_play/control/cai-dat.png"));
    WaitFor(OfType<KuiOptions>());
    Tap("Thoát");
    WaitFor(OfType<KuiSelServer>());
    EXPECT_FALSE(g_pGameWorld);
    EXPECT_FALSE(m_bIsPlayerInGame);
    Screenshot("journey-quit");
    Quit();
    // What the player made is kept.
    EXPECT_EQ(Hero().taskValues[sample::kQuestTask], sample::kQuestDone);
    EXPECT_TRUE(sandbox::FindItem(Hero(), sword, POS_EQUIP));
}

// The quest tracker lasts through the gate both ways, a map change that the server makes, and a new login.
TEST_F(Journey, TheQuestTrackerStaysThroughMapChangesAndALogin) {
    EnterWorld(
        {.prepare = [](sandbox::Character& hero) { hero.taskValues[sample::kQuestTask] = sample::kQuestGatherPelts; }});
    // A new login makes a new tracker.
    const support::Target track = {"the quest's step in the tracker", [](const engine::Node& node) {
                                       return node.FindAncestor<KuiQuickTrack>() &&
                                              node.ShownText().find("Da Sói") != std::string::npos;
                                   }};
    WaitFor(track);

    WalkOnAreaMap(sample::kTownMap, sample::town::kGate);
    WaitUntilOnMap(sample::kWildMap.id);
    Advance(kTaskReload);
    WaitFor(track);
    Screenshot("journey-tracker-wild");
    WalkOnAreaMap(sample::kWildMap, sample::wild::kGate);
    WaitUntilOnMap(sample::kTownMap.id);
    Advance(kTaskReload);
    WaitFor(track);

    Quit();
    EnterWorld();
    Advance(kTaskReload);
    WaitFor(track);
    Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
    WaitUntilOnMap(sample::kWildMap.id);
    Advance(kTaskReload);
    WaitFor(track);
    EXPECT_EQ(Find<KuiQuickTrack>().LineCount(), 2);  // the quest's step and the training
}

}  // namespace
