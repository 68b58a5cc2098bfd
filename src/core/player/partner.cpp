#include "core/player/partner.h"

#include <cstddef>

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "net/protocol/player_messages.h"

void KPlayerPartner::s2cPartnerInfo(ByteReader message) {
    // The record lies one byte into the message, where a reference to it would be misaligned.
    static_assert(offsetof(PartnerInfoMessage, info) == 1);
    if (!message.Skip(1)) return;
    if (const auto info = message.Read<KPartnerInfo>()) m_Info = *info;
}

bool KPlayerPartner::CanCastTriggerSkill() const {
    if (m_Info.summoned == 0 || m_Info.triggerSkill == 0 || !(m_Info.flags & kPartnerLinhLongBit)) return false;
    return m_nPlayerIdx == kLocalPlayer && IsNpcIndex(LocalPlayer().m_nIndex) && LocalPlayer().Body().IsFightMode();
}
