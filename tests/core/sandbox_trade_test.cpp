// Trades and wagers of the core with a scripted player of the sandbox, over a real connection. After each step the
// client's items and money must be the server's, and no item may be lost or doubled between the two players.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/item/item.h"
#include "core/npc/npc_set.h"
#include "core/protocol/client_commands.h"
#include "sample/item_ids.h"
#include "sandbox/game/items.h"
#include "sandbox/game/town.h"
#include "sandbox/game/trade.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_core_fixture.h"

namespace {

using ItemIds = std::set<std::pair<uint32_t, int>>;  // server id and position kind

// The expected sums are computed from this amount. It has to cover the largest offer here, 1000.
constexpr int kHeroMoney = 3000;

class SandboxTrade : public support::SandboxCoreFixture {
protected:
    // Money and items are given before the log-in, so the character already owns them when it
    // enters. The snapshot in `before` comes last, once the partner is known, because it covers
    // both players.
    void SetUp() override {
        SandboxCoreFixture::SetUp();
        hero->bagMoney = kHeroMoney;
        sandbox::GiveItem(*hero, sandbox::MakeItem(sample::kTownPortal, 3));
        sandbox::GiveItem(*hero, sandbox::MakeItem(sample::Gear(EQUIP_RING)));
        LogInHero();
        Play(3);
        partner = &box->Game().Get<sandbox::Town>().Players().front();
        before = ServerItems(*hero);
        before.merge(ServerItems(*partner));
    }

    // The key holds the kind of place but not the cell, so a move within the bag leaves the set
    // unchanged, while a move from the bag into the offer changes it.
    static ItemIds ServerItems(sandbox::Character& character) {
        ItemIds ids;
        for (const sandbox::Item& item : character.items) ids.emplace(item.id, item.at.nPlace);
        return ids;
    }

    static ItemIds ClientItems() {
        ItemIds ids;
        for (const PlayerItem& entry : LocalPlayer().m_ItemList.Items()) {
            // The client keeps the partner's offer in its own item list under a separate place.
            // The server counts those items with the partner, so they are left out before
            // comparing with the hero's.
            if (entry.nPlace != POS_TRADE_PARTNER) ids.emplace(Item[entry.nIdx].m_dwID, entry.nPlace);
        }
        return ids;
    }

    // The client shows what the server holds, and the two players hold what they held together.
    void ExpectInStep() {
        EXPECT_EQ(ClientItems(), ServerItems(*hero));
        EXPECT_EQ(g_pCoreShell->GetGameData(GD_BAG_MONEY), hero->bagMoney);
        ItemIds now = ServerItems(*hero);
        now.merge(ServerItems(*partner));
        std::set<uint32_t> idsBefore, idsNow;
        // Places are dropped here because a trade moves items between them. Equal id sets show
        // that nothing was lost or added. An id held at two different places would still pass that
        // check, so the number of id and place pairs is compared as well.
        for (const auto& [id, place] : before) idsBefore.insert(id);
        for (const auto& [id, place] : now) idsNow.insert(id);
        EXPECT_EQ(idsNow, idsBefore);
        EXPECT_EQ(now.size(), before.size());
    }

    // Looks the partner up by server id on each call. The tests pass the result on as the target
    // of a trade request, so it has to be a real index above 0.
    int PartnerNpc() const { return NpcSet.SearchID(partner->body.id); }

    // Joins both sides' knowledge of one item: the cell comes from the server's record, the index
    // from the client's list, and the shared id links them. The hero must own an item of this
    // kind, since the result of the search is dereferenced.
    KUiObjAtContRegion BagRecord(const sample::ItemKind& kind) {
        sandbox::Item* item = sandbox::FindItem(*hero, kind);
        const int index = LocalPlayer().m_ItemList.SearchID(item->id);
        return {{UOK_ITEM, index, item->at.nX, item->at.nY, 1, 1}, UOC_BAG};
    }

    // The record names the bag as the source, so the item must still lie there when this is
    // called.
    void Offer(const sample::ItemKind& kind) {
        g_pCoreShell->OperationRequest(OP_USE_ITEM, BagRecord(kind), UOC_TRADE_OFFER);
        Play();
    }

