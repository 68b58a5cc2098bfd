/*
 * Holds the local player's side of one trade. StartTrade fills the record, SetTradeState then
 * follows the locks and confirmations that the server reports, and ReplyInvite only sends an
 * answer.
 */
#include "core/player/trade.h"

#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/protocol/client_commands.h"
#include "net/protocol/trade_messages.h"

bool KTrade::StartTrade(int partnerId, bool wager) {
    if (partnerId < 0 || m_bTrading) return false;
    // A partner who is not found gives index 0 and an empty name, but the trade starts all the
    // same.
    const int partner = NpcSet.SearchID(partnerId);
    *this = {.m_bTrading = true,
             .m_nPartnerId = partnerId,
             .m_szPartnerName = partner ? Npc[partner].m_strName : GameText(),
             .m_bWager = wager};
    return true;
}

void KTrade::SetTradeState(ByteReader message) {
    const auto state = message.Read<TRADE_STATE_SYNC>();
    if (!state) return;

    // Both notices compare the new state with the stored one, so they must come before the flags
    // are overwritten; a repeated lock is not announced twice.
    if (state->ownLock && !m_bLocked) {
        PostSystemMessage("Bạn đã khóa chức năng đặt vật phẩm, chờ đối phương trả lời"_tcvn);
    }
    if (state->partnerLock && !m_bPartnerLocked) {
        PostSystemMessage(t_sprintf("Người chơi %s đã khóa chức năng đặt vật phẩm"_tcvn, m_szPartnerName));
    }
    m_bLocked = state->ownLock != 0;
    m_bPartnerLocked = state->partnerLock != 0;
    m_bConfirmed = state->ownConfirm != 0;
    m_bPartnerConfirmed = state->partnerConfirm != 0;
    CoreDataChanged(NTF_TRADE_OPER_DATA, state->windowValue);
}

void KTrade::ReplyInvite(int request, bool accept, bool wager) {
    if (request >= 0) SendToServer(TradeReplyInvitePacket{.accept = accept, .request = request, .wager = wager});
}
