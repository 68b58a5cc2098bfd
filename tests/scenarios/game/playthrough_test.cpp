// The sample world played through as a new player plays it, by touch alone: a character made on the create screen,
// the elder's quest followed by its tracker's links, wolves hunted for their pelts, the gift box, the pet, the smithy,
// a thing thrown away and picked up again, a row of the bag bought, coins exchanged and spent, a private line, a second
// character of the same account, and the client closed and started again with the world kept.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "core/item/buy_sell.h"
#include "engine/widgets/edit_box.h"
#include "game/hud/hud.h"
#include "game/hud/quick_item_bar.h"
#include "game/hud/skill_pad.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "scenarios/game/sample_scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/cash_shop.h"
#include "ui/item/item_desc.h"
#include "ui/item/npc_shop.h"
#include "ui/login/character_create_scene.h"
#include "ui/login/character_select_scene.h"
#include "ui/login/server_list_scene.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/options.h"
#include "ui/misc/sys_message.h"
#include "ui/social/chat_pad.h"

namespace {

constexpr std::string_view kFirst = "Minh Châu";
constexpr std::string_view kSecond = "Bạch Lộ";
constexpr float kBagHeight = 676;  // of the sample's bag background

class Playthrough : public scenarios::SampleWorld {
protected:
    void FollowLink(const std::string& name, std::string_view screenshot) {
        WaitFor(PlaceLink(name), scenarios::kWalkPatience);
        Tap(PlaceLink(name));
        EXPECT_FALSE(Shows(TextWith("Nơi này không thể đến!")));
        WaitForWalk();
        RunFrames(12);
        Screenshot(screenshot);
    }
    // Taps the buy button and confirms, then waits for the goods and for the notice of them to go.
    void BuyAndConfirm(const support::Target& buy, const std::function<bool()>& bought) {
        Tap(buy);
        Tap("Xác nhận");
        WaitUntil(bought);
        WaitUntilGone(OfType<KuiSysMessage>());
    }
    // Out of a fight life comes back by itself.
    void Rest() {
        WaitUntil([this] { return Hero().body.life >= Hero().body.lifeMax * 9 / 10; }, 120'000);
    }

    KuiItem& OpenBag() {
        if (!Shows<KuiItem>()) Tap(Pic("ui/game_play/control/tui-do.png"));
        WaitFor(OfType<KuiItem>());
        return Find<KuiItem>();
    }
    void CloseBag() {
        if (Shows<KuiItem>()) Tap(Pic("ui/equip/btt-close-normal.png").In(Find<KuiItem>()));
        WaitUntilGone(OfType<KuiItem>());
    }
    // The middle of a cell of the bag's page shown, as the bag lays its grid out.
    engine::Vec2 CellCenter(int column, int row) {
        const engine::Rect bag = Find(Pic("ui/bag/bg.png")).WorldBounds();
        return {bag.x + 30 + 8 + 71.f * column + 32.5f, bag.y + 34 + kBagHeight - 190 - 71.f * row - 32.5f};
    }
    void UseFromBag(uint32_t id) {
        Tap(Cell(id));
        WaitFor(OfType<KuiDesc>());
        Tap(support::Target("Sử dụng").In(Find<KuiDesc>()));
        RunFrames(3);
    }

    // From the server list through the login to the character list.
    void LogInToTheList() {
        ChooseServer();
        LogIn();
        WaitFor(OfType<KuiSelPlayer>());
        RunFrames();
    }
    void CreateOnTheCreateScreen(std::string_view name, std::string_view screenshot) {
        Tap(Pic("ui/select_character/create_normal_btn.png"));
        WaitFor(OfType<KuiNewPlayer>());
        RunFrames(2);
        Screenshot(std::string(screenshot) + "-empty");
        Fill(Pic("ui/create_character/box_text.png"), name);
        Screenshot(screenshot);
        Tap(Pic("ui/create_character/confirm_normal.png"));
        WaitUntil([] { return m_bIsPlayerInGame; });
        PlayAs(name);
        WaitUntil([this] { return Hero().session && Session().inWorld; });
        WaitUntilOnMap(sample::kTownMap.id);
    }
    void LeaveTheGame(std::string_view screenshot) {
        CloseBag();
        Tap(Pic("ui/game_play/control/cai-dat.png"));
        WaitFor(OfType<KuiOptions>());
        Screenshot(screenshot);
        Tap("Thoát");
        WaitFor(OfType<KuiSelServer>());
    }
};

TEST_F(Playthrough, ANewPlayersFirstHour) {
    const std::string elder = scenarios::NpcName(sample::kNpcElder), healer = scenarios::NpcName(sample::kNpcHealer);

    // ---- A character of the player's own making.
    Launch();
    Screenshot("play-01-servers");
    LogInToTheList();
    Screenshot("play-02-no-characters");
    CreateOnTheCreateScreen(kFirst, "play-03-create");
    EXPECT_TRUE(Shows(std::string(kFirst)));
    Screenshot("play-04-town");

    // ---- The elder's quest, each step by the tracker's link to whoever it names.
    TalkTo(sample::kNpcElder);
    Screenshot("play-05-elder");
    Tap("Nhận nhiệm vụ");
    WaitFor(OfType<KuiGiveTaskDialog>());
    Screenshot("play-06-quest");
    Tap("Nhận lời");
    WaitUntil([&] { return QuestStage() == sample::kQuestCarryLetter; });
    FollowLink(healer, "play-07-at-the-healer");
    Server().ForgetReceived();
    TalkTo(sample::kNpcHealer);
    EXPECT_EQ(Received<DialogNpcPacket>().size(), 1u);
    Screenshot("play-08-healer");
    HandTheLetterToTheHealer();
    WaitUntil([&] { return QuestStage() == sample::kQuestGatherPelts; });

    // The pelts are past the gate.
    FollowLink("Cổng làng", "play-09-at-the-gate");
    WalkOnAreaMap(sample::kTownMap, sample::town::kGate, "play-10-area-map");
    WaitUntilOnMap(sample::kWildMap.id);
    Screenshot("play-11-wild");
    FollowLink("Bãi sói", "play-12-wolf-clearing");

    // ---- Wolves, struck by the pad's skill, each leaving a pelt in view.
    const int lifeMax = Hero().body.lifeMax;
    Hunt(sample::kNpcWolf, "play-13-first-pelt");
    EXPECT_LT(Hero().body.life, lifeMax);
    Rest();
    Hunt(sample::kNpcWolf, "play-14-second-pelt");
    WaitFor(TextWith("giao Da Sói"));
    Screenshot("play-15-pelts-tracked");

    // Home by the tracker, and the pelts handed in.
    FollowLink("Cổng làng", "play-16-back-at-the-gate");
    WaitUntilOnMap(sample::kTownMap.id);
    FollowLink(elder, "play-17-at-the-elder");
    HandInThePelts();
    Screenshot("play-18-quest-done");
    if (Shows<KuiNpcTalk>()) TurnPage();
    WaitUntilGone(OfType<KuiNpcTalk>());

    // ---- The gift box: a horse, ridden, and a pet, called out.
    OpenBag();
    ASSERT_TRUE(sandbox::FindItem(Hero(), sample::kGiftBox));
    UseFromBag(sandbox::FindItem(Hero(), sample::kGiftBox)->id);
    const sample::ItemKind horse = sample::Gear(EQUIP_HORSE);
    ASSERT_TRUE(sandbox::FindItem(Hero(), horse));
    Screenshot("play-19-gift-box");
    Tap(Cell(sandbox::FindItem(Hero(), horse)->id));
    WaitFor(OfType<KuiDesc>());
    Tap(support::Target("Trang bị").In(Find<KuiDesc>()));
    WaitUntil([] { return LocalPlayer().Body().m_Looks.riding; });
    CloseBag();
    Screenshot("play-20-riding");

    OpenBag();
    Tap("Thú nuôi");
    Screenshot("play-21-pet-page");
    Tap("Triệu gọi");
    CloseBag();
    const std::string pet(sample::kNpcs[sample::kNpcHound].name);
    WaitFor(OnMap(pet));
    Advance(1000);
    Screenshot("play-22-pet-out");

    // ---- The smithy: a helm bought and worn.
    TalkTo(sample::kNpcSmith);
    Screenshot("play-23-smith");
    Tap("Mua bán");
    WaitFor(OfType<KuiShop>());
    RunFrames(10);
    const sample::ItemKind helm = sample::Gear(EQUIP_HELM);
    const int beforeShop = Hero().bagMoney;
    Tap(Named("color_" + std::to_string(BuySell.GetItemIndex(sample::kShopSmithy, 2) + 1)));
    Screenshot("play-24-smithy-goods");
    BuyAndConfirm("Mua", [&] { return sandbox::FindItem(Hero(), helm) != nullptr; });
    EXPECT_EQ(Hero().bagMoney, beforeShop - sample::kSmithyGoods[2].Price());
    Screenshot("play-25-bought");
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiShop>()));
    WaitUntilGone(OfType<KuiShop>());
    CloseBag();
    OpenBag();
    const uint32_t helmId = sandbox::FindItem(Hero(), helm)->id;
    Tap(Cell(helmId));
    WaitFor(OfType<KuiDesc>());
    Screenshot("play-26-helm-card");
    Tap(support::Target("Trang bị").In(Find<KuiDesc>()));
    WaitUntil([&] { return sandbox::FindItem(Hero(), helm, POS_EQUIP) != nullptr; });
    RunFrames(3);
    Screenshot("play-27-helm-worn");

