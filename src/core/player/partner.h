// The player's partner, a pet that the server manages.
#pragma once

#include "base/byte_reader.h"
#include "net/protocol/shared_records.h"

class KPlayerPartner {
public:
    void Init(int playerIndex) { m_nPlayerIdx = playerIndex; }
    void Clear() { m_Info = {}; }
    void s2cPartnerInfo(ByteReader message);
    // While this holds, the player's body leaves out its periodic aura cast.
    bool CanCastTriggerSkill() const;

    KPartnerInfo m_Info;

private:
    int m_nPlayerIdx = 0;
};