    // The money is set before the lock, and both requests go out ahead of the same `Play`. Whether
    // the lock held is left to the caller, because the partner may turn the sum down.
    void LockWith(int money) {
        g_pCoreShell->OperationRequest(OP_TRADE_SET_MONEY, money);
        g_pCoreShell->OperationRequest(OP_TRADE_LOCK);
        Play();
    }

    // Points at a player held by the server's town. The fixture does not own it.
    sandbox::Character* partner = nullptr;
    // Items of both players together, taken once in `SetUp`. `ExpectInStep` measures later states
    // against it, so a test must not hand out further items.
    ItemIds before;
};

TEST_F(SandboxTrade, ExchangesBothOffersWhole) {
    const int partnerMoney = partner->bagMoney;
    ASSERT_GT(PartnerNpc(), 0);
    g_pCoreShell->TradeApplyStart(PartnerNpc(), false);
    Play();
    ASSERT_EQ(Notified(NTF_TRADE_OPEN).size(), 1u);
    const auto [shown, wager] = Notified(NTF_TRADE_OPEN).front();
    EXPECT_EQ(shown.name, partner->body.name);
    EXPECT_EQ(shown.menuState, partner->body.level);
    EXPECT_FALSE(wager);

    const auto offered = Notified(NTF_TRADE_PARTNER_ITEM);
    // The partner's offer arrives with the opening of the trade, before the hero has offered
    // anything: first the item, then the money.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(std::get<0>(offered[0]).kind, UOK_ITEM);
    // The server id is kept rather than the client index, because the item is later searched for
    // among the hero's items on the server.
    const uint32_t partnerItem = Item[std::get<0>(offered[0]).index].m_dwID;
    // The ring is for sale: no money comes with it.
    EXPECT_EQ(std::get<0>(offered[1]), (KUiObjAtRegion{.kind = UOK_MONEY, .index = 0}));

    // The id has to be read now. Once the trade is done, the hero no longer holds the ring and a
    // search by kind would not find it with him.
    const uint32_t ring = sandbox::FindItem(*hero, sample::Gear(EQUIP_RING))->id;
    Offer(sample::Gear(EQUIP_RING));
    const auto own = Notified(NTF_ITEM_CHANGED);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(std::get<0>(own.back()).container, UOC_TRADE_OFFER);
    EXPECT_TRUE(std::get<1>(own.back()));
    ExpectInStep();

    // Less than the seller's price opens the player's side again, and the seller does not lock.
    const int price = sandbox::AskingPrice(sandbox::kTradedGear);
    LockWith(price - 1);
    EXPECT_FALSE(g_pCoreShell->GetGameData(GD_TRADE_STATE, TradeFlag::OwnLocked));
    EXPECT_FALSE(g_pCoreShell->GetGameData(GD_TRADE_STATE, TradeFlag::PartnerLocked));
    // Confirming while neither side is locked must not end the trade.
    g_pCoreShell->OperationRequest(OP_TRADE_CONFIRM, 0);
    Play();
    EXPECT_TRUE(g_pCoreShell->GetTradeState());

    // This sum meets the asking price, so the seller locks too. The client's bag money already
    // falls to 3000 - 1000 = 2000 at the lock, before the deal is confirmed.
    LockWith(1000);
    EXPECT_TRUE(g_pCoreShell->GetGameData(GD_TRADE_STATE, TradeFlag::OwnLocked));
    EXPECT_TRUE(g_pCoreShell->GetGameData(GD_TRADE_STATE, TradeFlag::PartnerLocked));
    EXPECT_EQ(g_pCoreShell->GetGameData(GD_BAG_MONEY), kHeroMoney - 1000);

    g_pCoreShell->OperationRequest(OP_TRADE_CONFIRM, 0);
    Play();
    EXPECT_FALSE(g_pCoreShell->GetTradeState());
    // The flag is false when the trade is over. The wager test sees true after a hand, when the
    // trade window stays open.
    EXPECT_EQ(std::get<0>(Notified(NTF_TRADE_END).back()), false);
    EXPECT_EQ(hero->bagMoney, kHeroMoney - 1000);
    EXPECT_EQ(partner->bagMoney, partnerMoney + 1000);
    EXPECT_TRUE(sandbox::FindItem(*hero, partnerItem));
    EXPECT_TRUE(sandbox::FindItem(*partner, ring));
    ExpectInStep();
}

TEST_F(SandboxTrade, CancellingBringsTheOfferHome) {
    g_pCoreShell->TradeApplyStart(PartnerNpc(), false);
    Play();
    Offer(sample::kTownPortal);
    // The offer is locked before it is cancelled, so the 500 and the three portals have to come
    // back from a locked state.
    LockWith(500);
    g_pCoreShell->OperationRequest(OP_TRADE_CANCEL);
    Play();
    EXPECT_FALSE(g_pCoreShell->GetTradeState());
    EXPECT_EQ(hero->bagMoney, kHeroMoney);
    EXPECT_EQ(sandbox::CountItems(*hero, sample::kTownPortal), 3);
    EXPECT_EQ(sandbox::CountItems(*partner, sample::kTownPortal, POS_TRADE), 0);
    ExpectInStep();
}

// The partner plays rock, then scissors. Paper wins the first hand and loses the second.
TEST_F(SandboxTrade, WagerSettlesEachHandAndGoesOn) {
    sandbox::Trade& trade = box->Game().Get<sandbox::Trade>();
    const int partnerMoney = partner->bagMoney;
    // The server side sends the invitation here, with true asking for a wager. The deal exists
    // once the client has answered the system message, so the reply must come before `DealOf` is
    // checked.
    trade.Invite(*hero->session, *partner, true);
    Play();
    const KSystemMessage invitation = std::get<0>(Notified(NTF_SYSTEM_MESSAGE).back());
    // The reply dereferences the inviting player, so a message without one has to stop the test
    // here.
    ASSERT_TRUE(invitation.player);
    EXPECT_EQ(invitation.subKind, SMCT_GAME_INVITE);
    g_pCoreShell->OperationRequest(OP_GAME_INVITE_REPLY, *invitation.player, true);
    Play();
    ASSERT_TRUE(trade.DealOf(*hero->session));
    ASSERT_TRUE(std::get<1>(Notified(NTF_TRADE_OPEN).front()));
    const uint32_t firstStake = Item[std::get<0>(Notified(NTF_TRADE_PARTNER_ITEM).front()).index].m_dwID;

    LockWith(400);
    g_pCoreShell->OperationRequest(OP_TRADE_CONFIRM, 1);
    Play();
    // The partner's hand is the last entry but one, so it is counted from the end of the list.
    EXPECT_EQ(std::get<0>(Notified(NTF_TRADE_OPER_DATA).at(Notified(NTF_TRADE_OPER_DATA).size() - 2)),
              sandbox::kScriptedHands[0]);
    EXPECT_EQ(std::get<0>(Notified(NTF_TRADE_END).back()), true);
    EXPECT_TRUE(g_pCoreShell->GetTradeState());
    // The hero's own 400 return to him along with the partner's stake, so his money grows by that
    // stake alone.
    EXPECT_EQ(hero->bagMoney, kHeroMoney + sandbox::kScriptedStake);
    EXPECT_TRUE(sandbox::FindItem(*hero, firstStake));
    ExpectInStep();

    Offer(sample::Gear(EQUIP_RING));
    // The ring has already left the bag for the offer, so the search names the trade place.
    const uint32_t ring = sandbox::FindItem(*hero, sample::Gear(EQUIP_RING), POS_TRADE)->id;
    LockWith(400);
    g_pCoreShell->OperationRequest(OP_TRADE_CONFIRM, 1);
    Play();
    // The lost second hand costs the hero 400 and the ring. The partner's second stake goes back
    // to him, so his balance shows the first loss and the 400 won.
    EXPECT_EQ(hero->bagMoney, kHeroMoney + sandbox::kScriptedStake - 400);
    EXPECT_EQ(partner->bagMoney, partnerMoney - sandbox::kScriptedStake + 400);
    EXPECT_TRUE(sandbox::FindItem(*partner, ring));
    ExpectInStep();

    g_pCoreShell->OperationRequest(OP_TRADE_CANCEL);
    Play();
    EXPECT_FALSE(g_pCoreShell->GetTradeState());
    // The deal must be gone on the server as well as in the client's window.
    EXPECT_FALSE(trade.DealOf(*hero->session));
    ExpectInStep();
}

}  // namespace
