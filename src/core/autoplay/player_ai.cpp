// KPlayerAI: switching on and off.
#include "core/autoplay/player_ai.h"

#include "core/npc/npc.h"
#include "core/player/player.h"

void KPlayerAI::Init(int playerIndex) {
    m_pNpc = &Player[playerIndex].Body();
    Release();
}

void KPlayerAI::Release() {
    KNpc* body = m_pNpc;
    *this = KPlayerAI();
    m_pNpc = body;
}

bool KPlayerAI::IsActiving() const { return m_bActive && m_pNpc && !m_pNpc->m_PlayerInfo.autoPlayPaused; }

void KPlayerAI::SetActiving() {
    m_bActive = !m_bActive;
    if (m_pNpc && !IsActiving()) m_pNpc->m_Target.npc = m_pNpc->m_Target.object = 0;
}
