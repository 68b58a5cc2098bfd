// The player's partner, a pet that the server manages.
#pragma once

#include <cstdint>

#include "base/byte_reader.h"

// In the server's layout.
struct KPartnerInfo {
    static constexpr uint8_t kChat = 1;
    static constexpr uint8_t kTriggerSkill = 2;
    static constexpr uint8_t kGuard = 4;

    int32_t nPartner = 0;  // 0 without one
    int32_t nNpcId = 0;
    char szName[32] = {};
    int32_t nSummoned = 0;
    int16_t nTriggerSkill = 0;
    uint8_t unused[4] = {};
    uint8_t uFlags = 0;  // the behaviours above that are switched on
    uint8_t padding = 0;
};
static_assert(sizeof(KPartnerInfo) == 52);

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
