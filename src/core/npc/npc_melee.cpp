// The special forms of melee skills, in which the character itself moves or strikes several times.
#include "core/npc/npc.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"

namespace {

enum RunAttackStage { kRunUp, kStrike };

}  // namespace

// False means that no special form was started: the type is not one of these, the jump has nowhere
// to land, or the dash was refused.
bool KNpc::CastMeleeSkill(const KSkill& skill) {
    switch (skill.GetMeleeType()) {
        case MELEE_BLUR_ATTACK: DoBlurAttack(skill); return true;
        case MELEE_JUMP:
            // More than a test: on success it replaces m_Dest with the landing point and stores
            // the steps and direction of the jump.
            if (!TestJump(m_Dest.x, m_Dest.y)) return false;
            DoJump();
            return true;
        case MELEE_RUN_ATTACK: DoRunAttack(); return true;
        case MELEE_MANY_ATTACK: DoManyAttack(); return true;
        // The length must be stored first, as DoBlurMove refuses one below 1.
        case MELEE_BLUR_MOVE: m_Progress.dashLength = skill.GetDashLength(); return DoBlurMove();
        default: return false;
    }
}

// The blow itself is the active skill's child skill, at the same level.
void KNpc::CastChildSkill(bool misslesOnly) {
    const ISkill* skill = GetActiveSkill();
    const KSkill* child = skill ? g_SkillManager.GetOrdinSkill(skill->GetChildSkillId(), m_nActiveSkillLevel) : nullptr;
    if (child && (!misslesOnly || child->GetSkillStyle() == SKILL_SS_MISSLES)) {
        child->Cast(m_nIndex, m_Progress.skillX, m_Progress.skillY);
    }
}

void KNpc::DoBlurAttack(const KSkill& skill) {
    DoAttack(skill.GetCharAction(), false);
    SetAfterImages(true);
    SetDoing(DO_BLURATTACK);
}

void KNpc::OnBlurAttack() {
    const CastStep step = AdvanceCast();
    if (step.takesEffect) CastChildSkill(false);
    if (step.ends) EndAction();
}

void KNpc::DoRunAttack() {
    // The second entry, made by OnRunAttack after the run. The blow itself falls on the next
    // OnRunAttack.
    if (m_Progress.subStep == kStrike) return Begin(DO_RUNATTACK, ACTION_ATTACK, 0);

    // It runs to where the target stands now, and does not follow it.
    if (m_Dest.x == kCastAtCharacter) {
        // With kCastAtCharacter in x, y holds a character's index. It has to become a real point
        // in this subworld, or StepTowardDestination would not move.
        const MapPoint target = Npc[m_Dest.y].GetMpsPos();
        m_Dest = {m_nSubWorld, target.x, target.y};
    }
    Begin(DO_RUNATTACK, ACTION_MOVE, m_Base.runSpeed);
    SetAfterImages(true);
}

void KNpc::OnRunAttack() {
    const KSkill* skill = GetActiveOrdinSkill();
    if (!skill || !CheckCanMove()) return EndAction();
    if (m_Progress.subStep == kStrike) {
        CastChildSkill(true);
        return EndAction();
    }

    OnRun();
    // The run ends early when OnRun leaves the character standing, on arrival or at an obstacle.
    // Otherwise the counter is compared before it grows: from 0 and with a time of 10, eleven
    // steps return here and the twelfth leads to the strike.
    if (GetDoing() != DO_STAND && m_Progress.runAttackSteps++ <= skill->GetMissleGenerateTime(0)) return;
    m_Progress.subStep = kStrike;
    DoRunAttack();
}

// The sub-step counts the blows.
void KNpc::DoManyAttack() {
    const KSkill* skill = GetActiveOrdinSkill();
    // With a hit count of 3, blows fall at sub-steps 0, 1 and 2, and the entry with 3 ends the
    // action.
    if (!skill || m_Progress.subStep >= skill->GetHitCount()) return EndAction();
    Begin(DO_MANYATTACK, ACTION_ATTACK, skill->GetMissleGenerateTime(m_Progress.subStep));
    SetAfterImages(true);
    if (IsKindPlayer()) skill->PlayPreCastSound(m_nSettingIdx == kFemalePlayerTemplate);
}

void KNpc::OnManyAttack() {
    if (!WaitForFrame()) return;
    CastChildSkill(true);
    // Counted before the next entry, which uses it both to pick that blow's waiting time and to
    // see whether any blow is left.
    ++m_Progress.subStep;
    DoManyAttack();
}
