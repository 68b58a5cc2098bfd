// Who is whose friend or enemy.
#include "core/npc/npc_relation.h"

#include <utility>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"

namespace {

bool HasRelations(const KNpc& npc) {
    return !npc.IsClientOnly() && npc.GetKind() < KIND_COUNT && npc.GetCamp() < CAMP_COUNT &&
           npc.GetCamp() != CAMP_HIDDEN && !npc.IsDead();
}

bool IsLocalPlayersOpponent(const KNpc& npc) {
    const KPlayerPK& pk = LocalPlayer().m_cPK;
    // Every missile asks this of its launcher at every step, and in a crowd the line of the record that holds the id
    // is seldom in the cache: it is read only while the local player is in a duel or a feud.
    if (pk.m_dwExerciseID == 0 && pk.m_nEnmityState != ENMITY_ACTIVE) return false;
    const uint32_t id = npc.GetID();
    return id != 0 && (id == pk.m_dwExerciseID || (pk.m_nEnmityState == ENMITY_ACTIVE && id == pk.m_dwEnmityID));
}

NPC_RELATION RelationToOwner(const KNpc& owned) {
    return owned.GetKind() == KIND_ATTENDANT || owned.GetKind() == KIND_DIALOGER ? RELATION_SPECIAL : RELATION_ALLY;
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
                            table[stance][kindA][campA][KindCampColumn(kindB, campB)] =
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
    row.fill(kAskAllRules);
    return row;
}();

KNpcRelations::KNpcRelations(int npc) : m_nIndex(npc) {
    if (npc < 0 || npc >= MAX_NPC) return;
    const KNpc& self = Npc[npc];
    m_pNpc = &self;
    if (LocalPlayer().m_nIndex > 0) m_nLocalBody = LocalPlayer().m_nIndex;

    // Every missile asks this of its launcher at every step, and in a crowd the launcher's record is seldom in the
    // cache. A key without kKeyAskAllRules holds all that the own side needs: the character's kind and camp are in
    // range, it is neither client-only nor dead, and it has no team, opponent or owner. The local player's body alone
    // is read from its record, for IsPlayer (a record holds its own slot or 0, so no other slot is the body).
    const RelationKey key = KeyOf(npc);
    const bool keyDecides = (key & kKeyAskAllRules) == 0 && npc != m_nLocalBody;
    const int kindCamp = key & kKeyKindCamp;
    const auto kind = keyDecides ? static_cast<NPCKIND>(kindCamp / kCampColumns) : self.GetKind();
    const auto camp = keyDecides ? static_cast<NPCCAMP>(kindCamp % kCampColumns) : self.GetCamp();
    m_bHasRelations = keyDecides ? camp != CAMP_HIDDEN : HasRelations(self);
    if (!m_bHasRelations) return;
    m_bIsPlayer = !keyDecides && self.IsPlayer();
    const bool fightMode = keyDecides ? (key >> kKeyFieldsShift & kTheyFight) != 0 : self.IsFightMode();
    const bool guard = keyDecides ? (key >> kKeyFieldsShift & kTheyGuard) != 0 : self.GetMark() == MARK_GUARD;
    // A player out of fight mode fights no one, and a guard leaves the peaceful camp alone (unless the guard is the
    // local player's body).
    const FightStance stance = kind == KIND_PLAYER && !fightMode ? STANCE_NEVER
                               : guard && !m_bIsPlayer           ? STANCE_SPARES_PEACEFUL
                                                                 : STANCE_ANYONE;
    m_pRow = &g_KindCampRelations[stance][kind][camp];
    m_bOpposesPlayer = !m_bIsPlayer && IsLocalPlayersOpponent(self);
    m_Kind = kind;
    if (!keyDecides) {
        m_bOwned = !self.GetHostName().empty();
        if (self.GetPlayerInfo().teamId >= 0) m_nAllyTeam = self.GetPlayerInfo().teamId;
        m_nPkTarget = self.GetPlayerInfo().pkTargetId;
    }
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
    const bool opponents = m_bIsPlayer      ? IsLocalPlayersOpponent(second)
                           : secondIsPlayer ? m_bOpposesPlayer
                                            : (m_nPkTarget != 0 && m_nPkTarget == second.GetID()) ||
                                                  (second.GetPlayerInfo().pkTargetId != 0 &&
                                                   second.GetPlayerInfo().pkTargetId == first.GetID());
    if (opponents) return RELATION_ENEMY;
    if (second.GetPlayerInfo().teamId == m_nAllyTeam) return RELATION_ALLY;

    // A companion's host answers for it. While the host is out of view the empty slot 0, a novice, stands in.
    if (m_Kind == KIND_COMPANION) {
        return NpcSet.GetRelation(NpcSet.FindHost(KNpcSet::kAnyTemplate, first.GetHostName(), KIND_PLAYER), other);
    }
    if (second.GetKind() == KIND_COMPANION) return NpcSet.GetRelation(other, m_nIndex);
    if (m_bOwned && first.IsHost(second.m_strName)) return RelationToOwner(first);
    if (second.IsHost(first.m_strName)) return RelationToOwner(second);
    return ByKindsAndCamps(*m_pRow, KeyOf(other), other);
}

NPC_RELATION KNpcSet::GetRelation(int a, int b) const { return KNpcRelations(a).To(b); }

RelationKey RelationKeyOf(const KNpc& npc) {
    const NpcPlayerInfo& info = npc.GetPlayerInfo();
    const bool inRange = npc.GetKind() < KIND_COUNT && npc.GetCamp() < CAMP_COUNT;
    const bool askAll = !inRange || npc.IsClientOnly() || npc.IsDead() || info.pkTargetId != 0 || info.teamId >= 0 ||
                        !npc.GetHostName().empty();
    const int kindCamp = inRange ? KindCampColumn(npc.GetKind(), npc.GetCamp()) : 0;
    const int fields = (npc.IsFightMode() ? kTheyFight : 0) | (npc.GetMark() == MARK_GUARD ? kTheyGuard : 0);
    return static_cast<RelationKey>(kindCamp | fields << kKeyFieldsShift | (askAll ? kKeyAskAllRules : 0));
}

constinit std::array<RelationKey, MAX_NPC> KNpcRelations::m_Keys{};

// Every record is the base of a character in the pool, whose slot its key has.
void NpcRecord::RenewRelationKey() {
    const KNpc& npc = static_cast<const KNpc&>(*this);
    const auto slot = &npc - Npc.data();
    assert(slot >= 0 && slot < MAX_NPC);
    KNpcRelations::m_Keys[slot] = RelationKeyOf(npc);
}

// Every write of a field that the key is made of comes through here.
template <typename Field, typename Value>
void NpcRecord::SetRelationField(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    RenewRelationKey();
}

void NpcRecord::SetKind(NPCKIND kind) { SetRelationField(m_Kind, kind); }
void NpcRecord::SetCamp(NPCCAMP camp) { SetRelationField(m_Camp, camp); }
void NpcRecord::SetMark(NPCMARK mark) { SetRelationField(m_Mark, mark); }
void NpcRecord::SetClientOnly(bool clientOnly) { SetRelationField(m_bClientOnly, clientOnly); }
void NpcRecord::SetFightMode(bool fightMode) { SetRelationField(m_bFightMode, fightMode); }
void NpcRecord::SetHostName(std::string_view hostName) { SetRelationField(m_strHostName, hostName); }
void NpcRecord::SetPlayerInfo(const NpcPlayerInfo& info) { SetRelationField(m_PlayerInfo, info); }

// Of the doing the key holds only whether it is dead: a crowd changes doings hundreds of times a step.
void NpcRecord::StoreDoing(NPCCMD doing) {
    const KNpc& npc = static_cast<const KNpc&>(*this);
    const bool wasDead = npc.IsDead();
    m_Doing = doing;
    if (npc.IsDead() != wasDead) RenewRelationKey();
}
