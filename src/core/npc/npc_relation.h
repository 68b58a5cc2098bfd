// How one character relates to the others, asked from its side.
#pragma once

#include <array>
#include <cassert>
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

// What an entry comes to for each state of the other's fields that its conditions ask about (the bits below):
// kAskAllRules, or a relation. A player out of fight mode is no one's enemy, and the peaceful camp leaves guards alone.
inline constexpr int kTheyFight = 1;  // the other is in fight mode
inline constexpr int kTheyGuard = 2;  // the other is a guard, and not the local player's body
inline constexpr std::array<std::array<KindCampRelation, 4>, 256> kRelationByFields = [] {
    std::array<std::array<KindCampRelation, 4>, 256> table{};
    for (int entry = 0; entry < std::ssize(table); ++entry) {
        for (int fields = 0; fields < std::ssize(table[entry]); ++fields) {
            const bool unmet = ((entry & kIfTheyFight) != 0 && (fields & kTheyFight) == 0) ||
                               ((entry & kUnlessGuard) != 0 && (fields & kTheyGuard) != 0);
            table[entry][fields] = (entry & kAskAllRules) != 0 ? kAskAllRules
                                   : unmet                     ? RELATION_NONE
                                                               : entry & kRelationBits;
        }
    }
    return table;
}();

// Entries by the other's kind and camp, at kind * kCampColumns + camp: a power of two of camps, so that finding one
// takes a shift.
inline constexpr int kCampColumns = 16;
static_assert(CAMP_COUNT <= kCampColumns);
using KindCampRow = std::array<KindCampRelation, KIND_COUNT * kCampColumns>;
constexpr int KindCampColumn(int kind, int camp) { return kind * kCampColumns + camp; }
// Every entry kAskAllRules.
extern const KindCampRow g_AskAllRulesRow;
// Rows by the first character's stance, kind and camp.
extern const std::array<std::array<std::array<KindCampRow, CAMP_COUNT>, KIND_COUNT>, STANCE_COUNT> g_KindCampRelations;

// What a character's own fields make it to the relation rules, kept by pool slot. In a crowd a missile asks about
// every character around it, and the characters' records do not fit the caches, while a key each does: the plain
// case is answered from the key alone. The key follows its record because the fields it comes from are written only
// through NpcRecord's setters and KNpc::Init, each of which renews it; debug builds check it at every question.
using RelationKey = uint16_t;
inline constexpr RelationKey kKeyKindCamp = 0xFF;  // its column in a KindCampRow
inline constexpr int kKeyFieldsShift = 8;          // then kTheyFight, and kTheyGuard for a guard by its mark
// Its kind or camp is out of range, or it is client-only, dead, in a duel or feud, in a team or owned: the kinds and
// camps may not decide alone.
inline constexpr RelationKey kKeyAskAllRules = 0x400;
static_assert(std::tuple_size_v<KindCampRow> - 1 <= kKeyKindCamp);

RelationKey RelationKeyOf(const KNpc& npc);

// How one character relates to others, with its own side looked up once: the same answers as
// KNpcSet::GetRelation(npc, other) for as long as no character changes, as while a missile looks around it.
class KNpcRelations {
public:
    explicit KNpcRelations(int npc);

    // Most pairs are in no duel, feud or team and own nothing, so that their kinds and camps decide alone: the
    // missiles ask this about every character around them, so that case is answered here without a call.
    NPC_RELATION To(int other) const {
        if (other == m_nIndex) return RELATION_SELF;
        if (other < 0 || other >= MAX_NPC) return ByAllRules(other);
        const RelationKey key = KeyOf(other);
        return (key & kKeyAskAllRules) == 0 ? ByKindsAndCamps(*m_pPlainRow, key, other) : ByAllRules(other);
    }

    // The character itself when its relation shares a bit with the mask, otherwise 0.
    int IfRelated(int other, int relationMask) const { return (To(other) & relationMask) != 0 ? other : 0; }

    // The camp of the character in a pool slot, from its key where the key holds it without doubt: a missile checks
    // its launcher's camp at every step, and in a crowd the launcher's record is seldom in the cache.
    static NPCCAMP CampOf(int slot) {
        const RelationKey key = KeyOf(slot);
        return (key & kKeyAskAllRules) == 0 ? static_cast<NPCCAMP>((key & kKeyKindCamp) % kCampColumns)
                                            : Npc[slot].GetCamp();
    }

private:
    friend struct NpcRecord;

    static RelationKey KeyOf(int slot) {
        assert(m_Keys[slot] == RelationKeyOf(Npc[slot]));
        return m_Keys[slot];
    }

    // The other's fields pick from the entry's answers rather than being tested: in a crowd the kinds, camps, fight
    // modes and marks around a missile come in no order that a branch predictor could learn.
    NPC_RELATION ByKindsAndCamps(const KindCampRow& row, RelationKey key, int other) const {
        int fields = key >> kKeyFieldsShift & (kTheyFight | kTheyGuard);
        // The local player's body is no guard to anyone. Guards are few, so this reads the record.
        if ((fields & kTheyGuard) != 0 && Npc[other].m_nIndex == m_nLocalBody) fields &= ~kTheyGuard;
        const KindCampRelation relation = kRelationByFields[row[key & kKeyKindCamp]][fields];
        return relation == kAskAllRules ? ByAllRules(other) : static_cast<NPC_RELATION>(relation);
    }

    NPC_RELATION ByAllRules(int other) const;

    static constexpr int64_t kNoAllyTeam = INT64_MIN;

    // By pool slot. A fresh record's key is 0, which is what the array starts with.
    static std::array<RelationKey, MAX_NPC> m_Keys;

    int m_nIndex;
    const KNpc* m_pNpc = nullptr;         // null outside the pool
    const KindCampRow* m_pRow = nullptr;  // of its own stance, kind and camp
    // The same while its own side lets the kinds and camps decide, otherwise one that refers every pair to all the
    // rules: it has relations, is neither the local player's body nor a companion, and is in no duel or feud and
    // owned by no one.
    const KindCampRow* m_pPlainRow = &g_AskAllRulesRow;
    bool m_bHasRelations = false;
    bool m_bIsPlayer = false;
    bool m_bOpposesPlayer = false;  // in a duel or a feud with the local player
    bool m_bOwned = false;
    NPCKIND m_Kind = KIND_NORMAL;
    // Its team id, widened so that being in no team matches no one's team id.
    int64_t m_nAllyTeam = kNoAllyTeam;
    uint32_t m_nPkTarget = 0;
    int m_nLocalBody = -1;  // the local player's body, or -1 (no slot) without one
};