    // ---- A row of the bag's second page, offered and bought.
    KuiItem& bag = OpenBag();
    Tap("Túi 2");
    ASSERT_EQ(bag.CurrentPage(), 1);
    TapAt(CellCenter(2, 0));
    WaitFor(TextWith("1000 tiền"));
    Screenshot("play-28-row-offer");
    const int beforeRow = Hero().bagMoney;
    Tap("Mở hàng");
    WaitUntil([] { return LocalPlayer().m_nEquipExpand == 1; });
    EXPECT_EQ(Hero().bagMoney, beforeRow - 1000);
    Screenshot("play-29-row-open");
    CloseBag();

    // ---- Coins: money exchanged for them in the mall, some spent there, and the bag counts what is left.
    Tap("Kỳ trân các");
    WaitFor(OfType<KuiSuperShop>());
    Screenshot("play-30-mall");
    Tap("Đổi đồng");
    WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kMallCoin) == 10; });
    Tap("Tạp phẩm");
    WaitFor("Đá Mài");
    BuyAndConfirm(support::Target("Mua").Nth(0), [&] { return sandbox::CountItems(Hero(), sample::kWhetstone) == 1; });
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kMallCoin), 8);
    Screenshot("play-31-mall-bought");
    Tap(Pic("ui/common/btn_close.png").In(Find<KuiSuperShop>()));
    WaitUntilGone(OfType<KuiSuperShop>());
    CloseBag();
    OpenBag();
    Tap("Túi 1");
    WaitFor(TextWith("8 đồng"));
    Screenshot("play-32-bag-coins");

    // ---- The whetstone thrown out of the bag lies on the ground and is picked up again.
    const sandbox::Item* stone = sandbox::FindItem(Hero(), sample::kWhetstone);
    ASSERT_TRUE(stone);
    const uint32_t stoneId = stone->id;
    const std::string stoneName = sample::ItemName(sample::kWhetstone);
    OpenBag();
    Press(CenterOf(Cell(stoneId)));
    MoveTo(CenterOf("Sắp xếp") + engine::Vec2(0, 60));
    RunFrames(2);
    Release();
    RunFrames(3);
    EXPECT_FALSE(sandbox::FindItem(Hero(), stoneId));
    CloseBag();
    WaitFor(OnMap(stoneName));
    RunFrames(18);
    Screenshot("play-33-thrown");
    TapAt(CenterOf(OnMap(stoneName)) - engine::Vec2(0, 36 * g_nMapScale));
    WaitUntil([&] { return sandbox::FindItem(Hero(), sample::kWhetstone) != nullptr; }, scenarios::kWalkPatience);
    WaitUntilGone(OnMap(stoneName));

    // ---- The wild again, the pet along, and a wolf struck by the skill pad's big button.
    WalkOnAreaMap(sample::kTownMap, sample::town::kGate, "play-34-wild-again");
    WaitUntilOnMap(sample::kWildMap.id);
    WaitFor(OnMap(pet));
    OpenAreaMap();
    Tap(support::Target(scenarios::NpcName(sample::kNpcWolf)).In(Find<KuiMaxMap>()));
    WaitForWalk();
    const int wolves = LivingMonsters(sample::kNpcWolf);
    ASSERT_GT(wolves, 0);
    SkillPad& pad = g_pGameWorld->GetHud().Skills();
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    ASSERT_NE(pad.ItemOf(0), nullptr);
    Tap(*pad.ItemOf(0));
    Screenshot("play-35-skill-pad");
    WaitUntil([&] { return LivingMonsters(sample::kNpcWolf) < wolves || Hero().body.IsDead(); },
              scenarios::kWalkPatience);
    ASSERT_FALSE(Hero().body.IsDead());
    PickUpPelt(0, "play-36-pelt-with-the-pet");
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    WalkOnAreaMap(sample::kWildMap, sample::wild::kGate, "play-37-wild-area-map");
    WaitUntilOnMap(sample::kTownMap.id);
    WaitFor(OnMap(pet));
    Screenshot("play-38-home-with-the-pet");

    // ---- A private line to a player on the square, and his answer.
    Tap(Pic("ui/mini_chat/btn_chat.png"));
    auto& chat = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    Tap(OfType<engine::EditBox>().In(chat));
    Type("/Phong Chào anh");
    Tap(Pic("ui/chat_box/btn_send.png"));
    WaitFor(TextWith("Chào bạn!").In(chat));
    // The world channel is for those of level 20 and more, and the server says so.
    // The box keeps the private line's name in front, which the player replaces.
    Fill(OfType<engine::EditBox>().In(chat), "&tg Chào cả làng");
    Tap(Pic("ui/chat_box/btn_send.png"));
    WaitFor(TextWith("Tần số vẫn chưa mở"));
    WaitUntilGone(OfType<KuiSysMessage>());
    Screenshot("play-39-chat");
    Tap(Pic("ui/common/btn_close.png").In(chat));

    // ---- Out of the game, and in with a second character: its own, with nothing of the first's.
    LeaveTheGame("play-40-options");
    LogInToTheList();
    EXPECT_TRUE(Shows(std::string(kFirst)));
    CreateOnTheCreateScreen(kSecond, "play-41-create-second");
    EXPECT_FALSE(g_pGameWorld->GetHud().QuickItems().StackOf(0));
    EXPECT_FALSE(Shows(OnMap(pet)));
    WaitFor(PlaceLink(elder), scenarios::kWalkPatience);  // the quest is still to be taken
    Screenshot("play-42-second-in-town");
    LeaveTheGame("play-43-leaving-second");

    // ---- The client closed and started again: the first character as it was left.
    Quit();
    Launch();
    LogInToTheList();
    Screenshot("play-44-two-characters");
    Tap(support::Target(std::string(kFirst)).Nth(0));
    Tap(Pic("ui/select_character/confirm_normal_btn.png"));
    PlayAs(kFirst);
    WaitUntil([this] { return m_bIsPlayerInGame && Hero().session && Session().inWorld; });
    WaitUntilMapLoaded();
    EXPECT_EQ(QuestStage(), sample::kQuestDone);
    EXPECT_TRUE(sandbox::FindItem(Hero(), helm, POS_EQUIP));
    EXPECT_EQ(LocalPlayer().m_nEquipExpand, 1);
    // The pet comes out with its player again, who rides on.
    WaitFor(OnMap(pet));
    EXPECT_TRUE(LocalPlayer().Body().m_Looks.riding);
    Screenshot("play-45-back-in-town");
    OpenBag();
    EXPECT_TRUE(Shows(TextWith("8 đồng")));
    Screenshot("play-46-back-bag");
}

}  // namespace
