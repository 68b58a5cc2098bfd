// Who is whose friend or enemy.
#include "core/npc/npc_relation.h"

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

constexpr NPC_RELATION RelationOfKindsAndCamps(NPCKIND kindA, NPCCAMP campA, NPCKIND kindB, NPCCAMP campB) {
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

// What the other's kind and camp make it, before any of the fields that make a pair not plain.
constexpr KindCampRelation EntryOf(FightStance stance, int kindA, int campA, int kindB, int campB) {
    if (campB >= CAMP_COUNT || campB == CAMP_HIDDEN) return RELATION_NONE;
    if (kindB == KIND_COMPANION) return kAskAllRules;
    const NPC_RELATION relation = RelationOfKindsAndCamps(static_cast<NPCKIND>(kindA), static_cast<NPCCAMP>(campA),
                                                          static_cast<NPCKIND>(kindB), static_cast<NPCCAMP>(campB));
    if (relation != RELATION_ENEMY) return relation;
    if (stance == STANCE_NEVER || (stance == STANCE_SPARES_PEACEFUL && campB == CAMP_PEACEFUL)) return RELATION_NONE;
    return relation | (kindB == KIND_PLAYER ? kIfTheyFight : 0) | (campA == CAMP_PEACEFUL ? kUnlessGuard : 0);
}

}  // namespace

// Built by the compiler, so that a question costs one lookup and the rules above stay the only statement of them.
constinit const std::array<std::array<std::array<KindCampRow, CAMP_COUNT>, KIND_COUNT>, STANCE_COUNT>
    g_KindCampRelations = [] {
        std::array<std::array<std::array<KindCampRow, CAMP_COUNT>, KIND_COUNT>, STANCE_COUNT> table{};
        for (int stance = 0; stance < STANCE_COUNT; ++stance) {
            for (int kindA = 0; kindA < KIND_COUNT; ++kindA) {
                for (int campA = 0; campA < CAMP_COUNT; ++campA) {
                    for (int kindB = 0; kindB < KIND_COUNT; ++kindB) {
                        for (int campB = 0; campB < kCampColumns; ++campB) {
                            table[stance][kindA][campA][kindB][campB] =
                                EntryOf(static_cast<FightStance>(stance), kindA, campA, kindB, campB);
                        }
                    }
                }
            }
        }
        return table;
    }();

constinit const KindCampRow g_AskAllRulesRow = [] {
    KindCampRow row{};
    for (auto& kind : row) kind.fill(kAskAllRules);
    return row;
}();

KNpcRelations::KNpcRelations(int npc) : m_nIndex(npc) {
    if (npc < 0 || npc >= MAX_NPC) return;
    const KNpc& self = Npc[npc];
    m_pNpc = &self;
    m_bHasRelations = HasRelations(self);
    if (!m_bHasRelations) return;
    m_bIsPlayer = self.IsPlayer();
    // A player out of fight mode fights no one, and a guard leaves the peaceful camp alone (unless the guard is the
    // local player's body).
    const FightStance stance = self.IsKindPlayer() && !self.m_bFightMode   ? STANCE_NEVER
                               : self.m_Mark == MARK_GUARD && !m_bIsPlayer ? STANCE_SPARES_PEACEFUL
                                                                           : STANCE_ANYONE;
    m_pRow = &g_KindCampRelations[stance][self.m_Kind][self.m_Camp];
    m_bOpposesPlayer = !m_bIsPlayer && IsLocalPlayersOpponent(self);
    m_bOwned = !self.m_strHostName.empty();
    m_Kind = self.m_Kind;
    if (self.m_PlayerInfo.teamId >= 0) m_nAllyTeam = self.m_PlayerInfo.teamId;
    m_nId = self.GetID();
    m_nPkTarget = self.m_PlayerInfo.pkTargetId;
    m_nLocalPlayer = LocalPlayer().m_nIndex;
    const bool plain = !m_bIsPlayer && !m_bOpposesPlayer && m_nPkTarget == 0 && m_Kind != KIND_COMPANION && !m_bOwned;
    if (plain) m_pPlainRow = m_pRow;
}

// Any pair but a character and itself.
NPC_RELATION KNpcRelations::ByAllRules(int other) const {
    if (!m_pNpc || other < 0 || other >= MAX_NPC) return RELATION_NONE;
    const KNpc& first = *m_pNpc;
    const KNpc& second = Npc[other];
    if (!m_bHasRelations || !HasRelations(second)) return RELATION_NONE;

    // In a duel or a feud with each other.
    const bool secondIsPlayer = second.IsPlayer();
    const bool opponents = m_bIsPlayer ? IsLocalPlayersOpponent(second)
                           : secondIsPlayer
                               ? m_bOpposesPlayer
                               : (m_nPkTarget != 0 && m_nPkTarget == second.GetID()) ||
                                     (second.m_PlayerInfo.pkTargetId != 0 && second.m_PlayerInfo.pkTargetId == m_nId);
    if (opponents) return RELATION_ENEMY;
    if (second.m_PlayerInfo.teamId == m_nAllyTeam) return RELATION_ALLY;

    // A companion's host answers for it. While the host is out of view the empty slot 0, a novice, stands in.
    if (m_Kind == KIND_COMPANION) {
        return NpcSet.GetRelation(NpcSet.FindHost(KNpcSet::kAnyTemplate, first.m_strHostName, KIND_PLAYER), other);
    }
    if (second.m_Kind == KIND_COMPANION) return NpcSet.GetRelation(other, m_nIndex);
    if (m_bOwned && first.IsHost(second.m_strName)) return RelationToOwner(first);
    if (second.IsHost(first.m_strName)) return RelationToOwner(second);
    return ByKindsAndCamps(*m_pRow, second, other);
}

// A guard leaves the peaceful camp alone, unless the guard is the local player's body.
NPC_RELATION KNpcRelations::ByConditions(KindCampRelation entry, const KNpc& second) const {
    const bool outOfFight = (entry & kIfTheyFight) != 0 && !second.m_bFightMode;
    const bool guard = (entry & kUnlessGuard) != 0 && second.m_Mark == MARK_GUARD &&
                       !(second.m_nIndex > 0 && second.m_nIndex == m_nLocalPlayer);
    return outOfFight || guard ? RELATION_NONE : static_cast<NPC_RELATION>(entry & kRelationBits);
}

NPC_RELATION KNpcSet::GetRelation(int a, int b) const { return KNpcRelations(a).To(b); }
