// How one character relates to the others, asked from its side.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/npc/npc.h"
#include "core/npc/npc_types.h"

// The first character's own side of whether it fights an enemy by kind and camp.
enum FightStance : uint8_t {
    STANCE_NEVER,  // a player out of fight mode
    STANCE_ANYONE,
    STANCE_SPARES_PEACEFUL,  // a guard
    STANCE_COUNT,
};

// What the other's kind and camp make it to a character of some stance, kind and camp: the relation's bit, and
// the conditions that the other's own fields decide.
using KindCampRelation = uint8_t;
inline constexpr KindCampRelation kRelationBits = 31;
inline constexpr KindCampRelation kIfTheyFight = 32;   // an enemy only while the other, a player, is in fight mode
inline constexpr KindCampRelation kUnlessGuard = 64;   // an enemy only while the other is no guard
inline constexpr KindCampRelation kAskAllRules = 128;  // the kind and camp alone do not decide (a companion)

// Entries by the other's kind and camp; the last kind and the last camp stand for those past the counts, which have
// no relations.
using KindCampRow = std::array<std::array<KindCampRelation, CAMP_COUNT + 1>, KIND_COUNT + 1>;
// Rows by the first character's stance, kind and camp.
extern const std::array<std::array<std::array<KindCampRow, CAMP_COUNT>, KIND_COUNT>, STANCE_COUNT> g_KindCampRelations;

// How one character relates to others, with its own side looked up once: the same answers as
// KNpcSet::GetRelation(npc, other) for as long as no character changes, as while a missile looks around it.
class KNpcRelations {
public:
    explicit KNpcRelations(int npc);

    // Most pairs are in no duel, feud or team and own nothing, so that their kinds and camps decide alone: the
    // missiles ask this about every character around them, so that case is answered here without a call.
    NPC_RELATION To(int other) const {
        if (other == m_nIndex) return RELATION_SELF;
        if (!m_bPlain || other < 0 || other >= MAX_NPC) return ByAllRules(other);
        const KNpc& second = Npc[other];
        const NpcPlayerInfo& info = second.m_PlayerInfo;
        const bool plain = !second.m_bClientOnly && !second.IsDead() && info.pkTargetId == 0 &&
                           info.teamId != m_nAllyTeam && second.m_strHostName.empty();
        return plain ? ByKindsAndCamps(second, other) : ByAllRules(other);
    }

    // The character itself when its relation shares a bit with the mask, otherwise 0.
    int IfRelated(int other, int relationMask) const { return (To(other) & relationMask) != 0 ? other : 0; }

private:
    NPC_RELATION ByKindsAndCamps(const KNpc& second, int other) const {
        const KindCampRelation entry =
            (*m_pRow)[std::min<int>(second.m_Kind, KIND_COUNT)][std::min<int>(second.m_Camp, CAMP_COUNT)];
        if ((entry & ~kRelationBits) == 0) return static_cast<NPC_RELATION>(entry);
        return (entry & kAskAllRules) != 0 ? ByAllRules(other) : ByConditions(entry, second);
    }

    // A guard leaves the peaceful camp alone, unless the guard is the local player's body.
    NPC_RELATION ByConditions(KindCampRelation entry, const KNpc& second) const {
        const bool outOfFight = (entry & kIfTheyFight) != 0 && !second.m_bFightMode;
        const bool guard = (entry & kUnlessGuard) != 0 && second.m_Mark == MARK_GUARD &&
                           !(second.m_nIndex > 0 && second.m_nIndex == m_nLocalPlayer);
        return outOfFight || guard ? RELATION_NONE : static_cast<NPC_RELATION>(entry & kRelationBits);
    }

    NPC_RELATION ByAllRules(int other) const;

    static constexpr int64_t kNoAllyTeam = INT64_MIN;

    int m_nIndex;
    const KNpc* m_pNpc = nullptr;         // null outside the pool
    const KindCampRow* m_pRow = nullptr;  // of its own stance, kind and camp
    bool m_bHasRelations = false;
    bool m_bIsPlayer = false;
    bool m_bOpposesPlayer = false;  // in a duel or a feud with the local player
    bool m_bOwned = false;
    // Has relations, is neither the local player's body nor a companion, and is in no duel or feud and owned by no
    // one, so that the other's side decides.
    bool m_bPlain = false;
    NPCKIND m_Kind = KIND_NORMAL;
    // Its team id, widened so that being in no team matches no one's team id.
    int64_t m_nAllyTeam = kNoAllyTeam;
    uint32_t m_nId = 0;
    uint32_t m_nPkTarget = 0;
    int m_nLocalPlayer = 0;  // the local player's body
};
