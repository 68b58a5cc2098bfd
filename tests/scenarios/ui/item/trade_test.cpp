// Trading with a scripted player of the town, wagering with one, and looking at one's equipment, all by touch. After
// each, the client shows what the sandbox holds, and no item or coin has been lost or made between the two players.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "net/protocol/trade_messages.h"
#include "sample/item_ids.h"
#include "sandbox/game/items.h"
#include "sandbox/game/town.h"
#include "sandbox/game/trade.h"
#include "support/scenario.h"
#include "ui/item/equipment_view.h"
#include "ui/item/trade_window.h"
#include "ui/item/wager_window.h"

namespace {

constexpr int kHeroMoney = 20'000;

std::multiset<uint32_t> operator+(std::multiset<uint32_t> a, const std::multiset<uint32_t>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

class Trading : public support::Scenario {
protected:
    void EnterWithGoods() {
        EnterGame({.prepare = [](sandbox::Character& hero) {
            hero.bagMoney = kHeroMoney;
            sandbox::GiveItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_RING)));
            sandbox::GiveItem(hero, sandbox::MakeItem(sample::kTownPortal, 5));
        }});
    }

    sandbox::Character& Partner(std::string_view name) {
        sandbox::Character* partner = Server().Get<sandbox::Town>().FindPlayer(utf2tcvn(DisplayView(name)));
        EXPECT_TRUE(partner);
        held = Holdings(Hero()) + Holdings(*partner);
        money = Hero().bagMoney + partner->bagMoney;
        return *partner;
    }

    // The people menu calls the core shell so.
    void Ask(const sandbox::Character& partner, bool wager) {
        g_pCoreShell->TradeApplyStart(NpcSet.SearchID(partner.body.id), wager);
        WaitFor(OfType<KuiPlayerTrade>());
    }

    // The scripted player asks; the player opens the waiting request and agrees.
    void AcceptInvitation(sandbox::Character& partner, bool wager) {
        Server().Get<sandbox::Trade>().Invite(Session(), partner, wager);
        WaitFor(Pic("ui/tools/icon-loi-moi.png"));
        Tap(Pic("ui/tools/icon-loi-moi.png"));
        Tap("Đồng ý");
        WaitFor(OfType<KuiPlayerTrade>());
    }

    KuiPlayerTrade& Window() { return Find<KuiPlayerTrade>(); }

    // A tap on the item in the bag, then on the popup's button.
    void OfferFromBag(const sample::ItemKind& kind) {
        const sandbox::Item* item = sandbox::FindItem(Hero(), kind);
        ASSERT_TRUE(item);
        const int index = LocalPlayer().m_ItemList.SearchID(item->id);
        const std::string name = "item_" + std::to_string(item->id);
        const engine::Node* bag = g_pGameWorld->Windows().Find(WindowTag::Bag);
        ASSERT_TRUE(bag);
        Tap(support::Target(name, [name](const engine::Node& node) { return node.Name() == name; }).In(*bag));
        Tap("Đặt vào");
        WaitUntil([&] { return Window().OwnCells()->Find(index) != nullptr; });
    }

    static std::multiset<uint32_t> Holdings(sandbox::Character& character) {
        std::multiset<uint32_t> ids;
        for (const sandbox::Item& item : character.items) ids.insert(item.id);
        return ids;
    }

    void ExpectNothingLostOrMade(sandbox::Character& partner) {
        EXPECT_EQ(Holdings(Hero()) + Holdings(partner), held);
        EXPECT_EQ(Hero().bagMoney + partner.bagMoney, money);
        std::multiset<uint32_t> shown;
        for (const PlayerItem& entry : LocalPlayer().m_ItemList.Items()) {
            if (entry.nPlace != POS_TRADE_PARTNER) shown.insert(Item[entry.nIdx].m_dwID);
        }
        EXPECT_EQ(shown, Holdings(Hero()));
        EXPECT_EQ(g_pCoreShell->GetGameData(GD_BAG_MONEY), Hero().bagMoney);
    }

    std::multiset<uint32_t> held;
    int money = 0;
};

TEST_F(Trading, AWholeTrade) {
    EnterWithGoods();
    sandbox::Character& partner = Partner("Phong");
    const uint32_t offered = sandbox::FindItem(partner, sandbox::kTradedGear)->id;
    const int price = sandbox::AskingPrice(sandbox::kTradedGear);
    Ask(partner, false);
    EXPECT_TRUE(Shows("Phong"));
    // He sells: his ring comes without money, and he names its price.
    EXPECT_TRUE(Shows("0 tiền"));
    WaitFor(TextWith(Format("giá %d tiền", price)));
    EXPECT_TRUE(g_pGameWorld->Windows().IsOpen(WindowTag::Bag));

    const uint32_t ring = sandbox::FindItem(Hero(), sample::Gear(EQUIP_RING))->id;
    OfferFromBag(sample::Gear(EQUIP_RING));
    // What the player types stands in the window, where the money was shown.
    const engine::Rect page = Find(Pic("ui/giao_dich/bg.png")).WorldBounds();
    // Locked with the ring alone, the offer is refused: Phong does not lock, and the player's side opens again.
    Tap(Pic("ui/giao_dich/btn_xanh_duong.png").In(Window()));
    WaitUntil([this] { return Window().MoneyBox()->IsEnabled(); });
    EXPECT_TRUE(Shows("Chờ đối phương khóa giao dịch"));
    EXPECT_FALSE(Window().TradeButton()->IsEnabled());
    Tap(*Window().MoneyBox());
    Type("1500");
    const engine::Rect typed = Find(support::Target("1500").In(*Window().MoneyBox())).WorldBounds();
    EXPECT_GE(typed.x, page.x + 20);
    EXPECT_LE(typed.x + typed.width, page.x + page.width);
    Screenshot("trade-typing");
    PressKey(engine::EditKey::Enter);
    EXPECT_TRUE(Shows("1500 tiền"));
    Tap(Pic("ui/giao_dich/btn_xanh_duong.png").In(Window()));
    EXPECT_TRUE(Shows("Đối phương đã khóa giao dịch"));
    Advance(8000);  // until the notices have gone
    Screenshot("trade");

    Tap(Pic("ui/giao_dich/btn_xanh_la.png").In(Window()));
    WaitUntilGone(OfType<KuiPlayerTrade>());
    EXPECT_EQ(Hero().bagMoney, kHeroMoney - 1500);
    EXPECT_TRUE(sandbox::FindItem(Hero(), offered));
    EXPECT_TRUE(sandbox::FindItem(partner, ring));
    ExpectNothingLostOrMade(partner);
}

