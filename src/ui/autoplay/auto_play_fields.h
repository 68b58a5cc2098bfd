// Which setting each plain check box and number box of the automatic-play window writes, and its stored default.
#pragma once

#include <algorithm>
#include <iterator>

#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/core_shell.h"
#include "ui/autoplay/auto_play.h"

namespace autoplay_fields {

// Fetched anew each time: the automatic play replaces its settings when it is reset.
inline AutoPlaySettings& AI(iCoreShell& shell) { return shell.GetPlayerAI().Settings(); }

// A setting, by its member (Setting<&S::m_bChase>) or a member of a member (Setting<&S::m_LifePotion,
// &PotionRule::percent>).
template <auto Member>
auto* Setting(iCoreShell& shell) {
    return &(AI(shell).*Member);
}
template <auto Member, auto Part>
auto* Setting(iCoreShell& shell) {
    return &(AI(shell).*Member.*Part);
}

struct Field {
    int tag;
    int fallback;                           // for a missing key
    bool* (*flag)(iCoreShell&) = nullptr;   // of a check box
    int* (*number)(iCoreShell&) = nullptr;  // of a number box
};

using S = AutoPlaySettings;

// clang-format off
inline constexpr Field kFields[] = {
    {2, 1, Setting<&S::m_LifePotion, &PotionRule::enabled>},
    {3, 50, nullptr, Setting<&S::m_LifePotion, &PotionRule::percent>},
    {7, 1, Setting<&S::m_ManaPotion, &PotionRule::enabled>},
    {8, 30, nullptr, Setting<&S::m_ManaPotion, &PotionRule::percent>},
    {12, 0, Setting<&S::m_bPortalOnLife>},
    {13, 50, nullptr, Setting<&S::m_nPortalLifePercent>},
    {14, 0, Setting<&S::m_bPortalNoLifePotion>},
    {15, 0, Setting<&S::m_bPortalOnDamage>},
    {16, 3, nullptr, Setting<&S::m_nPortalDurability>},
    {17, 0, Setting<&S::m_bPortalOnMana>},
    {18, 50, nullptr, Setting<&S::m_nPortalManaPercent>},
    {19, 0, Setting<&S::m_bPortalNoManaPotion>},
    {20, 0, Setting<&S::m_bPortalOnBagSpace>},
    {21, 5, nullptr, Setting<&S::m_nPortalBagSpace>},
    {34, 0, Setting<&S::m_bDoubleExp>},
    {35, 0, Setting<&S::m_bDoubleSkill>},
    {36, 0, Setting<&S::m_bAutoRevive>},
    {101, 1000, nullptr, Setting<&S::m_nSearchRadius>},
    {102, 0, Setting<&S::m_bApproach>},
    {103, 75, nullptr, Setting<&S::m_nApproachDistance>},
    {104, 0, Setting<&S::m_bSkipGoldBoss>},
    {105, 1, Setting<&S::m_bChase>},
    {106, 1, Setting<&S::m_bAttackPlayer>},
    {107, 1, Setting<&S::m_bAttackMonster>},
    {108, 1},
    {109, 0},
    {110, 0},
    {201, 0, Setting<&S::m_bPickInTown>},
    {202, 1, Setting<&S::m_bMoveToPick>},
    {203, 1, Setting<&S::m_bPickEquip>},
    {212, 1, Setting<&S::m_bPickProps>},
    {213, 1, Setting<&S::m_bPickMedicine>},
    {214, 0, Setting<&S::m_bPickLowWeight>},
    {301, 0, Setting<&S::m_bStayAtPoint>},
    {302, 0, Setting<&S::m_bPatrol>},
    {303, 1000, nullptr, Setting<&S::m_nStayRadius>},
    {305, 0, Setting<&S::m_bAutoInvite>},
    {306, 0, [](iCoreShell& shell) { return &shell.GetTeamAutoAccept(); }},
    {307, 0, Setting<&S::m_bFollowLeader>},
    {308, 200, nullptr, Setting<&S::m_nLeaderRange>},
    {309, 0},  // read only when the settings are loaded
    {310, 1000, nullptr, Setting<&S::m_nPatrolRadius>},
};
// clang-format on

inline const Field* FieldOf(int tag) {
    const auto* field = std::ranges::find(kFields, tag, &Field::tag);
    return field == std::end(kFields) ? nullptr : field;
}

// The skill a slot holds.
inline int& SkillOf(iCoreShell& shell, int slot) {
    using namespace autoplay_tag;
    return slot < kFirstSupportSlot ? AI(shell).m_nAttackSkill[slot - kFirstAttackSlot]
                                    : AI(shell).m_nSupportSkill[slot - kFirstSupportSlot];
}

// The icon among the children of a skill slot.
inline constexpr int kSkillIconTag = 1;

}  // namespace autoplay_fields
