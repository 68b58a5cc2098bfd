// Trades and rock-paper-scissors wagers between a player and one of the town's scripted players.
//
// The scripted player puts in its offer as soon as the trade starts: in a plain trade an item, whose price it names. It
// locks as soon as the player locks with at least that price offered (with less, the player's side opens again and the
// price is named anew), and confirms as soon as the player confirms. In a wager it stakes an item and some money every
// hand, and plays kScriptedHands in turn; the winner of a hand takes both stakes, a draw gives each its own back, and
// the wager goes on until the player cancels or the scripted player has nothing left to stake.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "sample/item_ids.h"
#include "sandbox/game/family.h"

namespace sandbox {

struct Character;

inline constexpr int kNoHand = -1;
// 0 rock, 1 paper, 2 scissors; one a hand, round and round.
inline constexpr std::array<int, 3> kScriptedHands = {0, 2, 1};
// What a scripted seller asks, in percent of the price in the tables: he sells cheap, as he says on the square.
inline constexpr int kAskingPercent = 50;
// Each scripted player carries one, and offers it first in a trade.
inline constexpr sample::ItemKind kTradedGear = sample::Gear(EQUIP_RING);
inline constexpr int kScriptedStake = 1'000;

// A scripted seller's price for that many items of a kind.
int AskingPrice(const sample::ItemKind& kind, int count = 1);

class Trade : public Family {
public:
    struct Side {
        int money = 0;  // offered; it stays in the bag until the trade is done
        bool locked = false;
        bool confirmed = false;
        int hand = kNoHand;
    };
    struct Deal {
        Character* partner = nullptr;  // scripted
        bool wager = false;
        int hands = 0;  // played so far
        int price = 0;  // that the player must offer for the scripted player's item, in a plain trade
        Side own, other;
    };

    explicit Trade(GameServer& server);

    // The scripted player asks; the player answers through the invitation that the client shows.
    void Invite(Session& session, Character& partner, bool wager);
    // Null while the player does not trade.
    const Deal* DealOf(const Session& session) const;

    void OnEnterMap(Session& session) override;
    void OnLeave(Session& session) override;

private:
    struct Invitation {
        Session* session;
        Character* partner;
        bool wager;
    };

    void Start(Session& session, Character& partner, bool wager);
    void OfferFromPartner(Session& session, Deal& deal);
    void SyncState(Session& session, const Deal& deal, int value = 0) const;
    static void TellPrice(Session& session, const Deal& deal);

    void OnApply(Session& session, uint32_t npcId, bool wager);
    void OnReply(Session& session, bool accept, int request);
    void OnMoney(Session& session, int amount);
    void OnUseItem(Session& session, uint32_t itemId, int from, int to);
    void OnDecision(Session& session, int decision, int value);

    void Lock(Session& session, Deal& deal);
    void Confirm(Session& session, Deal& deal, int hand);
    void Complete(Session& session, Deal& deal);
    void PlayHand(Session& session, Deal& deal);
    // Ends the trade; what was offered goes home.
    void Cancel(Session& session);
    void Forget(Session& session);

    std::map<const Session*, Deal> m_deals;
    std::map<int, Invitation> m_invitations;
    int m_nextRequest = 1;
};

}  // namespace sandbox
