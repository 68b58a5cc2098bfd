// Casting: whether a character may, the action it plays, and the moment at which the skill takes effect.
#include "base/random.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"
#include "core/skill/summon_skill.h"

namespace {

constexpr int kEffectAtPercent = 60;  // of the casting action
constexpr uint8_t kCostNoticePriority = 1;

// Asked only for the local player out of fight mode. Missile and initiative skills pass if they
// target the caster, and melee skills only as a jump.
bool IsAllowedOutsideFights(const ISkill& skill) {
    switch (skill.GetSkillStyle()) {
        case SKILL_SS_MISSLES:
        case SKILL_SS_INITIATIVE: return skill.IsTargetSelf();
        case SKILL_SS_MELEE: return skill.GetMeleeType() == MELEE_JUMP;
        case SKILL_SS_SUMMON: return true;
        default: return false;
    }
}

// The range test relies on the order of eSkillStyle. DoSkill uses AsOrdinary without a null test
// for these styles, so each must belong to a KSkill.
bool IsOrdinaryStyle(eSkillStyle style) {
    return (style >= SKILL_SS_MISSLES && style <= SKILL_SS_PASSIVITY) || style == SKILL_SS_NOCAST;
}

}  // namespace

// Looks the skill up anew from id and level, so a cast that is under way follows a change of
// either. Callers test the result for null.
const ISkill* KNpc::GetActiveSkill() const { return g_SkillManager.GetSkill(m_nActiveSkillId, m_nActiveSkillLevel); }

const KSkill* KNpc::GetActiveOrdinSkill() const {
    return g_SkillManager.GetOrdinSkill(m_nActiveSkillId, m_nActiveSkillLevel);
}

bool KNpc::SetActiveSkill(int skillId) { return SetActiveSkillSlot(m_SkillList.FindSame(skillId)); }

// A slot without a skill or a learned level is refused before anything changes. The skill becomes
// active at its current level, which is kept apart from the learned one.
bool KNpc::SetActiveSkillSlot(int slot) {
    const KSkillSlot& known = m_SkillList.GetSlot(slot);
    if (known.skillId == 0 || known.level == 0) return false;
    m_nActiveSkillId = known.skillId;
    m_nActiveSkillLevel = known.currentLevel;
    if (known.currentLevel == 0 || known.currentLevel > kMaxSkillLevel || known.skillId >= kMaxSkillId) return false;
    // The attack radius follows the active skill; if the manager has no such skill, the former
    // radius stays.
    if (const ISkill* skill = GetActiveSkill()) m_nAttackRadius = skill->GetAttackRadius();
    return true;
}

int KNpc::GetCurActiveWeaponSkill() const {
    return IsPlayer() && m_nClass >= 0 && m_nClass < kPlayerClassCount ? kWeaponSkillOfClass[m_nClass] : 0;
}

void KNpc::DropTargets() { m_Target.npc = m_Target.object = 0; }

// The point is either a map position or kCastAtCharacter with a character's index as y. A
// character that is busy or off the map is refused with its targets kept, while a refusal by the
// rules of the skill drops them.
void KNpc::DoSkill(int x, int y) {
    if (!IsOnMap() || (IsPlayer() && LocalPlayer().CheckTrading())) return;
    if (IsHurtOrDead() || GetDoing() == DO_KNOCKBACK || GetDoing() == DO_DRAG || GetDoing() == DO_SKILL) return;
    const ISkill* skill = GetActiveSkill();
    if (!skill) return;

    if (IsPlayer() && !IsFightMode() && !IsAllowedOutsideFights(*skill)) {
        PostSystemMessage("Kỹ năng không thể sử dụng tại đây"_tcvn);
        DropTargets();
    } else if (!MayCast(*skill, x, y)) {
        DropTargets();
        DoStand(true);
    } else if (const KSummonSkill* summon = skill->AsSummon()) {
        summon->DoSkill(*this);
    } else if (IsOrdinaryStyle(skill->GetSkillStyle())) {
        // Whatever it was doing stops without a word to the server, which knows of the cast.
        SetDoing(DO_STAND);
        DoOrdinSkill(*skill->AsOrdinary(), x, y);
    }
}

// The skill may move the target. Cooldown and cost are known for the local player only.
bool KNpc::MayCast(const ISkill& skill, int& x, int& y) {
    if (IsPlayer() && !m_SkillList.CanCast(m_nActiveSkillId, false)) return false;
    // The cost is asked last, only once the skill has accepted the target, which it may have moved
    // through x and y.
    return skill.CanCastSkill(m_nIndex, x, y) && Cost(skill.GetSkillCostType(), skill.GetSkillCost());
}

