// The local player's side of a trade or a rock-paper-scissors wager, as the server last told it.
#pragma once

#include "base/byte_reader.h"
#include "base/game_text.h"

class KTrade {
public:
    void Release() { *this = KTrade(); }
    // False for a negative id and while a trade runs.
    bool StartTrade(int partnerId, bool wager);
    void SetTradeState(ByteReader message);
    // `request` is the value that came with the invitation.
    void ReplyInvite(int request, bool accept, bool wager);

    bool m_bTrading = false;
    int m_nPartnerId = -1;
    GameText m_szPartnerName;
    bool m_bWager = false;
    bool m_bLocked = false;
    bool m_bConfirmed = false;
    bool m_bPartnerLocked = false;
    bool m_bPartnerConfirmed = false;
};
