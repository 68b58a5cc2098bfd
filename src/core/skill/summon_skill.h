// A skill that calls up a creature. The client plays the action; the creature comes from the server.
#pragma once

#include <string>

#include "core/skill/skill_interface.h"

class KNpc;

class KSummonSkill final : public ISkill {
public:
    bool GetInfoFromTabFile(const KTabFile& table, int row);

    const KSummonSkill* AsSummon() const override { return this; }
    const GameText& GetSkillName() const override { return m_Name; }
    const GameText& GetSkillDesc() const override { return m_Description; }
    const std::string& GetSkillIcon() const override { return m_Icon; }
    eSkillStyle GetSkillStyle() const override { return SKILL_SS_SUMMON; }
    int GetSkillType() const override { return kSummonPage; }
    eSkillButton GetSkillLR() const override { return SKILL_LR_RIGHT; }
    NPCATTRIB GetSkillCostType() const override { return m_eCostType; }
    int GetSkillCost() const override { return m_nCost; }
    int GetDelayPerCast() const override { return m_nCastTime; }
    bool IsExp() const override { return true; }
    bool CanCastSkill(int caster, int& x, int& y) const override;

    // Starts the caster's summon action.
    void DoSkill(KNpc& caster) const;
    // Starts the cooldown that all of the caster's summon skills share.
    void Summon(KNpc& caster) const;

    // Appends the details of skill `id` for the local player, who knows it at `level` (0: not yet).
    void GetDesc(int id, int level, GameText& out) const;

private:
    static constexpr int kSummonPage = 2;

    GameText m_Name;
    GameText m_Description;
    std::string m_Icon;
    std::string m_CastSprite;
    int m_nSummonNpcId = 0;
    NPCATTRIB m_eCostType = ATTRIB_MANA;
    int m_nCost = 0;
    int m_nCastTime = 0;
};
