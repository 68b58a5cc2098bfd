// KPlayer: trade requests, and the server's messages from the invitation to the end of a trade.
#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"

void KPlayer::TradeApplyStart(int npc, bool wager) {
    if (!IsNpcIndex(npc)) return;
    // This only asks. The trade itself opens in BeginTrade, once the server reports that it has
    // started.
    SendToServer(TradeApplyStartPacket{.npcId = Npc[npc].GetID(), .wager = wager});
    const GameText& format = wager ? "Bạn gửi lời mời oẳn tù tì đến %s"_tcvn : "Bạn gặp %s xin phép giao dịch!"_tcvn;
    PostSystemMessage(t_sprintf(format, Npc[npc].m_strName));
}

bool KPlayer::TradeMoveMoney(int amount) {
    // Money can move only in a running trade that the player has not locked, and only from 0 up to
    // what m_ItemList reports. The amount held here stays as it is; true means that the request
    // was sent.
    if (!CheckTrading() || m_cTrade.m_bLocked || amount < 0 || amount > m_ItemList.GetEquipmentMoney()) return false;
    SendToServer(TradeMoveMoneyPacket{.amount = amount});
    return true;
}

void KPlayer::TradeDecision(TradeDecisionKind kind, int value) {
    // The value travels as one byte, so only 0 to 255 arrive unchanged.
    if (CheckTrading()) SendToServer(TradeDecisionPacket{.decision = kind, .value = static_cast<uint8_t>(value)});
}

void KPlayer::s2cTradeApplyStart(ByteReader message) {
    const auto request = message.Read<TradeApplyStartMessage>();
    // An unreadable message and an unknown asker both end as 0, so one test covers both and
    // `request` is read only after it.
    const int asker = request ? NpcSet.SearchID(request->npcId) : 0;
    if (asker == 0) return;

    const bool wager = request->wager != 0;
    const GameText& name = Npc[asker].m_strName;
    const GameText& format =
        wager ? "Người chơi %s gửi lời mời oẳn tù tì đến với bạn"_tcvn : "%s xin phép cùng với Bạn giao dịch!"_tcvn;
    // The item's index carries the server's request number here, not an NPC index as in
    // BeginTrade.
    PostSystemMessage({.text = t_sprintf(format, name),
                       .kind = SMT_SYSTEM,
                       .subKind = wager ? SMCT_GAME_INVITE : SMCT_TRADE_INVITE,
                       .priority = kRequestPriority,
                       .player = KUiPlayerItem{.name = name, .id = request->npcId, .index = request->request}});
}

void KPlayer::s2cTradeChangeState(ByteReader message) {
    const auto change = message.Read<TradeChangeStateMessage>();
    if (!change) return;
    // Closing lowers only the menu's trade flag and tells the window. The partner and the locks in
    // m_cTrade stay until EndTrade or the next BeginTrade.
    if (change->phase == TradePhase::kClosed || change->phase == TradePhase::kIdle) {
        m_cMenuState.SetTradeState(false);
        CoreDataChanged(NTF_TRADE_OPER_DATA, 0);
    } else if (change->phase == TradePhase::kStarted && !m_cMenuState.m_bTrading) {
        // Reached only when no trade is running, so a repeated start message does not reset the
        // offers and locks of the current one.
        BeginTrade(change->npcId, change->wager != 0);
    }
}

void KPlayer::BeginTrade(uint32_t partnerId, bool wager) {
    m_cMenuState.SetTradeState(true);
    // The server may have closed the last trade without an outcome, which leaves its partner and locks behind.
    m_cTrade.Release();
    // Must follow the Release above, which would otherwise drop the new partner along with the old
    // one.
    m_cTrade.StartTrade(static_cast<int>(partnerId), wager);
    m_ItemList.StartTrade();

    KUiPlayerItem partner;
    // A partner whom the client does not know still gets a trade: the window opens with an empty
    // item.
    if (const int index = NpcSet.SearchID(partnerId)) {
        // The menuState field carries the partner's level here.
        partner = {.name = Npc[index].m_strName, .id = partnerId, .index = index, .menuState = Npc[index].m_nLevel};
    }
    CoreDataChanged(NTF_TRADE_OPEN, partner, wager);
    if (Body().GetDoing() == DO_SIT) Body().SendCommand(DO_STAND);
}

void KPlayer::s2cTradeMoneySync(ByteReader message) {
    const auto offer = message.Read<TradeMoneyMessage>();
    if (!offer) return;
    // The partner's offer has a room of its own, so the player's money is not touched.
    m_ItemList.SetRoomMoney(ROOM_TRADE_PARTNER, offer->amount);
    CoreDataChanged(NTF_TRADE_PARTNER_ITEM, {.kind = UOK_MONEY, .index = offer->amount}, false);
}

void KPlayer::s2cTradeDecision(ByteReader message) {
    const auto decision = message.Read<TradeDecisionMessage>();
    if (!decision) return;

    // A finished trade is handled even when the trade flag is already down; the other two outcomes
    // count only while it is up.
    if (decision->outcome == TradeOutcome::kDone) {
        EndTrade("Bạn cùng với %s giao dịch thành công"_tcvn);
    } else if (decision->outcome == TradeOutcome::kCancelled && CheckTrading()) {
        m_ItemList.ClearRoom(ROOM_TRADE);
        EndTrade(m_cTrade.m_bWager ? "Bạn cùng với %s hủy bỏ oẳn tù tì"_tcvn
                                   : "Bạn cùng với %s giao dịch thất bại"_tcvn);
    } else if (decision->outcome == TradeOutcome::kReopened && CheckTrading()) {
        // A new hand: neither side has locked or confirmed it yet.
        m_cTrade.m_bLocked = m_cTrade.m_bConfirmed = false;
        m_cTrade.m_bPartnerLocked = m_cTrade.m_bPartnerConfirmed = false;
        m_ItemList.StartTrade();
        // Here true says that the trade goes on with a new hand, while EndTrade sends false.
        CoreDataChanged(NTF_TRADE_END, true);
    }
}

void KPlayer::EndTrade(const GameText& announcement) {
    // The name must be read before m_cTrade is released below. The announcement needs one %s for
    // it.
    PostSystemMessage(t_sprintf(announcement, m_cTrade.m_szPartnerName));
    m_ItemList.RecoverTrade();
    m_cTrade.Release();
    // The outcome ends the trade; the server's closing state, which may follow, finds nothing left to do.
    m_cMenuState.SetState(0);
    m_cMenuState.SetTradeState(false);
    // Sent last, when the items, the partner and the menu state have already been reset.
    CoreDataChanged(NTF_TRADE_END, false);
}
