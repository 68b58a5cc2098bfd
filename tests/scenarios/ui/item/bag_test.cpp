// The bag with its equipment and pet pages, by touch, against what the sandbox keeps.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "base/ini_file.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ground.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/base/ui_base.h"
#include "ui/item/bag_window.h"
#include "ui/item/item_desc.h"
#include "ui/misc/npc_talk.h"

namespace {

using engine::Vec2;
using sample::Gear;

constexpr Vec2 kJoyStick{200, 125};
using testing::ElementsAre;
using testing::IsEmpty;

class Bag : public support::Scenario {
protected:
    static constexpr float kBagHeight = 676;  // of the sample's bag background

    // Enters with the items placed in the bag and opens it from the control bar.
    KuiItem& OpenBag(const std::function<void(sandbox::Character&)>& prepare = {}) {
        EnterWorld({.prepare = prepare});
        Tap(Pic("ui/game_play/control/tui-do.png"));
        WaitFor(OfType<KuiItem>());
        return Find<KuiItem>();
    }

    static void Put(sandbox::Character& hero, const sample::ItemKind& kind, int column, int row, int count = 1) {
        ASSERT_TRUE(sandbox::PutItem(hero, sandbox::MakeItem(kind, count), {POS_BAG, column, row}));
    }

    // The touch square of an item's cell.
    static support::Target Square(uint32_t id) {
        const std::string name = "item_" + std::to_string(id) + "_color";
        return {name, [name](const engine::Node& node) { return node.Name() == name; }};
    }
    Vec2 SquareOf(const sandbox::Item& item) { return CenterOf(Square(item.id)); }

    // The middle of a cell of the page shown, as the bag lays its grid out.
    Vec2 CellCenter(int column, int row) {
        const engine::Rect bag = Find(Pic("ui/bag/bg.png")).WorldBounds();
        return {bag.x + 30 + 8 + 71.f * column + 32.5f, bag.y + 34 + kBagHeight - 190 - 71.f * row - 32.5f};
    }

    void DragItem(Vec2 from, std::initializer_list<Vec2> path) {
        Press(from);
        for (const Vec2 point : path) {
            MoveTo(point);
            RunFrames(2);
        }
        Release();
        RunFrames(3);
    }

    // The box lies left of its caption.
    void TapLockBox() { TapAt(CenterOf("Cấm bỏ") - Vec2(60, 0)); }

    sandbox::Item* HeroItem(const sample::ItemKind& kind, int place = POS_BAG) {
        return sandbox::FindItem(Hero(), kind, place);
    }
    // Every item of the sandbox's, and no other, lies in the client's list at the same place.
    void ExpectClientAgrees() {
        std::vector<std::tuple<uint32_t, int, int, int>> server, client;
        for (const sandbox::Item& item : Hero().items)
            server.emplace_back(item.id, item.at.nPlace, item.at.nX, item.at.nY);
        for (const PlayerItem& entry : LocalPlayer().m_ItemList.Items()) {
            client.emplace_back(Item[entry.nIdx].m_dwID, entry.nPlace, entry.nX, entry.nY);
        }
        EXPECT_THAT(client, testing::UnorderedElementsAreArray(server));
    }

