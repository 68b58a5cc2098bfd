// The fighting of the automatic play: choosing a target, alternating the attack skills and keeping up support skills.
#pragma once

#include <optional>

#include "core/autoplay/hunting_ground.h"
#include "core/autoplay/skip_list.h"

class ISkill;

// A skill whose purpose is the state that it leaves on an enemy.
bool IsCurse(const ISkill& skill);

class AutoFighter {
public:
    // `target` is the character being attacked, which the player's own taps may change as well.
    AutoFighter(const AutoPlaySettings& settings, const HuntingGround& ground, int& target)
        : m_Settings(settings), m_Ground(ground), m_nTarget(target) {}

    // Each of these two says whether it has used up the step.
    bool Fight();
    bool CheckSupportSkill() const;

    // The enemy that the settings would have it attack next, or 0.
    int GetNearNpcArray(int radius) const;
    void Skip(int npc) { m_SkipList.Add(npc); }
    // Drops the target and gives the skipped characters another chance.
    void Reset();

private:
    int ChooseTarget() const;
    void SetTarget(int npc);
    bool FollowAttack();
    void Strike();
    bool IsFairGame(int npc, const std::optional<HuntingRange>& range, int margin) const;

    int AttackSkill(int turn) const;
    bool TestCanCast(int skillId) const;
    int NextSkill();
    int GetNextSkillRange() const;

    const AutoPlaySettings& m_Settings;
    const HuntingGround& m_Ground;
    int& m_nTarget;
    SkipList m_SkipList;
    int m_nSkillTurn = 0;  // the attack skill that is tried first
    int m_nChaseCount = 0;
    int m_nNoDamageCount = 0;
    int m_nTargetLastLife = 0;
};
