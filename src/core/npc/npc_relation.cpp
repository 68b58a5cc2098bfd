// Who is whose friend or enemy.
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"

namespace {

bool HasRelations(const KNpc& npc) {
    return !npc.m_bClientOnly && npc.m_Kind < KIND_COUNT && npc.m_Camp < CAMP_COUNT && npc.m_Camp != CAMP_HIDDEN &&
           !npc.IsDead();
}

bool IsLocalPlayersOpponent(const KNpc& npc) {
    const KPlayerPK& pk = LocalPlayer().m_cPK;
    const uint32_t id = npc.GetID();
    return id != 0 && (id == pk.m_dwExerciseID || (pk.m_nEnmityState == ENMITY_ACTIVE && id == pk.m_dwEnmityID));
}

NPC_RELATION RelationToOwner(const KNpc& owned) {
    return owned.m_Kind == KIND_ATTENDANT || owned.m_Kind == KIND_DIALOGER ? RELATION_SPECIAL : RELATION_ALLY;
}

NPC_RELATION RelationOfKindsAndCamps(NPCKIND kindA, NPCCAMP campA, NPCKIND kindB, NPCCAMP campB) {
    const auto eitherKind = [&](NPCKIND kind) { return kindA == kind || kindB == kind; };
    const auto eitherCamp = [&](NPCCAMP camp) { return campA == camp || campB == camp; };

    if (eitherKind(KIND_DIALOGER)) return RELATION_SPECIAL;
    if (eitherKind(KIND_BYSTANDER) || eitherCamp(CAMP_NEUTRAL)) return RELATION_NONE;
    if (eitherCamp(CAMP_NOVICE)) return eitherCamp(CAMP_MONSTER) ? RELATION_ENEMY : RELATION_ALLY;
    if (kindA == KIND_PLAYER && kindB == KIND_PLAYER) {
        if (eitherCamp(CAMP_OUTLAW)) return RELATION_ENEMY;
        if (eitherCamp(CAMP_PEACEFUL) && campA != campB) return RELATION_NONE;
    }
    return campA == campB ? RELATION_ALLY : RELATION_ENEMY;
}

bool WouldFight(const KNpc& npc, NPCCAMP otherCamp) {
    if (npc.IsKindPlayer() && !npc.m_bFightMode) return false;
    const bool spares = npc.m_Mark == MARK_GUARD && otherCamp == CAMP_PEACEFUL && !npc.IsPlayer();
    return !spares;
}

}  // namespace

KNpcRelations::KNpcRelations(int npc) : m_nIndex(npc) {
    if (npc < 0 || npc >= MAX_NPC) return;
    const KNpc& self = Npc[npc];
    m_pNpc = &self;
    m_bHasRelations = HasRelations(self);
    if (!m_bHasRelations) return;
    m_bIsPlayer = self.IsPlayer();
    m_bOpposesPlayer = !m_bIsPlayer && IsLocalPlayersOpponent(self);
    m_bOwned = !self.m_strHostName.empty();
    m_bWouldFight = !self.IsKindPlayer() || self.m_bFightMode;
    m_bMaySparePeaceful = self.m_Mark == MARK_GUARD && !m_bIsPlayer;
    m_Kind = self.m_Kind;
    m_Camp = self.m_Camp;
    m_nTeam = self.m_PlayerInfo.teamId;
    m_nId = self.GetID();
    m_nPkTarget = self.m_PlayerInfo.pkTargetId;
    m_nLocalPlayer = LocalPlayer().m_nIndex;
    m_bPlain = !m_bIsPlayer && m_nPkTarget == 0 && m_Kind != KIND_COMPANION && !m_bOwned;
}

NPC_RELATION KNpcRelations::To(int other) const {
    if (other == m_nIndex) return RELATION_SELF;
    if (!m_pNpc || other < 0 || other >= MAX_NPC) return RELATION_NONE;
    const KNpc& second = Npc[other];
    if (!m_bHasRelations || !HasRelations(second)) return RELATION_NONE;

    // Most pairs are in no duel, feud or team and own nothing, so that their kinds and camps decide alone.
    const bool secondIsPlayer = second.m_nIndex > 0 && second.m_nIndex == m_nLocalPlayer;
    const bool plain = m_bPlain && !secondIsPlayer && second.m_PlayerInfo.pkTargetId == 0 &&
                       (m_nTeam < 0 || m_nTeam != second.m_PlayerInfo.teamId) && second.m_Kind != KIND_COMPANION &&
                       second.m_strHostName.empty();
    return plain ? ByKindsAndCamps(second) : ByAllRules(second, other);
}

NPC_RELATION KNpcRelations::ByAllRules(const KNpc& second, int other) const {
    const KNpc& first = *m_pNpc;

    // In a duel or a feud with each other.
    const bool opponents = m_bIsPlayer ? IsLocalPlayersOpponent(second)
                           : second.IsPlayer()
                               ? m_bOpposesPlayer
                               : (m_nPkTarget != 0 && m_nPkTarget == second.GetID()) ||
                                     (second.m_PlayerInfo.pkTargetId != 0 && second.m_PlayerInfo.pkTargetId == m_nId);
    if (opponents) return RELATION_ENEMY;
    if (m_nTeam >= 0 && m_nTeam == second.m_PlayerInfo.teamId) return RELATION_ALLY;

    // A companion's host answers for it. While the host is out of view the empty slot 0, a novice, stands in.
    if (m_Kind == KIND_COMPANION) {
        return NpcSet.GetRelation(NpcSet.FindHost(KNpcSet::kAnyTemplate, first.m_strHostName, KIND_PLAYER), other);
    }
    if (second.m_Kind == KIND_COMPANION) return NpcSet.GetRelation(other, m_nIndex);
    if (m_bOwned && first.IsHost(second.m_strName)) return RelationToOwner(first);
    if (second.IsHost(first.m_strName)) return RelationToOwner(second);
    return ByKindsAndCamps(second);
}

NPC_RELATION KNpcRelations::ByKindsAndCamps(const KNpc& second) const {
    const NPC_RELATION relation = RelationOfKindsAndCamps(m_Kind, m_Camp, second.m_Kind, second.m_Camp);
    if (relation != RELATION_ENEMY) return relation;
    const bool firstFights = m_bWouldFight && !(m_bMaySparePeaceful && second.m_Camp == CAMP_PEACEFUL);
    return firstFights && WouldFight(second, m_Camp) ? RELATION_ENEMY : RELATION_NONE;
}

NPC_RELATION KNpcSet::GetRelation(int a, int b) const { return KNpcRelations(a).To(b); }
