/*
 * Reads a summon skill from its table row, plays the caster's action and describes the skill to
 * the local player. DoSkill sets up the action and Summon separately starts the cooldown; neither
 * creates a creature. GetDesc looks for the creature among the existing characters by its id and
 * its owner's name.
 */
#include "core/skill/summon_skill.h"

#include <algorithm>

#include "base/format.h"
#include "base/tab_file.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/skill/skill_common.h"
#include "core/skill/skill_manager.h"

namespace {

constexpr size_t kMaxNameLength = 63;
constexpr size_t kMaxDescriptionLength = 127;

GameText DescribeCreature(const KNpc& creature) {
    return '\n' + "<color=74,125,255>Thuộc tính hô hoán"_tcvn + '\n' + "Sinh lực: "_tcvn +
           t_sprintf("<color=255,255,255>%d/%d<color>", creature.m_nLife, creature.m_Cur.lifeMax) + "<color>";
}

}  // namespace

bool KSummonSkill::GetInfoFromTabFile(const KTabFile& table, int row) {
    if (row < 0) return false;
    m_Name = table.GetString(row, "name", {}, kMaxNameLength);
    m_nSummonNpcId = table.GetInteger(row, "summonnpcid");
    m_eCostType = NPCATTRIB{table.GetInteger(row, "costtype")};
    m_nCost = table.GetInteger(row, "costvalue");
    m_nCastTime = table.GetInteger(row, "casttime");
    m_Description = table.GetString(row, "desc", {}, kMaxDescriptionLength);
    m_Icon = table.GetString(row, "icon", kDefaultSkillIcon);
    m_CastSprite = table.GetString(row, "castani");
    return true;
}

// The index is tested before it is used on the array. Only players need a weapon check; x and y
// are left as they are.
bool KSummonSkill::CanCastSkill(int caster, int& /*x*/, int& /*y*/) const {
    return IsNpcIndex(caster) && (!Npc[caster].IsPlayer() || CheckPlayerWeapon(kAnyWeapon));
}

void KSummonSkill::DoSkill(KNpc& caster) const {
    // Keeps the action at one frame or more, even if the base value is 0 or negative.
    caster.m_nFrames = std::max(NpcSet.GetPlayerBaseValue().attackFrame, 1);
    caster.m_nFrame = 0;
    caster.m_nAction = ACTION_ATTACK;
    if (!m_CastSprite.empty()) caster.m_Res.SetSpecialSpr(m_CastSprite);
    caster.SetDoing(DO_SUMMON);
    caster.ClearProcessAI();
}

// The cooldown is filed under the caster's active skill, since this object's own id is not passed.
void KSummonSkill::Summon(KNpc& caster) const {
    caster.m_SkillList.SetNextCastTime(caster.m_nActiveSkillId, m_nCastTime);
}

void KSummonSkill::GetDesc(int id, int level, GameText& out) const {
    const bool learned = level != 0;
    // Level 0 is out of range for GetSkill and would give null, so an unlearned skill is looked up
    // at level 1. An undefined id adds no text at all.
    const ISkill* skill = g_SkillManager.GetSkill(id, learned ? level : 1);
    if (!skill) return;

    const KNpc& player = LocalPlayer().Body();
    if (learned && skill->IsExp() && !player.m_SkillList.GetTemp(id)) {
        out += DescribeMastery(id, "Mức độ thuần thục: %s"_tcvn) + '\n';
    }
    if (m_nCost > 0) out += DescribeCost(m_eCostType, m_nCost);

    if (!learned) {
        out += DescribeRequirements(id);
    } else if (const int creature = NpcSet.FindNpcOwner(m_nSummonNpcId, player.m_strName, KIND_COMPANION)) {
        // Reached for a learned skill whose creature is present, as index 0 means that none was
        // found. Life is read from the creature itself at this moment.
        out += DescribeCreature(Npc[creature]);
    }
}
