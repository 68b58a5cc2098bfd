// What every skill answers, whichever table it comes from.
#pragma once

#include <string>

#include "base/game_text.h"
#include "core/skill/skill_types.h"

class KSkill;
class KSummonSkill;
class KTabFile;

// One skill at one level. g_SkillManager owns the objects, which do not change once they are built.
class ISkill {
public:
    virtual ~ISkill() = default;

    int GetSkillId() const { return m_nId; }
    int GetSkillLevel() const { return m_nLevel; }

    // Null for the other kind.
    virtual const KSkill* AsOrdinary() const { return nullptr; }
    virtual const KSummonSkill* AsSummon() const { return nullptr; }

    virtual const GameText& GetSkillName() const = 0;
    virtual const GameText& GetSkillDesc() const = 0;
    virtual const std::string& GetSkillIcon() const = 0;
    virtual eSkillStyle GetSkillStyle() const = 0;
    // The page of the skill window.
    virtual int GetSkillType() const = 0;
    virtual eSkillButton GetSkillLR() const = 0;
    virtual NPCATTRIB GetSkillCostType() const = 0;
    virtual int GetSkillCost() const = 0;
    // The cooldown, in logic steps.
    virtual int GetDelayPerCast() const = 0;
    // Whether the skill gains levels by experience.
    virtual bool IsExp() const = 0;

    virtual int GetAttribType() const { return 0; }
    // A quick cast: a player takes the shorter of its attack and cast times.
    virtual bool IsFelix() const { return false; }
    // An eMeleeType for melee skills, an eMisslesForm for missile skills.
    virtual int GetMeleeType() const { return 0; }
    virtual int GetChildSkillId() const { return 0; }
    virtual bool IsTargetOnly() const { return false; }
    virtual bool IsTargetEnemy() const { return false; }
    virtual bool IsTargetAlly() const { return false; }
    virtual bool IsTargetObj() const { return false; }
    virtual bool IsTargetSelf() const { return false; }
    virtual bool IsAura() const { return false; }
    virtual bool IsPhysical() const { return false; }
    virtual bool IsMelee() const { return false; }
    virtual bool IsWeaponSkill() const { return false; }
    virtual bool IsUseAR() const { return false; }
    // How much the skill heals.
    virtual int GetLifeValue() const { return 0; }
    virtual int GetEquipLimit() const { return kAnyWeapon; }
    virtual eHorseLimit GetHorseLimit() const { return HORSE_LIMIT_NONE; }
    virtual int GetSkillReqLevel() const { return 0; }
    // In map units.
    virtual int GetAttackRadius() const { return 0; }
    virtual int GetStateSpecailId() const { return 0; }

    // Whether the cast at (x, y) may go ahead. May turn it onto the caster, and may tell the player why not.
    virtual bool CanCastSkill(int caster, int& x, int& y) const = 0;
    virtual void PlayPreCastSound(bool /*female*/) const {}

protected:
    ISkill() = default;
    ISkill(const ISkill&) = default;
    ISkill& operator=(const ISkill&) = default;

private:
    friend class KSkillManager;

    virtual void LoadSkillLevelData(const KTabFile& /*table*/, int /*level*/, int /*row*/) {}

    int m_nId = 0;
    int m_nLevel = 0;
};
