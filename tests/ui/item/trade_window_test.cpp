// The trade window and its wager, in the running game with a scripted player of the sandbox as the partner.
#include <gmock/gmock.h>

#include <string>
#include <vector>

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
#include "ui/item/trade_window.h"
#include "ui/item/wager_window.h"

namespace {

using testing::ElementsAre;

constexpr DisplayView kTrader = "Phong";  // the first of the scripted players
// What a hand's slot shows while nothing is picked, both before a choice and after a round is
// reset.
constexpr std::string_view kNotChosen = "ui/giao_dich/oan_tu_ti/btn_not_select.png";

// Tests act on the client by taps and requests and check it against the server's side. Hero() is
// the server's character and LocalPlayer() the client's, so items are matched between them by id,
// never by pool index. Start comes first in each test: before it there is no window to find and
// partner is null.
class TradeWindow : public support::Scenario {
protected:
    // The hero brings the money and one each of three items. The partner is known by the server's
    // id, which SearchID turns into the client's NPC index for the request; the window is there
    // once WaitFor returns.
    void Start(bool wager, int money = 3000) {
        EnterGame({.prepare = [money](sandbox::Character& hero) {
            hero.bagMoney = money;
            for (const auto& kind : {sample::kTownPortal, sample::kLantern, sample::kWildHerb}) {
                sandbox::GiveItem(hero, sandbox::MakeItem(kind));
            }
        }});
        partner = Server().Get<sandbox::Town>().FindPlayer(utf2tcvn(kTrader));
        g_pCoreShell->TradeApplyStart(NpcSet.SearchID(partner->body.id), wager);
        WaitFor(OfType<KuiPlayerTrade>());
    }

    // Looked up anew at each call, because a new trade puts another window in the old one's place.
    KuiPlayerTrade& Window() { return Find<KuiPlayerTrade>(); }

    // As the bag does: into the offer, or back into the bag.
    void Move(const sample::ItemKind& kind, bool intoOffer) {
        // The server is asked where the item lies now, so an item that is not on the expected side
        // fails here rather than in a later check.
        sandbox::Item* item = sandbox::FindItem(Hero(), kind, intoOffer ? POS_BAG : POS_TRADE);
        ASSERT_TRUE(item);
        const int index = LocalPlayer().m_ItemList.SearchID(item->id);
        g_pCoreShell->OperationRequest(
            OP_USE_ITEM, {{UOK_ITEM, index, item->at.nX, item->at.nY, 1, 1}, intoOffer ? UOC_BAG : UOC_TRADE_OFFER},
            intoOffer ? UOC_TRADE_OFFER : UOC_BAG);
        RunFrames(2);
    }

    // The item must already lie in the given place, since the result of the search is used at
    // once.
    int IndexOf(const sample::ItemKind& kind, int place) {
        return LocalPlayer().m_ItemList.SearchID(sandbox::FindItem(Hero(), kind, place)->id);
    }

    // The entries are ordered by their keys and not by when they were offered, so callers should
    // compare them in any order.
    std::vector<int> OwnEntries() {
        std::vector<int> indices;
        for (const auto& [key, entry] : Window().OwnCells()->Entries()) indices.push_back(entry.index);
        return indices;
    }

    // The tag marks the slot's holder; the picture belongs to its first child.
    engine::Node& OwnSlot() { return *Window().Folk()->FindByTag(KuiPlayerFolk::kOwnSlotTag)->Children().front(); }
    engine::Node& PartnerSlot() {
        return *Window().Folk()->FindByTag(KuiPlayerFolk::kPartnerSlotTag)->Children().front();
    }

    // The plain trade and the wager draw their lock buttons with different pictures, so the kind
    // of window decides which is tapped.
    void Lock() {
        Tap(Pic(Window().IsWager() ? "ui/giao_dich/oan_tu_ti/khoa-chua-chon.png" : "ui/giao_dich/btn_xanh_duong.png")
                .In(Window()));
    }