// The partner plays rock, then scissors; the player plays paper twice, wins the first hand and loses the second.
TEST_F(Trading, TwoHandsOfAWager) {
    EnterWithGoods();
    sandbox::Character& partner = Partner("Khoa");
    AcceptInvitation(partner, true);
    ASSERT_TRUE(Window().IsWager());
    const uint32_t firstStake = Window().PartnerCells()->Entries().begin()->second.index;

    const auto playPaper = [this](std::string_view stake) {
        Fill(*Window().MoneyBox(), stake);
        Tap(Pic("ui/giao_dich/oan_tu_ti/khoa-chua-chon.png").In(Window()));
        Tap(Pic("ui/giao_dich/oan_tu_ti/bao-button-normal.png"));
        Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    };

    const uint32_t firstStakeId = Item[firstStake].m_dwID;
    playPaper("2000");
    EXPECT_TRUE(Shows(Pic("ui/giao_dich/oan_tu_ti/thang.png")));
    // The outcome stands between the two hands, covering neither.
    for (const char* hand : {"btn_your_choise_1.png", "btn_dest_choise_0.png"}) {
        EXPECT_FALSE(Find(Pic("ui/giao_dich/oan_tu_ti/thang.png"))
                         .WorldBounds()
                         .Intersects(Find(Pic(std::string("ui/giao_dich/oan_tu_ti/") + hand)).WorldBounds()))
            << hand;
    }
    Screenshot("wager-outcome");
    Advance(8000);  // until the notices over the partner's name have gone
    Screenshot("wager");
    EXPECT_EQ(Hero().bagMoney, kHeroMoney + sandbox::kScriptedStake);
    EXPECT_TRUE(sandbox::FindItem(Hero(), firstStakeId));
    ExpectNothingLostOrMade(partner);
    Advance(2500);

    OfferFromBag(sample::kTownPortal);
    playPaper("3000");
    EXPECT_TRUE(Shows(Pic("ui/giao_dich/oan_tu_ti/thua.png")));
    EXPECT_EQ(Hero().bagMoney, kHeroMoney + sandbox::kScriptedStake - 3000);
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kTownPortal), 0);
    EXPECT_EQ(sandbox::CountItems(partner, sample::kTownPortal), 5 + 1);
    ExpectNothingLostOrMade(partner);

    Tap(Pic("ui/common/btn_close.png").In(Window()));
    EXPECT_FALSE(Shows<KuiPlayerTrade>());
    RunFrames(2);
    EXPECT_FALSE(g_pCoreShell->GetTradeState());
    ExpectNothingLostOrMade(partner);
}

// A server may restart the wager and send the new hand's state only later: the window shows both sides unlocked at
// once, as the new hand begins.
TEST_F(Trading, ARestartedWagerShowsBothSidesUnlocked) {
    EnterWithGoods();
    AcceptInvitation(Partner("Khoa"), true);
    const support::Target lockFrame = Pic("ui/giao_dich/oan_tu_ti/lock_frame.png").In(Window());
    Tap(Pic("ui/giao_dich/oan_tu_ti/khoa-chua-chon.png").In(Window()));
    ASSERT_EQ(Count(lockFrame), 2);
    ASSERT_TRUE(Window().LockButton()->IsHighlighted());
    Screenshot("wager-locked");

    Send(TradeDecisionMessage{.outcome = TradeOutcome::kReopened});
    EXPECT_EQ(Count(lockFrame), 0);
    EXPECT_FALSE(Window().LockButton()->IsHighlighted());
    EXPECT_TRUE(Window().MoneyBox()->IsEnabled());
    EXPECT_FALSE(Window().TradeButton()->IsEnabled());
    Advance(8000);  // until the notices over the partner's name have gone
    Screenshot("wager-restarted");
}

TEST_F(Trading, ViewAPlayer) {
    EnterWithGoods();
    Ask(Partner("Trang"), false);
    Tap(support::Target("Thông tin").In(Window()));
    WaitFor(OfType<KuiParadeItem>());
    EXPECT_TRUE(Shows("Trang"));
    EXPECT_TRUE(Shows("Bến Liễu"));
    EXPECT_TRUE(Find<KuiParadeItem>().Boxes()->Mark(1, true));
    Advance(8000);  // until the notices over the window have gone
    Screenshot("view-equipment");
}

}  // namespace
