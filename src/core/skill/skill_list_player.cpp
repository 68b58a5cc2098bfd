// The local player's skill list as the windows and the automatic play see it, and using a skill by touch.
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/skill/skill_common.h"
#include "core/skill/skill_interface.h"
#include "core/skill/skill_list.h"
#include "core/skill/skill_manager.h"
#include "core/ui_records.h"
#include "scene/scene_place.h"

namespace {

constexpr int kChoicesPerRow = 8;

// Relies on the order of eSkillStyle: each style up to and including SKILL_SS_PASSIVITY counts as
// ordinary.
bool IsOrdinary(const ISkill& skill) { return skill.GetSkillStyle() <= SKILL_SS_PASSIVITY; }
bool IsState(const ISkill& skill) { return skill.GetSkillStyle() == SKILL_SS_IB; }
bool IsLevelReached(const ISkill& skill) { return LocalPlayer().Body().m_nLevel >= skill.GetSkillReqLevel(); }

bool FitsButton(const ISkill& skill, eSkillButton button) {
    return skill.GetSkillLR() == SKILL_LR_EITHER || skill.GetSkillLR() == button;
}

// The character under the view point that the skill can be aimed at, or the caster for a skill on itself; 0 for none.
int FindTarget(const ISkill& skill, int x, int y) {
    KPlayer& player = LocalPlayer();
    const auto select = [&](int relation) {
        // The search leaves its result in m_nSelectedNpc, so looking for a target also changes the
        // player's selection.
        player.FindSelectNpc(x, y, relation);
        return player.m_nSelectedNpc != 0;
    };
    // Allies are tried first, and enemies only when no ally was found. A skill for both therefore
    // prefers an ally under the point.
    if ((skill.IsTargetAlly() && select(RELATION_ALLY)) || (skill.IsTargetEnemy() && select(RELATION_ENEMY))) {
        return player.m_nSelectedNpc;
    }
    return skill.IsTargetSelf() ? player.m_nIndex : 0;
}

}  // namespace

std::vector<KUiSkillData> KSkillList::GetSkillSortList(int type) const {
    std::vector<KUiSkillData> list;
    for (const KSkillSlot& entry : m_Skills) {
        const ISkill* skill = SkillOf(entry);
        // Levels are not tested, so skills with level 0 are listed too, looked up at their first
        // level. A weapon skill appears on every page, whatever its type.
        if (skill && !IsState(*skill) && (skill->IsWeaponSkill() || skill->GetSkillType() == type)) {
            list.push_back({kSkillKindListed, entry.skillId, entry.level});
        }
    }
    return list;
}

std::vector<KUiSkillData> KSkillList::ListChoices(bool weaponSkillFirst, SkillFilter accepts) const {
    std::vector<KUiSkillData> list;
    // The active weapon skill goes in without passing the filter. The filters for the two buttons
    // reject weapon skills, which keeps it from being listed twice.
    if (weaponSkillFirst) list.push_back({kSkillKindShortcut, LocalPlayer().Body().GetCurActiveWeaponSkill(), 0});
    for (const KSkillSlot& entry : m_Skills) {
        const ISkill* skill = entry.level != 0 ? SkillOf(entry) : nullptr;
        if (skill && accepts(*skill)) {
            // The last value is the row, worked out from the size before the entry is added: the
            // first eight entries get row 0 and the ninth row 1. A weapon skill in front takes up
            // one of the eight.
            list.push_back({kSkillKindShortcut, entry.skillId, static_cast<int>(list.size()) / kChoicesPerRow});
        }
    }
    return list;
}

std::vector<KUiSkillData> KSkillList::GetLeftSkillSortList() const {
    return ListChoices(true, [](const ISkill& skill) {
        // Of the styles beyond the ordinary ones, the left button takes only SKILL_SS_IB, while
        // the right button below takes them all. Neither asks those for a level or a fitting
        // button.
        if (!IsOrdinary(skill)) return IsState(skill);
        return IsLevelReached(skill) && !skill.IsWeaponSkill() && FitsButton(skill, SKILL_LR_LEFT);
    });
}

std::vector<KUiSkillData> KSkillList::GetRightSkillSortList() const {
    return ListChoices(true, [](const ISkill& skill) {
        if (!IsOrdinary(skill)) return true;
        return IsLevelReached(skill) && !skill.IsWeaponSkill() && FitsButton(skill, SKILL_LR_RIGHT);
    });
}