    // Set by Start and owned by the server's town.
    sandbox::Character* partner = nullptr;
};

TEST_F(TradeWindow, OffersNoMoreMoneyThanTheBagHolds) {
    Start(false, 100'000);
    // The entry is cut to the 100'000 in the bag, which leaves 0 there. The offer then reads as 10
    // units of 10'000.
    Fill(*Window().MoneyBox(), "123456");
    EXPECT_EQ(Window().OfferedMoney(), 100'000);
    EXPECT_EQ(Window().BagMoneyLeft(), 0);
    EXPECT_TRUE(Shows("10V tiền"));

    // An emptied box counts as 0 and gives the whole sum back to the bag.
    Fill(*Window().MoneyBox(), "");
    EXPECT_EQ(Window().OfferedMoney(), 0);
    EXPECT_EQ(Window().BagMoneyLeft(), 100'000);
    EXPECT_TRUE(Shows("0 tiền"));
}

TEST_F(TradeWindow, ShowsThePartnersMoneyInUnits) {
    Start(false);
    // Units start only above 10'000 here: 10'000 stays "10000" and 10'001 becomes "1V 1".
    // ShopPriceText already changes at 10'000, so the two are not interchangeable.
    for (const auto& [amount, text] :
         {std::pair(5'000, "5000 tiền"), std::pair(10'000, "10000 tiền"), std::pair(10'001, "1V 1 tiền"),
          std::pair(120'000, "12V tiền"), std::pair(123'456, "12V 3456 tiền")}) {
        Send(TradeMoneyMessage{.amount = amount});
        EXPECT_TRUE(Shows(text)) << amount;
    }
}

// Taking an item back and offering another leaves every other cell's record as it was.
TEST_F(TradeWindow, EveryOfferedItemKeepsItsOwnRecord) {
    Start(false);
    Move(sample::kTownPortal, true);
    Move(sample::kLantern, true);
    // Read before the portal goes back, so the later comparison shows that the lantern's entry
    // kept its index through the removal and the next offer.
    const int lantern = IndexOf(sample::kLantern, POS_TRADE);
    Move(sample::kTownPortal, false);
    Move(sample::kWildHerb, true);
    const int herb = IndexOf(sample::kWildHerb, POS_TRADE);
    EXPECT_THAT(OwnEntries(), testing::UnorderedElementsAre(lantern, herb));
    for (const auto& [key, entry] : Window().OwnCells()->Entries()) {
        // The key is built from the id of the item that the entry's index leads to, so an entry
        // that took over another's index would not match its key.
        EXPECT_EQ(key, "item_" + std::to_string(Item[entry.index].m_dwID));
        EXPECT_EQ(entry.container, UOC_TRADE_OFFER);
    }
    EXPECT_EQ(Window().PartnerCells()->Entries().size(), 1u);
}

TEST_F(TradeWindow, LockingTurnsTheMoneyOffAndTheTradeOn) {
    Start(false);
    EXPECT_TRUE(Shows("Chờ đối phương khóa giao dịch"));
    EXPECT_FALSE(Window().TradeButton()->IsEnabled());
    EXPECT_TRUE(Window().MoneyBox()->IsEnabled());
    EXPECT_EQ(Count(Pic("ui/giao_dich/lock_frame_1.png")), 0);

    Fill(*Window().MoneyBox(), "700");
    // The scripted partner locks as well, so both sides get a lock frame and the trade button
    // comes on.
    Lock();
    const int sent = Received<TradeMoveMoneyPacket>().back().amount;  // copied out of the packed record
    EXPECT_EQ(sent, 700);
    EXPECT_TRUE(Shows("Đối phương đã khóa giao dịch"));
    EXPECT_EQ(Count(Pic("ui/giao_dich/lock_frame_1.png")), 2);
    EXPECT_TRUE(Window().TradeButton()->IsEnabled());
    EXPECT_FALSE(Window().MoneyBox()->IsEnabled());
}

// The touched cell's icon turns yellow; a touch elsewhere on the window turns it back.
TEST_F(TradeWindow, TouchesPickTheCellUnderTheFinger) {
    Start(false);
    Move(sample::kTownPortal, true);
    const int portal = IndexOf(sample::kTownPortal, POS_TRADE);
    // The same sprite is looked at after both taps: only its colour may change, the cell must not
    // be rebuilt.
    const engine::Sprite* icon = Window().OwnCells()->Icon(portal);
    ASSERT_TRUE(icon);
    TapAt(Window().OwnCells()->Square(portal)->WorldBounds().Center());
    EXPECT_EQ(icon->GetColor(), engine::kYellow);
    EXPECT_EQ(Window().OwnCells()->Find(portal)->rect, Window().OwnCells()->Square(portal)->WorldBounds());
    g_pGameWorld->Windows().Remove(WindowTag::Description);  // the touch opened the item's popup
    // This point has to lie on the window but off the cell.
    TapAt({200, 300});
    EXPECT_EQ(icon->GetColor(), engine::kWhite);
    EXPECT_TRUE(Shows<KuiPlayerTrade>());
}

TEST_F(TradeWindow, APlainTradeClosesWhenTheServerRestartsIt) {
    Start(false);
    // The same outcome leaves a wager open and only clears it, as ARestartedWagerShowsNoOldStake
    // checks.
    Send(TradeDecisionMessage{.outcome = TradeOutcome::kReopened});
    EXPECT_FALSE(Shows<KuiPlayerTrade>());
}

TEST_F(TradeWindow, ClosingCancelsTheTrade) {
    Start(false);
    Tap(Pic("ui/common/btn_close.png").In(Window()));
    EXPECT_FALSE(Shows<KuiPlayerTrade>());
    EXPECT_EQ(Received<TradeDecisionPacket>().back().decision, TRADE_CANCEL);
    // The packet alone would not show that the server acted on it, so its deal must be gone too.
    EXPECT_FALSE(Server().Get<sandbox::Trade>().DealOf(Session()));
}

TEST_F(TradeWindow, ClosingTheBagCancelsTheTrade) {
    Start(false);
    const engine::Node* bag = g_pGameWorld->Windows().Find(WindowTag::Bag);
    ASSERT_TRUE(bag);
    // The search is limited to the bag, so the tap closes that window and the trade has to follow
    // by itself. Touches must not stay blocked afterwards.
    Tap(Pic("ui/equip/btt-close-normal.png").In(*bag));
    EXPECT_FALSE(Shows<KuiPlayerTrade>());
    EXPECT_EQ(Received<TradeDecisionPacket>().back().decision, TRADE_CANCEL);
    EXPECT_FALSE(g_pGameWorld->Windows().IsTouchBlocked());
}

// A window left over from a trade that the server closed without an outcome goes quietly: a cancellation now would
// end the new trade.
TEST_F(TradeWindow, ANewTradeReplacesALeftOverWindowWithoutCancelling) {
    Start(false);
    Send(TradeChangeStateMessage{.phase = TradePhase::kClosed, .npcId = partner->body.id});
    const KuiPlayerTrade* old = &Window();
    // Clears the record, so the empty list at the end speaks only of the replacement.
    Server().ForgetReceived();
    // A wager this time, so the kind of window also tells the new one from the old.
    Send(TradeChangeStateMessage{.phase = TradePhase::kStarted, .npcId = partner->body.id, .wager = 1});
    EXPECT_NE(&Window(), old);
    EXPECT_TRUE(Window().IsWager());
    EXPECT_THAT(Received<TradeDecisionPacket>(), testing::IsEmpty());
}

TEST_F(TradeWindow, AHandBeforeLockingChangesNothing) {
    Start(true);
    Tap(Pic("ui/giao_dich/oan_tu_ti/bao-button-normal.png"));
    EXPECT_EQ(Window().ChosenHand(), HAND_NONE);
    EXPECT_EQ(OwnSlot().ShownPicture(), kNotChosen);
    Lock();
    Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    // Locking sends a decision of its own, so the list need not be empty; it must only hold no
    // confirmation.
    EXPECT_THAT(Received<TradeDecisionPacket>(),
                testing::Each(testing::Field(&TradeDecisionPacket::decision, testing::Ne(TRADE_CONFIRM))));
}

// The partner plays rock, scissors and paper in turn; the player plays paper each time.
TEST_F(TradeWindow, EachHandShowsItsOutcomeThenStartsAfresh) {
    Start(true);
    // In the order of the partner's hands: paper beats rock, loses to scissors and ties with
    // paper. A change to the scripted hands needs a change here.
    const std::string_view outcomes[] = {"ui/giao_dich/oan_tu_ti/thang.png", "ui/giao_dich/oan_tu_ti/thua.png",
                                         "ui/giao_dich/oan_tu_ti/hoa.png"};
    for (int hand = 0; hand < 3; ++hand) {
        Fill(*Window().MoneyBox(), "100");
        Lock();
        Tap(Pic("ui/giao_dich/oan_tu_ti/bao-button-normal.png"));
        EXPECT_EQ(Window().ChosenHand(), HAND_PAPER);
        EXPECT_EQ(OwnSlot().ShownPicture(), "ui/giao_dich/oan_tu_ti/btn_your_choise_1.png");
        Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
        EXPECT_EQ(Received<TradeDecisionPacket>().back().value, HAND_PAPER);

        // The window's data is cleared as soon as the outcome arrives, but the pictures of both
        // hands stay until the outcome's time is over. That is why the two are checked on either
        // side of the wait.
        EXPECT_TRUE(Window().Folk()->IsOutcomeShown());
        EXPECT_EQ(Window().Folk()->Result().ShownPicture(), outcomes[hand]);
        EXPECT_EQ(PartnerSlot().ShownPicture(),
                  "ui/giao_dich/oan_tu_ti/btn_dest_choise_" + std::to_string(sandbox::kScriptedHands[hand]) + ".png");
        // A new hand: nothing staked, no hand chosen.
        EXPECT_EQ(Window().OfferedMoney(), 0);
        EXPECT_EQ(Window().ChosenHand(), HAND_NONE);
        // The stake changes hands with each outcome, so the expected sum is read from the server
        // instead of being worked out.
        EXPECT_EQ(Window().BagMoneyLeft(), Hero().bagMoney);
        EXPECT_TRUE(Window().OwnCells()->Entries().empty());

        // Seconds become milliseconds, with 100 more to be past the end.
        Advance(static_cast<int>(KuiPlayerFolk::kOutcomeSeconds * 1000) + 100);
        EXPECT_FALSE(Window().Folk()->IsOutcomeShown());
        EXPECT_EQ(OwnSlot().ShownPicture(), kNotChosen);
        EXPECT_EQ(PartnerSlot().ShownPicture(), kNotChosen);
    }
}

TEST_F(TradeWindow, ARestartedWagerShowsNoOldStake) {
    Start(true);
    Fill(*Window().MoneyBox(), "250");
    // The partner's stake must be seen first, or its absence after the restart would prove
    // nothing.
    ASSERT_TRUE(Shows("1000 tiền"));
    ASSERT_EQ(Window().PartnerCells()->Entries().size(), 1u);
    Send(TradeDecisionMessage{.outcome = TradeOutcome::kReopened});
    ASSERT_TRUE(Shows<KuiPlayerTrade>());
    EXPECT_FALSE(Shows("1000 tiền"));
    EXPECT_FALSE(Shows("250 tiền"));
    // One for each side.
    EXPECT_EQ(Count("0 tiền"), 2);
    EXPECT_TRUE(Window().PartnerCells()->Entries().empty());
    EXPECT_EQ(Window().OfferedMoney(), 0);
}

// The outcome's own reset must not take away a hand that was picked before it came.
TEST_F(TradeWindow, AHandPickedWhileTheOutcomeShowsIsKept) {
    Start(true);
    Lock();
    Tap(Pic("ui/giao_dich/oan_tu_ti/bao-button-normal.png"));
    Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    ASSERT_TRUE(Window().Folk()->IsOutcomeShown());
    // The next round is locked while the last outcome still shows; picking a hand then ends the
    // outcome early.
    Lock();
    Tap(Pic("ui/giao_dich/oan_tu_ti/keo-button-normal.png"));
    EXPECT_FALSE(Window().Folk()->IsOutcomeShown());
    // Runs past the moment when the outcome would have ended by itself, so a reset still waiting
    // would have cleared the scissors by now.
    Advance(static_cast<int>(KuiPlayerFolk::kOutcomeSeconds * 1000) + 100);
    EXPECT_EQ(Window().Folk()->OwnHand(), HAND_SCISSORS);
    EXPECT_EQ(OwnSlot().ShownPicture(), "ui/giao_dich/oan_tu_ti/btn_your_choise_2.png");
    Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    EXPECT_EQ(Received<TradeDecisionPacket>().back().value, HAND_SCISSORS);
    EXPECT_TRUE(Window().Folk()->IsOutcomeShown());
}

TEST_F(TradeWindow, PlayingWithoutAHandOfThisRoundSendsNothing) {
    Start(true);
    Lock();
    Tap(Pic("ui/giao_dich/oan_tu_ti/keo-button-normal.png"));
    Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    ASSERT_EQ(Received<TradeDecisionPacket>().back().decision, TRADE_CONFIRM);
    // Lets the first round's outcome pass, so its scissors are no longer shown when the next round
    // is locked.
    Advance(3000);

    Server().ForgetReceived();
    Lock();
    Tap(Pic("ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png"));
    // Exactly one decision, the lock: the tap on the play button added none, and the hand of the
    // round before was not sent again.
    EXPECT_THAT(Received<TradeDecisionPacket>(),
                ElementsAre(testing::Field(&TradeDecisionPacket::decision, TRADE_LOCK)));
    EXPECT_EQ(OwnSlot().ShownPicture(), kNotChosen);
}

}  // namespace
