/*
 * Runs item-and-money exchanges between a session and a sessionless partner, either as a sale at a
 * fixed price or as repeated hands of a three-way wager. A deal begins through an application or
 * an accepted invitation, takes offers while unlocked, and then passes through lock and confirm
 * before it is settled. Packet handlers look the deal up in a map keyed by session address, and
 * the steps behind them share that one record. Offered items wait in the trade place of their
 * owner's item list, while offered money is only a number until settlement. Cancelling therefore
 * moves items back but has no money to refund.
 */
#include "sandbox/game/trade.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/trade_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/town.h"

namespace sandbox {
namespace {

// Hands run from 0 to 2, and PlayHand also uses this count as the modulus that decides the winner.
constexpr int kHandCount = 3;

// The pointers lead into character.items and are gathered before anything moves, so callers can
// take items out while they loop. That relies on the remaining items keeping their addresses when
// one is removed.
std::vector<Item*> Offered(Character& character) {
    std::vector<Item*> offered;
    for (Item& item : character.items) {
        if (item.at.nPlace == POS_TRADE) offered.push_back(&item);
    }
    return offered;
}

int OfferedCount(Character& character) { return static_cast<int>(Offered(character).size()); }

// Back into the bag, or into the store box when the bag has filled up meanwhile.
void ReturnHome(Character& character) {
    for (Item* item : Offered(character)) {
        // The search runs anew for each item, because the previous one may have filled the cell
        // found before. With neither bag nor store free, the item stays where it is.
        const auto cell = FreeCell(character).value_or(FreeCell(character, POS_REPOSITORY).value_or(ItemPos{}));
        if (cell.nPlace == POS_NONE) continue;
        PutItem(character, TakeItem(character, *item), cell);
    }
}

void HandOver(Character& from, Character& to) {
    for (Item* item : Offered(from)) {
        Item taken = TakeItem(from, *item);
        // The old position is a cell among the giver's items and means nothing to the receiver.
        taken.at = {};
        GiveItem(to, taken);
    }
}

// While trading, the client shows the bag less the offer.
void SyncOffer(Session& session, int offer) {
    const Character& character = session.character;
    session.Send(
        SyncMoneyMessage{.bagMoney = character.bagMoney, .storeMoney = character.storeMoney, .tradeMoney = offer});
}

// Whether each side has the bag cells for what it takes and for its own offer coming back.
bool HasRoom(Character& own, Character& other, bool wager) {
    // Offered items no longer lie in the bag, so a plain trade needs cells just for what comes in.
    // In a wager either side may win and get its own stake back as well: with 2 items against 1,
    // each side needs 3 free cells, where a plain trade needs 1 and 2.
    const int ownOffer = OfferedCount(own), otherOffer = OfferedCount(other);
    const int ownNeeds = otherOffer + (wager ? ownOffer : 0);
    const int otherNeeds = ownOffer + (wager ? otherOffer : 0);
    return FreeCellCount(own) >= ownNeeds && FreeCellCount(other) >= otherNeeds;
}

// Subtracting from the limit avoids forming a sum that could overflow. A negative gain fits
// whenever the bag is within the limit.
bool FitsMoney(const Character& character, int gain) { return gain <= kMoneyLimit - character.bagMoney; }

}  // namespace

// Multiplying before dividing keeps the rounding loss small: 2 items at 75 give 150 * 50 / 100 =
// 75. The floor of 1 matters because a deal's price of 0 means that nothing is asked.
int AskingPrice(const sample::ItemKind& kind, int count) {
    return std::max(1, sample::ItemPrice(kind) * count * kAskingPercent / 100);
}

Trade::Trade(GameServer& server) : Family(server) {
    server.On<TradeApplyStartPacket>([this](Session& session, const TradeApplyStartPacket& packet) {
        OnApply(session, packet.npcId, packet.wager != 0);
    });
    server.On<TradeReplyInvitePacket>([this](Session& session, const TradeReplyInvitePacket& packet) {
        OnReply(session, packet.accept != 0, packet.request);
    });
    server.On<TradeMoveMoneyPacket>(
        [this](Session& session, const TradeMoveMoneyPacket& packet) { OnMoney(session, packet.amount); });
    // Uses listens to the same packet but acts only when the target place is POS_NONE, while
    // OnUseItem accepts only moves between bag and trade, so no packet is handled by both.
    server.On<UseItemPacket>([this](Session& session, const UseItemPacket& packet) {
        OnUseItem(session, packet.itemId, packet.place, packet.targetPlace);
    });
    server.On<TradeDecisionPacket>([this](Session& session, const TradeDecisionPacket& packet) {
        OnDecision(session, packet.decision, packet.value);
    });
}

// The request number ties the later answer to this entry. The entry lasts until it is answered or
// the session enters a map or leaves.
void Trade::Invite(Session& session, Character& partner, bool wager) {
    const int request = m_nextRequest++;
    m_invitations[request] = {&session, &partner, wager};
    session.Send(TradeApplyStartMessage{.request = request, .npcId = partner.body.id, .wager = wager});
}

// The pointer leads into m_deals and is valid only until that deal is erased.
const Trade::Deal* Trade::DealOf(const Session& session) const {
    const auto found = m_deals.find(&session);
    return found != m_deals.end() ? &found->second : nullptr;
}

void Trade::OnEnterMap(Session& session) { Forget(session); }

// Both maps hold the session's raw address, so its entries have to go before the session does.
void Trade::OnLeave(Session& session) { Forget(session); }

// The items that the client was shown in the offers come home without a word; a map entry describes every item anew.
void Trade::Forget(Session& session) {
    std::erase_if(m_invitations, [&](const auto& entry) { return entry.second.session == &session; });
    const auto found = m_deals.find(&session);
    if (found == m_deals.end()) return;
    // Only items need moving, on both sides; offered money never left either bag.
    for (Character* character : {&session.character, found->second.partner}) {
        for (Item* item : Offered(*character)) {
            item->at = FreeCell(*character).value_or(FreeCell(*character, POS_REPOSITORY).value_or(item->at));
        }
    }
    m_deals.erase(found);
}

// Callers first check that the session has no deal, since the assignment would overwrite it and
// leave its offered items behind.
void Trade::Start(Session& session, Character& partner, bool wager) {
    Deal& deal = m_deals[&session] = {.partner = &partner, .wager = wager};
    session.Send(TradeChangeStateMessage{.phase = TradePhase::kStarted, .npcId = partner.body.id, .wager = wager});
    OfferFromPartner(session, deal);
}

// A plain trade offers the first item that may be traded, for its price; a wager stakes it and some money.
void Trade::OfferFromPartner(Session& session, Deal& deal) {
    Character& partner = *deal.partner;
    const auto item = std::ranges::find_if(partner.items,
                                           [](const Item& held) { return held.at.nPlace == POS_BAG && !held.noTrade; });
    // This runs again for each hand of a wager. There the price stays 0, which lets Lock accept
    // any stake, even an empty one.
    deal.price = 0;
    if (item != partner.items.end()) {
        MoveItem(partner, *item, POS_TRADE);
        // The item lies in the partner's own trade place, but the player's client has to show it
        // on the other side of the window.
        SyncItemMessage shown = DescribeItem(*item);
        shown.cell.place = POS_TRADE_PARTNER;
        session.Send(shown);
        if (!deal.wager) deal.price = AskingPrice(item->kind, item->count);
    }
    // A partner with 400 left stakes 400, not the full 1000.
    deal.other.money = deal.wager ? std::min(kScriptedStake, partner.bagMoney) : 0;
    session.Send(TradeMoneyMessage{.amount = deal.other.money});
    TellPrice(session, deal);
}

// Wagers have no price, so this stays silent for them.
void Trade::TellPrice(Session& session, const Deal& deal) {
    const std::vector<Item*> offered = Offered(*deal.partner);
    if (deal.price == 0 || offered.empty()) return;
    Talk::Show(session, ScriptAction::kSystemMessage,
               t_sprintf("%s: %s giá %d tiền, bạn đặt đủ tiền rồi khóa giao dịch nhé.",
                         tcvn2utf8(deal.partner->body.name).view(), sample::ItemName(offered.front()->kind).c_str(),
                         deal.price));
}

// The value is 0 except when PlayHand reveals the partner's hand through it.
void Trade::SyncState(Session& session, const Deal& deal, int value) const {
    session.Send(TRADE_STATE_SYNC{.ownLock = deal.own.locked,
                                  .partnerLock = deal.other.locked,
                                  .ownConfirm = deal.own.confirmed,
                                  .partnerConfirm = deal.other.confirmed,
                                  .windowValue = static_cast<uint8_t>(value)});
}

void Trade::OnApply(Session& session, uint32_t npcId, bool wager) {
    Character* partner = m_server.Get<Town>().FindPlayer(npcId);
    const bool busy = std::ranges::any_of(m_deals, [&](const auto& entry) { return entry.second.partner == partner; });
    // The null test has to come before Sees, which dereferences the partner. A partner serves one
    // deal at a time, so an application to one already trading is refused.
    if (m_deals.contains(&session) || !partner || busy || !session.Sees(partner->body)) {
        return session.Show(ShownMessage::kTradeRefused, static_cast<int32_t>(npcId));
    }
    Start(session, *partner, wager);
}

void Trade::OnReply(Session& session, bool accept, int request) {
    const auto found = m_invitations.find(request);
    if (found == m_invitations.end() || found->second.session != &session) return;
    // Copied because erasing destroys the entry. Any answer from the invited session uses the
    // invitation up, even a refusal or one given during another deal.
    const Invitation invitation = found->second;
    m_invitations.erase(found);
    if (accept && !m_deals.contains(&session)) Start(session, *invitation.partner, invitation.wager);
}

void Trade::OnMoney(Session& session, int amount) {
    const auto found = m_deals.find(&session);
    if (found == m_deals.end()) return;
    Side& own = found->second.own;
    if (!own.locked && amount >= 0 && amount <= session.character.bagMoney) own.money = amount;
    // The stored amount goes back even when the request was rejected, which corrects the client.
    // With 500 in the bag, a request for 800 leaves the earlier offer standing.
    SyncOffer(session, own.money);
}

void Trade::OnUseItem(Session& session, uint32_t itemId, int from, int to) {
    const auto found = m_deals.find(&session);
    Item* item = FindItem(session.character, itemId);
    // The place named by the client must match the server's record, or the move is dropped.
    if (found == m_deals.end() || !item || item->at.nPlace != from) return;
    const bool putIn = to == POS_TRADE && from == POS_BAG;
    const bool takeBack = from == POS_TRADE && to == POS_BAG;
    if (!putIn && !takeBack) return;

    // A locked offer is frozen, so what Confirm checks and settles is what was locked.
    if (found->second.own.locked) return SyncOffer(session, found->second.own.money);
    if (putIn && item->noTrade) return session.Show(ShownMessage::kCannotHandle);
    if (!MoveItem(session.character, *item, to)) session.Show(ShownMessage::kTradeBagFull);
}

void Trade::OnDecision(Session& session, int decision, int value) {
    const auto found = m_deals.find(&session);
    if (found == m_deals.end()) return;
    switch (decision) {
        case TRADE_CANCEL: return Cancel(session);
        case TRADE_LOCK: return Lock(session, found->second);
        case TRADE_CONFIRM: return Confirm(session, found->second, value);
        default: return;
    }
}

// The player's lock is sent before the price is checked, so a low offer shows as locked and then
// open again. At a price of 300, offering 200 reopens the player's side and offering 300 makes the
// partner lock too.
void Trade::Lock(Session& session, Deal& deal) {
    if (deal.own.locked) return;
    deal.own.locked = true;
    SyncState(session, deal);
    // A seller locks only for his price; the player's side opens again to make the offer up.
    if (deal.own.money < deal.price) {
        deal.own.locked = false;
        SyncState(session, deal);
        return TellPrice(session, deal);
    }
    deal.other.locked = true;
    // Chosen before the player's hand arrives with the confirmation. Hands played 0, 1, 2, 3 pick
    // 0, 2, 1, 0.
    if (deal.wager) deal.other.hand = kScriptedHands[deal.hands % kScriptedHands.size()];
    SyncState(session, deal);
}

// Either settlement can erase the deal, so the reference must not be used after the last line.
void Trade::Confirm(Session& session, Deal& deal, int hand) {
    if (!deal.own.locked || !deal.other.locked || deal.own.confirmed) return;
    if (deal.wager && (hand < 0 || hand >= kHandCount)) return;
    // Checked before anything is marked or moved, so a full bag cancels the trade with both offers
    // intact.
    if (!HasRoom(session.character, *deal.partner, deal.wager)) {
        session.Show(ShownMessage::kTradeBagFull);
        return Cancel(session);
    }
    deal.own.confirmed = true;
    deal.own.hand = deal.wager ? hand : kNoHand;
    SyncState(session, deal);
    deal.other.confirmed = true;
    deal.wager ? PlayHand(session, deal) : Complete(session, deal);
}

void Trade::Complete(Session& session, Deal& deal) {
    Character& own = session.character;
    Character& other = *deal.partner;
    // Seen from the player: paying 300 for an item gives -300, which the partner gains.
    const int gain = deal.other.money - deal.own.money;
    // Both limits are tested before the first item moves, so a failure can still be cancelled
    // whole.
    if (!FitsMoney(own, gain) || !FitsMoney(other, -gain)) {
        session.Show(FitsMoney(own, gain) ? ShownMessage::kPartnerMoneyLimit : ShownMessage::kMoneyLimit);
        return Cancel(session);
    }

    session.Send(TradeDecisionMessage{.outcome = TradeOutcome::kDone});
    HandOver(own, other);
    HandOver(other, own);
    own.bagMoney += gain;
    other.bagMoney -= gain;
    SyncMoney(own);
    session.Send(TradeChangeStateMessage{.phase = TradePhase::kClosed, .npcId = other.body.id});
    // The deal reference dies here, so this comes last.
    m_deals.erase(&session);
}

// The client learns the partner's hand with the last state, then the stakes are settled and the next hand begins.
void Trade::PlayHand(Session& session, Deal& deal) {
    Character& own = session.character;
    Character& other = *deal.partner;
    SyncState(session, deal, deal.other.hand);

    // The money first, so that the emptied window reads the bag as it now is.
    const int outcome = (deal.own.hand - deal.other.hand + kHandCount) % kHandCount;
    const bool won = outcome == 1, lost = outcome == 2;
    const int gain = won ? deal.other.money : lost ? -deal.own.money : 0;
    own.bagMoney += gain;
    other.bagMoney -= gain;
    SyncMoney(own);
    // The client drops the partner's offer on this, before any of it comes back as the player's own.
    session.Send(TradeDecisionMessage{.outcome = TradeOutcome::kReopened});
    if (won) HandOver(other, own);
    if (lost) HandOver(own, other);
    // After the loser's stake has changed hands, what is still on offer is the winner's own, or
    // both stakes after a draw.
    ReturnHome(own);
    ReturnHome(other);

    ++deal.hands;
    // Clears money, locks, confirmations and hands, so the next hand needs a fresh lock. The count
    // of hands lives outside the sides and survives.
    deal.own = deal.other = {};
    SyncState(session, deal);
    OfferFromPartner(session, deal);
    if (deal.other.money == 0 && OfferedCount(other) == 0) Cancel(session);
}

// Callers must not touch their deal after this, because the entry is erased at the end. The
// partner reference outlives it, since the character is not stored in the map.
void Trade::Cancel(Session& session) {
    const auto found = m_deals.find(&session);
    if (found == m_deals.end()) return;
    Character& partner = *found->second.partner;
    session.Send(TradeDecisionMessage{.outcome = TradeOutcome::kCancelled});
    ReturnHome(session.character);
    ReturnHome(partner);
    SyncMoney(session.character);
    session.Send(TradeChangeStateMessage{.phase = TradePhase::kClosed, .npcId = partner.body.id});
    m_deals.erase(found);
}

}  // namespace sandbox