std::vector<KUiSkillData> KSkillList::GetAttackSkillSortList() const {
    return ListChoices(false, [](const ISkill& skill) {
        const eSkillStyle style = skill.GetSkillStyle();
        // Only missile and melee skills go on to the tests for level, aura and enemy target; among
        // the rest, SKILL_SS_IB alone is listed.
        if (style != SKILL_SS_MISSLES && style != SKILL_SS_MELEE) return IsState(skill);
        return IsLevelReached(skill) && !skill.IsAura() && skill.IsTargetEnemy();
    });
}

std::vector<KUiSkillData> KSkillList::GetSupportSkillSortList() const {
    return ListChoices(false, [](const ISkill& skill) {
        if (skill.IsWeaponSkill() || !IsLevelReached(skill)) return false;
        const eSkillStyle style = skill.GetSkillStyle();
        // Ordinary skills of the remaining styles drop out here, and styles beyond them are
        // accepted without looking at their targets.
        if (style != SKILL_SS_MISSLES && style != SKILL_SS_INITIATIVE) return !IsOrdinary(skill);
        return !skill.IsTargetEnemy() && skill.IsTargetSelf();
    });
}

int KSkillList::GetSkillRescure(bool self) const {
    int best = 0;
    int bestValue = 0;
    for (const KSkillSlot& entry : m_Skills) {
        const ISkill* skill = entry.level != 0 ? SkillOf(entry) : nullptr;
        // The comparison is strict and starts from 0, so a skill that heals nothing is never
        // chosen, and of two equal ones the lower slot wins: values 30, 50, 50 give the second.
        if (skill && (self ? skill->IsTargetSelf() : skill->IsTargetAlly()) && skill->GetLifeValue() > bestValue) {
            best = entry.skillId;
            bestValue = skill->GetLifeValue();
        }
    }
    return best;
}

bool KSkillList::GetSkillLRInfo(int id, bool left) const {
    const ISkill* skill = g_SkillManager.GetSkill(id, Find(id).currentLevel);
    return skill && !IsState(*skill) && IsLevelReached(*skill) &&
           FitsButton(*skill, left ? SKILL_LR_LEFT : SKILL_LR_RIGHT);
}

bool KSkillList::UseSkill(int x, int y, int mode) {
    KPlayer& player = LocalPlayer();
    KNpc& owner = Npc[m_nNpcIndex];
    const ISkill* skill = owner.GetActiveSkill();
    if (player.CheckTrading() || !skill || skill->IsAura()) return false;

    // Giving up also ends the pursuit of a followed target and clears the selection, so neither
    // outlives the failed attempt.
    const auto fail = [&] {
        owner.m_Target.followed = 0;
        player.m_nSelectedNpc = 0;
        return false;
    };
    const int id = skill->GetSkillId();
    // Both tests are asked to notify the player. The cost is not looked at while the skill is
    // cooling down or blocked.
    if (!CanCast(id, true) || !owner.TestCost(skill->GetSkillCostType(), skill->GetSkillCost(), true)) return fail();

    // In the automatic modes a skill against enemies is handed over, and the touched point is
    // ignored. Cooldown and cost have been tested by then.
    if (mode != kAimByHand && skill->IsTargetEnemy()) {
        player.m_cAI.AIUseSkill();
        return true;
    }

    if (const int target = FindTarget(*skill, x, y)) {
        if (KNpcSet::GetDistance(m_nNpcIndex, target) > skill->GetAttackRadius()) {
            PostTooFarNotice();
            // Unlike the other refusals, being out of range leaves the followed target alone and
            // clears only the selection.
            player.m_nSelectedNpc = 0;
            return false;
        }
        owner.ClientDoSkill(id, kCastAtCharacter, target);
    } else {
        if (skill->IsTargetOnly()) return fail();
        // The conversion has to wait until here: FindTarget works with the view point, whereas the
        // cast needs the place in the scene. It overwrites x and y.
        g_ScenePlace.ViewPortCoordToSpaceCoord(x, y, 0);
        owner.ClientDoSkill(id, x, y);
    }
    owner.m_Target.followed = 0;
    return true;
}
