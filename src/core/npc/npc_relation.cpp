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

bool HasAsPkTarget(const KNpc& npc, const KNpc& other) {
    return npc.m_PlayerInfo.pkTargetId != 0 && npc.m_PlayerInfo.pkTargetId == other.GetID();
}

// In a duel or a feud with each other.
bool AreOpponents(const KNpc& a, const KNpc& b) {
    if (a.IsPlayer()) return IsLocalPlayersOpponent(b);
    if (b.IsPlayer()) return IsLocalPlayersOpponent(a);
    return HasAsPkTarget(a, b) || HasAsPkTarget(b, a);
}

NPC_RELATION RelationToOwner(const KNpc& owned) {
    return owned.m_Kind == KIND_ATTENDANT || owned.m_Kind == KIND_DIALOGER ? RELATION_SPECIAL : RELATION_ALLY;
}

NPC_RELATION RelationOfKindsAndCamps(const KNpc& a, const KNpc& b) {
    const auto eitherKind = [&](NPCKIND kind) { return a.m_Kind == kind || b.m_Kind == kind; };
    const auto eitherCamp = [&](NPCCAMP camp) { return a.m_Camp == camp || b.m_Camp == camp; };

    if (eitherKind(KIND_DIALOGER)) return RELATION_SPECIAL;
    if (eitherKind(KIND_BYSTANDER) || eitherCamp(CAMP_NEUTRAL)) return RELATION_NONE;
    if (eitherCamp(CAMP_NOVICE)) return eitherCamp(CAMP_MONSTER) ? RELATION_ENEMY : RELATION_ALLY;
    if (a.IsKindPlayer() && b.IsKindPlayer()) {
        if (eitherCamp(CAMP_OUTLAW)) return RELATION_ENEMY;
        if (eitherCamp(CAMP_PEACEFUL) && a.m_Camp != b.m_Camp) return RELATION_NONE;
    }
    return a.m_Camp == b.m_Camp ? RELATION_ALLY : RELATION_ENEMY;
}

bool WouldFight(const KNpc& npc, const KNpc& other) {
    if (npc.IsKindPlayer() && !npc.m_bFightMode) return false;
    const bool spares = npc.m_Mark == MARK_GUARD && other.m_Camp == CAMP_PEACEFUL && !npc.IsPlayer();
    return !spares;
}

}  // namespace

NPC_RELATION KNpcSet::GetRelation(int a, int b) const {
    if (a == b) return RELATION_SELF;
    if (a < 0 || a >= MAX_NPC || b < 0 || b >= MAX_NPC) return RELATION_NONE;
    const KNpc& first = Npc[a];
    const KNpc& second = Npc[b];

    if (!HasRelations(first) || !HasRelations(second)) return RELATION_NONE;
    if (AreOpponents(first, second)) return RELATION_ENEMY;
    const int team = first.m_PlayerInfo.teamId;
    if (team >= 0 && team == second.m_PlayerInfo.teamId) return RELATION_ALLY;

    // A companion's host answers for it. While the host is out of view the empty slot 0, a novice, stands in.
    if (first.m_Kind == KIND_COMPANION) return GetRelation(FindHost(kAnyTemplate, first.m_strHostName, KIND_PLAYER), b);
    if (second.m_Kind == KIND_COMPANION) return GetRelation(b, a);
    if (first.IsHost(second.m_strName)) return RelationToOwner(first);
    if (second.IsHost(first.m_strName)) return RelationToOwner(second);

    const NPC_RELATION relation = RelationOfKindsAndCamps(first, second);
    if (relation != RELATION_ENEMY) return relation;
    return WouldFight(first, second) && WouldFight(second, first) ? RELATION_ENEMY : RELATION_NONE;
}