// Starts the action only. Except for melee, the effect comes later, from OnSkill. A negative y is
// neither a position nor an index, and a negative x is accepted only as kCastAtCharacter.
void KNpc::DoOrdinSkill(const KSkill& skill, int x, int y) {
    if (y < 0) return;
    MapPoint aim{x, y};
    if (x < 0) {
        if (x != kCastAtCharacter || !IsNpcIndex(y)) return;
        const KNpc& target = Npc[y];
        if (target.GetID() == 0 || target.m_nSubWorld != m_nSubWorld) return;
        aim = target.GetMpsPos();
    }
    m_Progress = {.skillX = x, .skillY = y};
    // Keeps the pair as it was given, not the aim: a cast at a character then reaches it where it
    // stands when the skill takes effect. The aim serves only to turn the caster.
    m_Dest = {m_nSubWorld, x, y};
    Face(GetMpsPos(), aim);

    if (!skill.GetPreCastSpr().empty()) m_Res.SetSpecialSpr(skill.GetPreCastSpr());
    if (IsPlayer()) skill.PlayPreCastSound(m_nSex != 0);
    SetAfterImages(skill.NeedShadow());
    // Actions beyond the last known one are played as the casting action. ACTION_NONE leaves the
    // present m_nAction alone.
    const int action = skill.GetCharAction() > ACTION_LAST ? ACTION_CAST : skill.GetCharAction();
    if (action != ACTION_NONE) m_nAction = action;

    if (skill.GetSkillStyle() != SKILL_SS_MELEE) {
        skill.IsPhysical() ? DoAttack(action, skill.IsFelix()) : DoMagic(action, skill.IsFelix());
    } else if (CastMeleeSkill(skill)) {
        // Melee starts its cooldown here, at once and only on success; the other styles start
        // theirs in OnSkill.
        m_SkillList.SetNextCastTime(skill.GetSkillId(), skill.GetDelayPerCast());
    } else {
        DropTargets();
        EndAction();
    }
}

KNpc::CastStep KNpc::AdvanceCast() {
    const bool ends = WaitForFrame();
    // An action of several frames takes effect at 60 percent, and its last step must not repeat
    // that. One of a single frame has no earlier step, so there the effect and the end fall
    // together.
    return {.takesEffect = ends ? m_nFrames <= 1 : IsReachFrame(kEffectAtPercent), .ends = ends};
}

// Shares AdvanceCast with OnSummon. The effect comes before EndAction because in a short action
// both happen in the same step.
void KNpc::OnSkill() {
    const CastStep step = AdvanceCast();
    const KSkill* skill = step.takesEffect ? GetActiveOrdinSkill() : nullptr;
    if (skill) {
        // The cooldown starts even when the target has left the map and nothing is cast.
        m_SkillList.SetNextCastTime(m_nActiveSkillId, skill->GetDelayPerCast());
        SetAfterImages(false);
        const bool targetIsThere = m_Dest.x != kCastAtCharacter || (IsNpcIndex(m_Dest.y) && Npc[m_Dest.y].IsOnMap());
        if (targetIsThere && skill->GetSkillStyle() != SKILL_SS_NOCAST) skill->Cast(m_nIndex, m_Dest.x, m_Dest.y);
    }
    if (step.ends) EndAction();
}

void KNpc::OnSummon() {
    const CastStep step = AdvanceCast();
    const ISkill* skill = step.takesEffect ? GetActiveSkill() : nullptr;
    // The active skill may have changed since the action began, so it is asked again whether it
    // summons.
    if (skill && skill->AsSummon()) skill->AsSummon()->Summon(*this);
    if (step.ends) EndAction();
}

void KNpc::RenewAura() {
    if (m_nAuraSkillId == 0 || !m_SkillList.CanCast(m_nAuraSkillId, false)) return;
    if (IsKindPlayer() && Player[m_nPlayerIdx].m_cPartner.CanCastTriggerSkill()) return;
    const KSkill* aura = g_SkillManager.GetOrdinSkill(m_nAuraSkillId, m_SkillList.GetCurrentLevel(m_nAuraSkillId));
    if (aura) CastAuraSkill(*aura);
}

// The aura itself is not cast: its child skill is, at the aura's level and with the character as
// its own target.
void KNpc::CastAuraSkill(const KSkill& aura) {
    if (!aura.IsAura()) return;
    const KSkill* child = g_SkillManager.GetOrdinSkill(aura.GetChildSkillId(), aura.GetSkillLevel());
    if (child) child->Cast(m_nIndex, kCastAtCharacter, m_nIndex);
}

// Nothing is subtracted here: the server keeps the real values.
bool KNpc::TestCost(NPCATTRIB kind, int cost, bool notify) {
    if (!IsPlayer()) return true;
    // Relies on the percent kinds coming after the plain ones in NPCATTRIB. A cost of 5 percent
    // with a maximum of 1290 is 6450 / 100 = 64, rounded down. The product is widened to 64 bits
    // so that a large maximum does not overflow.
    const auto price = [&](int maximum) { return kind >= ATTRIB_MANA_PERCENT ? int64_t{cost} * maximum / 100 : cost; };
    const auto require = [notify](bool enough, const GameText& notice) {
        if (!enough && notify) PostSystemMessage(notice, SMT_NORMAL, SMCT_NONE, kCostNoticePriority);
        return enough;
    };
    switch (kind) {
        case ATTRIB_MANA:
        case ATTRIB_MANA_PERCENT: return require(price(m_Cur.manaMax) <= m_nMana, "Nội lực không đủ!"_tcvn);
        case ATTRIB_STAMINA:
        case ATTRIB_STAMINA_PERCENT: return require(price(m_Cur.staminaMax) <= m_nStamina, "Thể lực không đủ!"_tcvn);
        case ATTRIB_LIFE:
        // Life must stay above the price, as paying it all would leave none: 50 life cannot pay
        // 50, while 50 mana can.
        case ATTRIB_LIFE_PERCENT: return require(price(m_Cur.lifeMax) < m_nLife, "Sinh lực không đủ!"_tcvn);
    }
    return false;
}

bool KNpc::ModifyMissleCollsion(bool vanishOnCollision) {
    const int chance = m_Bonus.missleCollisionPercent;
    // A missile that vanishes anyway, or a chance of 0 or less, takes no random number.
    return vanishOnCollision || (chance > 0 && g_Random(100) < chance);
}