    int BagCount() {
        return static_cast<int>(std::ranges::count_if(Hero().items, [](const sandbox::Item& item) {
            return item.at.nPlace == POS_BAG || item.at.nPlace == POS_EQUIP;
        }));
    }
};

TEST_F(Bag, AnItemDraggedOverTheSecondPageButtonMovesThere) {
    KuiItem& bag = OpenBag([](sandbox::Character& hero) {
        hero.bagExpansion = 7;
        hero.bagMoney = 123'456;
        Put(hero, Gear(EQUIP_HELM), 2, 1);
        Put(hero, sample::kLifePotion, 0, 0, 25);
        Put(hero, sample::kWolfPelt, 4, 9);
        Put(hero, Gear(EQUIP_ARMOR, sample::kGearWarrior, 9), 4, 0);
    });
    EXPECT_EQ(bag.CurrentPage(), 0);
    EXPECT_TRUE(Shows(TextWith("12V 3456 tiền")));
    // Points are counted in the same units.
    Send(NotifyClientMessage{.kind = static_cast<ServerNotice>(static_cast<int>(ServerNotice::kFirstExtPoint) + 1),
                             .value = 120'000});
    EXPECT_TRUE(Shows(TextWith("12V đồng")));
    EXPECT_TRUE(Shows(support::Target("25").In(bag)));
    EXPECT_FALSE(Shows(Square(HeroItem(sample::kWolfPelt)->id)));
    // What the player cannot wear keeps a dark red square; what it can wear shows none.
    const auto tint = [this](const sample::ItemKind& kind) {
        const engine::Node& square = Find(Square(HeroItem(kind)->id));
        return std::pair(square.GetColor(), square.Opacity());
    };
    EXPECT_EQ(tint(Gear(EQUIP_ARMOR, sample::kGearWarrior, 9)), std::pair(engine::Color(128, 0, 0), uint8_t{244}));
    EXPECT_EQ(tint(Gear(EQUIP_HELM)).second, 0);
    Screenshot("bag");

    const sandbox::Item& helm = *HeroItem(Gear(EQUIP_HELM));
    const int before = BagCount();
    DragItem(SquareOf(helm), {CellCenter(3, 3), CenterOf("Túi 2"), CellCenter(1, 2), CellCenter(0, 0)});
    EXPECT_EQ(bag.CurrentPage(), 1);
    ASSERT_EQ(Received<MoveItemPacket>().size(), 1u);
    const MoveItemPacket move = Received<MoveItemPacket>().front();
    EXPECT_EQ(int{move.from.place}, kMoveInBag);
    EXPECT_EQ(std::tuple(move.from.x, move.from.y, move.to.x, move.to.y), std::tuple(2, 1, 0, 7));

    EXPECT_EQ(HeroItem(Gear(EQUIP_HELM))->at, (ItemPos{POS_BAG, 0, 7}));
    EXPECT_EQ(BagCount(), before);
    ExpectClientAgrees();
    EXPECT_TRUE(Shows(Square(helm.id)));
    EXPECT_TRUE(Shows(Square(HeroItem(sample::kWolfPelt)->id)));
    EXPECT_EQ(bag.Cells()->Entries().size(), 2u);

    // Back to the first page, which no longer holds it.
    Tap("Túi 1");
    EXPECT_EQ(bag.CurrentPage(), 0);
    EXPECT_FALSE(Shows(Square(helm.id)));
    EXPECT_TRUE(Shows(support::Target("25").In(bag)));
}

TEST_F(Bag, DroppingOutsideTheGridThrowsAwayUnlessTheLockIsOn) {
    OpenBag([](sandbox::Character& hero) {
        Put(hero, sample::kWolfPelt, 0, 0);
        Put(hero, sample::kWildHerb, 1, 0);
    });
    const Vec2 outside = CenterOf("Sắp xếp") + Vec2(0, 60);

    // Between cells nothing happens, and the item returns to its cell.
    const sandbox::Item& pelt = *HeroItem(sample::kWolfPelt);
    const Vec2 home = SquareOf(pelt);
    DragItem(home, {CellCenter(2, 2) + Vec2(34.5f, 0)});
    EXPECT_THAT(Received<MoveItemPacket>(), IsEmpty());
    EXPECT_EQ(CenterOf(Square(pelt.id)), home);

    // The store may close the settings while the bag is open; the lock goes into the document open at the time.
    g_UiBase.ClosePrivateSettingFile(true);
    TapLockBox();
    EXPECT_TRUE(Find<KuiItem>().IsDiscardLocked());
    DragItem(home, {outside});
    EXPECT_TRUE(Shows(TextWith("không thể vứt bỏ vật phẩm")));
    EXPECT_THAT(Received<ThrowAwayItemPacket>(), IsEmpty());
    EXPECT_NE(HeroItem(sample::kWolfPelt), nullptr);
    EXPECT_EQ(g_UiBase.GetPrivateSettingFile()->GetInteger("Player", "DiscardLock"), 1);

    TapLockBox();
    const uint32_t peltId = pelt.id;
    DragItem(home, {outside});
    ASSERT_EQ(Received<ThrowAwayItemPacket>().size(), 1u);
    EXPECT_EQ(uint32_t{Received<ThrowAwayItemPacket>().front().itemId}, peltId);
    EXPECT_EQ(HeroItem(sample::kWolfPelt), nullptr);
    ExpectClientAgrees();
    EXPECT_FALSE(Shows(Square(peltId)));
    EXPECT_NE(HeroItem(sample::kWildHerb), nullptr);
}

// What is thrown away lies on the ground in front of the player, as loot does: a tap picks it up again, and left
// there it is gone after a minute.
TEST_F(Bag, AThrownItemLiesOnTheGroundToBePickedUpAgainForAMinute) {
    OpenBag([](sandbox::Character& hero) {
        Put(hero, sample::kWolfPelt, 0, 0);
        Put(hero, sample::kWildHerb, 1, 0);
    });
    const Vec2 outside = CenterOf("Sắp xếp") + Vec2(0, 60);
    const auto lying = [](const sample::ItemKind& kind) {
        return support::Target(sample::ItemName(kind)).In(g_pGameWorld->Map());
    };
    const auto throwAway = [&](const sample::ItemKind& kind) {
        DragItem(SquareOf(*HeroItem(kind)), {outside});
        EXPECT_EQ(HeroItem(kind), nullptr);
        Tap(Pic("ui/equip/btt-close-normal.png").In(Find<KuiItem>()));
        WaitUntilGone(OfType<KuiItem>());
        WaitFor(lying(kind));
    };

    throwAway(sample::kWolfPelt);
    RunFrames(18);  // it has fallen
    Screenshot("thrown-on-the-ground");
    // The name floats over the thing, which a tap picks up.
    TapAt(CenterOf(lying(sample::kWolfPelt)) - Vec2(0, 36 * g_nMapScale));
    WaitUntil([&] { return HeroItem(sample::kWolfPelt) != nullptr; });
    WaitUntilGone(lying(sample::kWolfPelt));
    ExpectClientAgrees();

    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    throwAway(sample::kWildHerb);
    Advance(58'000);
    EXPECT_TRUE(Shows(lying(sample::kWildHerb)));
    WaitUntilGone(lying(sample::kWildHerb), 4'000);
    EXPECT_TRUE(Server().Get<sandbox::Ground>().Things().empty());
}

// A touch on a locked row asks the server, which offers the row at its price in the talk box; paid, it opens without
// the bag being opened again, and each further row costs more.
TEST_F(Bag, ALockedRowIsOfferedAtItsPriceAndOpensOncePaid) {
    KuiItem& bag = OpenBag([](sandbox::Character& hero) { hero.bagMoney = 4'000; });
    Tap("Túi 2");
    ASSERT_EQ(bag.CurrentPage(), 1);
    Server().ForgetReceived();
    TapAt(CellCenter(2, 0));
    WaitFor(TextWith("1000 tiền"));
    EXPECT_EQ(std::ranges::count(Received<NotifyPacket>(), NOTIFY_BAG_TOUCH, &NotifyPacket::id), 1);
    EXPECT_EQ(Hero().bagExpansion, 0);
    Screenshot("bag-row-offer");
    Tap("Để sau");
    WaitUntilGone(OfType<KuiNpcTalk>());
    EXPECT_EQ(Hero().bagExpansion, 0);
    EXPECT_EQ(Hero().bagMoney, 4'000);

    TapAt(CellCenter(2, 0));
    WaitFor("Mở hàng");
    Tap("Mở hàng");
    WaitUntil([] { return LocalPlayer().m_nEquipExpand == 1; });
    EXPECT_EQ(Hero().bagExpansion, 1);
    EXPECT_EQ(Hero().bagMoney, 3'000);
    // The first row of the page is free now, the second still covered: a touch there asks again, for more.
    Server().ForgetReceived();
    TapAt(CellCenter(2, 0));
    EXPECT_THAT(Received<NotifyPacket>(), IsEmpty());
    TapAt(CellCenter(2, 1));
    WaitFor(TextWith("2000 tiền"));
    Tap("Mở hàng");
    WaitUntil([] { return LocalPlayer().m_nEquipExpand == 2; });
    EXPECT_EQ(Hero().bagMoney, 1'000);
    Screenshot("bag-row-opened");

    // Without the money the row stays shut, and the server says why.
    TapAt(CellCenter(2, 2));
    WaitFor(TextWith("3000 tiền"));
    Tap("Mở hàng");
    WaitFor(TextWith("không có đủ tiền"));
    EXPECT_EQ(Hero().bagExpansion, 2);
    EXPECT_EQ(Hero().bagMoney, 1'000);
}

TEST_F(Bag, ArrangingPacksTheBagOnceAndIgnoresAStaleMark) {
    OpenBag([](sandbox::Character& hero) {
        Put(hero, sample::kWildHerb, 4, 6);
        Put(hero, Gear(EQUIP_HELM), 3, 2);
        Put(hero, sample::kLifePotion, 1, 4, 5);
    });
    // A mark left by an arranging that never ended does not hold the button.
    g_UiBase.GetPrivateSettingFile()->WriteInteger("Player", "IsArranging", 1);
    const int before = BagCount();
    Tap("Sắp xếp");
    EXPECT_TRUE(LocalPlayer().m_ItemList.IsSorting());
    Tap("Sắp xếp");
    EXPECT_TRUE(Shows("Đang sắp xếp!"));
    WaitUntil([] { return !LocalPlayer().m_ItemList.IsSorting(); });
    RunFrames(3);

    EXPECT_EQ(BagCount(), before);
    ExpectClientAgrees();
    std::vector<ItemPos> places;
    for (const sandbox::Item& item : Hero().items) {
        if (item.at.nPlace == POS_BAG) places.push_back(item.at);
    }
    std::ranges::sort(places, {}, [](const ItemPos& at) { return std::pair(at.nY, at.nX); });
    EXPECT_THAT(places, ElementsAre(ItemPos{POS_BAG, 0, 0}, ItemPos{POS_BAG, 1, 0}, ItemPos{POS_BAG, 2, 0}));
    EXPECT_EQ(g_UiBase.GetPrivateSettingFile()->GetInteger("Player", "IsArranging"), 0);
    EXPECT_EQ(Find<KuiItem>().Cells()->Entries().size(), 3u);
}

TEST_F(Bag, WearingAndTakingOffThroughThePopupMovesTheItemBetweenBagAndBox) {
    KuiItem& bag = OpenBag([](sandbox::Character& hero) {
        Put(hero, Gear(EQUIP_HELM), 1, 1);
        Put(hero, sample::kWolfPelt, 0, 0);
    });
    const uint32_t id = HeroItem(Gear(EQUIP_HELM))->id;
    const int item = LocalPlayer().m_ItemList.SearchID(id);
    ASSERT_NE(item, 0);
    const int before = BagCount();

    Tap(Square(id));
    WaitFor(OfType<KuiDesc>());
    EXPECT_EQ(Find<KuiDesc>().Record().row, 1);
    EXPECT_EQ(Find<KuiDesc>().Context(), 0);
    Tap(support::Target("Trang bị").In(Find<KuiDesc>()));
    RunFrames(3);
    ASSERT_NE(HeroItem(Gear(EQUIP_HELM), POS_EQUIP), nullptr);
    EXPECT_EQ(bag.Boxes()->ItemAt(0), item);
    EXPECT_FALSE(Shows(Square(id)));
    ASSERT_NE(bag.Boxes()->Icon(0), nullptr);
    ExpectClientAgrees();
    Screenshot("bag-equipped");

    // A touch on the worn item marks it and opens its popup, from which it comes off.
    TapAt(bag.Boxes()->TouchRect(0).Center());
    EXPECT_EQ(bag.Boxes()->Icon(0)->GetColor(), engine::kYellow);
    WaitFor(OfType<KuiDesc>());
    EXPECT_EQ(Find<KuiDesc>().Context(), 3);
    EXPECT_EQ(Find<KuiDesc>().Record().container, UOC_EQUIPMENT);
    Tap(support::Target("Cởi ra").In(Find<KuiDesc>()));
    RunFrames(3);
    ASSERT_NE(HeroItem(Gear(EQUIP_HELM)), nullptr);
    EXPECT_EQ(bag.Boxes()->ItemAt(0), 0);
    EXPECT_EQ(bag.Boxes()->Icon(0), nullptr);
    EXPECT_TRUE(Shows(Square(id)));
    EXPECT_EQ(BagCount(), before);
    ExpectClientAgrees();
    EXPECT_EQ(bag.Cells()->Entries().size(), 2u);
}

void GivePet(sandbox::Character& hero) {
    hero.partner = {.partner = 1, .npcId = sample::kNpcHound, .flags = kPartnerChatBit};
    const GameText name = utf2tcvn("Linh Khuyển");
    std::memcpy(hero.partner.name, name.data(), name.size());
    hero.taskValues = {{2031, 65}, {2000, 12}, {2001, 7}, {2002, 9}, {2003, 4}};
}

TEST_F(Bag, ThePetIsSummonedFedAndSentBack) {
    KuiItem& bag = OpenBag(GivePet);
    Tap("Thú nuôi");
    ASSERT_TRUE(bag.IsPetPageShown());
    EXPECT_TRUE(Shows(support::Target("Linh Khuyển").In(bag)));
    EXPECT_TRUE(Shows(support::Target("Kiệu Xuất").In(bag)));
    EXPECT_TRUE(Shows(support::Target("12").In(bag)));
    EXPECT_TRUE(Shows("Triệu gọi"));
    EXPECT_FALSE(Shows("Thu hồi"));

    Server().ForgetReceived();
    Tap("Cho ăn");  // a pet that is not out cannot be fed
    Tap("Triệu gọi");
    EXPECT_EQ(Hero().partner.summoned, 1);
    EXPECT_TRUE(Shows("Thu hồi"));
    EXPECT_FALSE(Shows("Triệu gọi"));
    Tap("Cho ăn");
    EXPECT_EQ(Hero().taskValues[2000], 13);
    TapAt(CenterOf("Hộ chủ") - Vec2(60, 0));
    EXPECT_TRUE(Hero().partner.flags & kPartnerGuardBit);
    std::vector<int> notices;
    for (const NotifyPacket& packet : Received<NotifyPacket>()) notices.push_back(packet.id);
    EXPECT_THAT(notices, ElementsAre(NOTIFY_PET_SUMMON, NOTIFY_PET_FEED, NOTIFY_PET_GUARD));
    Screenshot("pet");

    Tap("Thu hồi");
    EXPECT_EQ(Hero().partner.summoned, 0);
    EXPECT_TRUE(Shows("Triệu gọi"));
}

// A potion, used, brings life back and is one fewer.
TEST_F(Bag, APotionUsedRestoresLife) {
    OpenBag([](sandbox::Character& hero) {
        Put(hero, sample::kLifePotion, 0, 0, 3);
        hero.body.life = 10;
    });
    Tap(Square(HeroItem(sample::kLifePotion)->id));
    WaitFor(OfType<KuiDesc>());
    // Out of a fight life also comes back by itself, a share of the maximum twice a second.
    const int before = Hero().body.life;
    const int regained = 2 * std::max(1, Hero().body.lifeMax / 100);
    Tap(support::Target("Sử dụng").In(Find<KuiDesc>()));
    const int restored = sample::kMedicines[sample::kLifePotion.detail].life;
    WaitUntil([&] { return LocalPlayer().Body().m_nLife >= before + restored; });
    EXPECT_LE(LocalPlayer().Body().m_nLife, before + restored + regained);
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kLifePotion), 2);
    ExpectClientAgrees();
}

// The quest's reward box, used, is gone and leaves a horse in the bag and a pet on the pet page, which the chat names.
TEST_F(Bag, TheQuestsGiftBoxOpensIntoAHorseAndAPet) {
    OpenBag([](sandbox::Character& hero) { Put(hero, sample::kGiftBox, 0, 0); });
    const uint32_t id = HeroItem(sample::kGiftBox)->id;
    Tap(Square(id));
    WaitFor(OfType<KuiDesc>());
    Tap(support::Target("Sử dụng").In(Find<KuiDesc>()));
    RunFrames(3);
    EXPECT_EQ(HeroItem(sample::kGiftBox), nullptr);
    EXPECT_FALSE(Shows(Square(id)));
    ASSERT_NE(HeroItem(Gear(EQUIP_HORSE)), nullptr);
    EXPECT_TRUE(Shows(Square(HeroItem(Gear(EQUIP_HORSE))->id)));
    EXPECT_TRUE(Shows(TextWith("Mở Hộp Quà")));
    // The page that the bag filled when it opened shows no pet yet; the line says where the pet will be.
    EXPECT_TRUE(Shows(TextWith("ở trang Thú nuôi khi mở lại túi")));
    ExpectClientAgrees();
    Screenshot("gift-box-opened");

    // The pet page shows the pet that the bag found when it opened.
    g_pGameWorld->Windows().Close(WindowTag::Bag);
    RunFrames(2);
    Tap(Pic("ui/game_play/control/tui-do.png"));
    Tap("Thú nuôi");
    ASSERT_TRUE(Find<KuiItem>().IsPetPageShown());
    EXPECT_TRUE(Shows(support::Target(sample::kNpcs[sample::kNpcHound].name).In(Find<KuiItem>())));
    EXPECT_FALSE(Shows(support::Target("Chưa có").In(Find<KuiItem>())));
}

// The horse button says so when no horse is worn. A horse put on is ridden at once, and the button gets off it.
TEST_F(Bag, TheHorseButtonSaysWhenThereIsNoHorseAndGetsOffAWornOne) {
    EnterWorld({.prepare = [](sandbox::Character& hero) { Put(hero, Gear(EQUIP_HORSE), 0, 0); }});
    Tap(Pic("ui/game_play/control/len-ngua.png"));
    ASSERT_EQ(Received<RidePacket>().size(), 1u);
    WaitFor(TextWith("chưa có ngựa"));
    EXPECT_EQ(Hero().body.player.horse, kNoHorse);

    ASSERT_TRUE(sandbox::Equip(Hero(), *HeroItem(Gear(EQUIP_HORSE))));
    WaitUntil([] { return LocalPlayer().Body().m_Looks.riding; });
    Screenshot("riding");
    Tap(Pic("ui/game_play/control/len-ngua.png"));
    WaitUntil([] { return !LocalPlayer().Body().m_Looks.riding; });
}

TEST_F(Bag, EachOpenerKeepsOrReplacesAnOpenBag) {
    OpenBag();
    const struct {
        BagOpener opener;
        bool replaces, equipmentShown;
    } kCases[] = {
        {BagOpener::NpcShop, false, true},     {BagOpener::StoreBox, true, false},
        {BagOpener::ControlBar, false, false}, {BagOpener::Trade, true, false},
        {BagOpener::PlayerShop, false, false}, {BagOpener::MouseGet, true, true},
        {BagOpener::Enchase, false, true},     {BagOpener::ExchangeItem, false, true},
    };
    for (const auto& c : kCases) {
        const KuiItem* before = g_pGameWorld->Items().Bag();
        g_pGameWorld->Items().OpenBag(c.opener);
        RunFrames();
        const KuiItem* after = g_pGameWorld->Items().Bag();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after != before, c.replaces) << static_cast<int>(c.opener);
        EXPECT_EQ(after->IsEquipmentShown(), c.equipmentShown) << static_cast<int>(c.opener);
    }
}

TEST_F(Bag, PickModeOpensOnThePetPageAndTheFirstTapEndsIt) {
    OpenBag([](sandbox::Character& hero) { Put(hero, sample::kWolfPelt, 0, 0); });
    Send(NotifyClientMessage{.kind = ServerNotice::kOpenMouseGet, .value = 0});
    RunFrames(2);
    KuiItem& bag = Find<KuiItem>();
    EXPECT_TRUE(bag.IsPickMode());
    EXPECT_TRUE(bag.IsPetPageShown());
    Tap(Square(HeroItem(sample::kWolfPelt)->id));
    EXPECT_FALSE(bag.IsPickMode());
}

// Called out, the pet comes as a character of its own beside the player, the player's own, follows it about and
// along to another map, and goes when it is sent back.
TEST_F(Bag, ASummonedPetComesOutBesideThePlayerAndFollows) {
    OpenBag(GivePet);
    Tap("Thú nuôi");
    Tap("Triệu gọi");
    Tap(Pic("ui/equip/btt-close-normal.png").In(Find<KuiItem>()));
    WaitUntilGone(OfType<KuiItem>());
    const support::Target shown = support::Target("Linh Khuyển").In(g_pGameWorld->Map());
    WaitFor(shown);
    const auto pet = [] {
        const KNpc& body = LocalPlayer().Body();
        return NpcSet.FindNpcOwner(sample::kNpcHound, body.m_strName, KIND_COMPANION);
    };
    // Within a few cells of the player, and apart from its figure.
    const auto expectBeside = [&] {
        ASSERT_NE(pet(), 0);
        const double distance = KNpcSet::GetDistance(LocalPlayer().m_nIndex, pet());
        EXPECT_GE(distance, 2 * kCellSize);
        EXPECT_LE(distance, 5 * kCellSize);
    };
    expectBeside();
    Screenshot("pet-out");

    // Walked away from with the joystick, it catches up.
    const MapPoint start = LocalPlayer().Body().GetMpsPos();
    Press(kJoyStick);
    MoveTo(kJoyStick + Vec2(60, -30));
    Advance(2'000);
    Release();
    EXPECT_GE(sandbox::DistanceBetween(start, LocalPlayer().Body().GetMpsPos()), 8 * kCellSize);
    Advance(2'000);
    expectBeside();
    Screenshot("pet-following");

    SendToMap(sample::kWildMap.id, sample::wild::kSpawn);
    WaitFor(shown);
    expectBeside();

    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    Tap("Thú nuôi");
    Tap("Thu hồi");
    WaitUntil([&] { return pet() == 0; });
}

}  // namespace
