// Which setting each plain check box and number box of the automatic-play window writes, and its stored default.
#pragma once

#include <algorithm>
#include <iterator>

#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/player/player.h"
#include "ui/autoplay/auto_play.h"

namespace autoplay_fields {

// Fetched anew each time: the automatic play replaces its settings when it is reset.
inline AutoPlaySettings& AI() { return LocalPlayer().m_cAI.Settings(); }

struct Field {
    int tag;
    int fallback;                // for a missing key
    bool* (*flag)() = nullptr;   // of a check box
    int* (*number)() = nullptr;  // of a number box
};

// clang-format off
inline constexpr Field kFields[] = {
    {2, 1, [] { return &AI().m_LifePotion.enabled; }},
    {3, 50, nullptr, [] { return &AI().m_LifePotion.percent; }},
    {7, 1, [] { return &AI().m_ManaPotion.enabled; }},
    {8, 30, nullptr, [] { return &AI().m_ManaPotion.percent; }},
    {12, 0, [] { return &AI().m_bPortalOnLife; }},
    {13, 50, nullptr, [] { return &AI().m_nPortalLifePercent; }},
    {14, 0, [] { return &AI().m_bPortalNoLifePotion; }},
    {15, 0, [] { return &AI().m_bPortalOnDamage; }},
    {16, 3, nullptr, [] { return &AI().m_nPortalDurability; }},
    {17, 0, [] { return &AI().m_bPortalOnMana; }},
    {18, 50, nullptr, [] { return &AI().m_nPortalManaPercent; }},
    {19, 0, [] { return &AI().m_bPortalNoManaPotion; }},
    {20, 0, [] { return &AI().m_bPortalOnBagSpace; }},
    {21, 5, nullptr, [] { return &AI().m_nPortalBagSpace; }},
    {34, 0, [] { return &AI().m_bDoubleExp; }},
    {35, 0, [] { return &AI().m_bDoubleSkill; }},
    {36, 0, [] { return &AI().m_bAutoRevive; }},
    {101, 1000, nullptr, [] { return &AI().m_nSearchRadius; }},
    {102, 0, [] { return &AI().m_bApproach; }},
    {103, 75, nullptr, [] { return &AI().m_nApproachDistance; }},
    {104, 0, [] { return &AI().m_bSkipGoldBoss; }},
    {105, 1, [] { return &AI().m_bChase; }},
    {106, 1, [] { return &AI().m_bAttackPlayer; }},
    {107, 1, [] { return &AI().m_bAttackMonster; }},
    {108, 1},
    {109, 0},
    {110, 0},
    {201, 0, [] { return &AI().m_bPickInTown; }},
    {202, 1, [] { return &AI().m_bMoveToPick; }},
    {203, 1, [] { return &AI().m_bPickEquip; }},
    {212, 1, [] { return &AI().m_bPickProps; }},
    {213, 1, [] { return &AI().m_bPickMedicine; }},
    {214, 0, [] { return &AI().m_bPickLowWeight; }},
    {301, 0, [] { return &AI().m_bStayAtPoint; }},
    {302, 0, [] { return &AI().m_bPatrol; }},
    {303, 1000, nullptr, [] { return &AI().m_nStayRadius; }},
    {305, 0, [] { return &AI().m_bAutoInvite; }},
    {306, 0, [] { return &LocalPlayer().m_cTeam.m_bAutoAccept; }},
    {307, 0, [] { return &AI().m_bFollowLeader; }},
    {308, 200, nullptr, [] { return &AI().m_nLeaderRange; }},
    {309, 0},  // read only when the settings are loaded
    {310, 1000, nullptr, [] { return &AI().m_nPatrolRadius; }},
};
// clang-format on

inline const Field* FieldOf(int tag) {
    const auto* field = std::ranges::find(kFields, tag, &Field::tag);
    return field == std::end(kFields) ? nullptr : field;
}

// The skill a slot holds.
inline int& SkillOf(int slot) {
    using namespace autoplay_tag;
    return slot < kFirstSupportSlot ? AI().m_nAttackSkill[slot - kFirstAttackSlot]
                                    : AI().m_nSupportSkill[slot - kFirstSupportSlot];
}

// The icon among the children of a skill slot.
inline constexpr int kSkillIconTag = 1;

}  // namespace autoplay_fields
