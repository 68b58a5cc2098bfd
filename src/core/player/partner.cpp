#include "core/player/partner.h"

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "net/protocol/player_messages.h"

void KPlayerPartner::s2cPartnerInfo(ByteReader message) {
    if (const auto partner = message.Read<PartnerInfoMessage>()) m_Info = partner->info;
}

bool KPlayerPartner::CanCastTriggerSkill() const {
    if (m_Info.summoned == 0 || m_Info.triggerSkill == 0 || !(m_Info.flags & kPartnerLinhLongBit)) return false;
    return m_nPlayerIdx == kLocalPlayer && IsNpcIndex(LocalPlayer().m_nIndex) && LocalPlayer().Body().m_bFightMode;
}
