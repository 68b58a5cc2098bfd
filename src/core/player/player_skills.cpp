// KPlayer: the chosen skills, and the damage that the character sheet shows for them.
#include <algorithm>

#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"

namespace {

constexpr int kMeleeWeapon = 0;
constexpr int kRangedWeapon = 1;

constexpr bool IsSkillId(int id) { return id > 0 && id < kMaxSkillId; }

// The skill at the level that the body has it, if it is of a style that can do damage.
const KSkill* DamagingSkill(const KNpc& body, int skillId) {
    const KSkill* skill = g_SkillManager.GetOrdinSkill(skillId, body.m_SkillList.GetCurrentLevel(skillId));
    if (!skill) return nullptr;
    const eSkillStyle style = skill->GetSkillStyle();
    // This relies on the order of eSkillStyle: both ends count, and a new style placed between
    // them would be taken as one that does damage.
    return style >= SKILL_SS_MISSLES && style <= SKILL_SS_PASSIVITY ? skill : nullptr;
}

void AddRange(DamageRange& sum, int min, int max) {
    AddTo(sum.min, min);
    AddTo(sum.max, max);
}

// Every percentage is taken from the weapon's own range, not from the running sum, so bonuses add
// up and do not compound. A weapon of 100 to 200 with a flat bonus of 10 and 50 percent gives 110
// to 210, then 160 to 310. A skill that enhances by 20 percent adds 20 and 40 more, for 180 to
// 350.
DamageRange PhysicalDamage(const KNpc& body, const KSkill& skill, int weaponKind) {
    const DamageRange& weapon = body.m_Damage.physics;
    const NpcBonuses& bonus = body.m_Bonus;
    DamageRange damage{.min = weapon.min, .max = weapon.max};
    const auto addPercent = [&](int percent) {
        AddRange(damage, PercentOf(weapon.min, percent), PercentOf(weapon.max, percent));
    };

    AddRange(damage, bonus.physicsDamage, bonus.physicsDamage);
    int percent = bonus.anyWeapon.physicsDamagePercent;
    // A weapon of neither kind keeps only the percentage that holds for any weapon.
    if (weaponKind == kMeleeWeapon) AddTo(percent, bonus.meleeWeapon.physicsDamagePercent);
    if (weaponKind == kRangedWeapon) AddTo(percent, bonus.rangedWeapon.physicsDamagePercent);
    addPercent(percent);

    const KMagicAttrib own = skill.GetDamageAttrib(DAMAGE_PHYSICS);
    // The skill's own attribute is read by its type: a percentage of the weapon, or a flat range
    // with its ends in nValue[0] and nValue[2]. Other types add nothing.
    if (own.nAttribType == magic::physicsenhance_p) addPercent(own.nValue[0]);
    if (own.nAttribType == magic::physicsdamage_v) AddRange(damage, own.nValue[0], own.nValue[2]);
    return damage;
}

// Enhancement adds a share of the skill's maximum: to the minimum for lightning, to the maximum for fire and earth.
DamageRange ElementalDamage(const KNpc& body, const KSkill& skill, EchoElement element) {
    const auto sum = [&](eDamageSlot slot, const DamageRange& own, int minPercent, int maxPercent) {
        const KMagicAttrib attrib = skill.GetDamageAttrib(slot);
        DamageRange damage{.min = attrib.nValue[0], .max = attrib.nValue[2]};
        // Both shares come from the maximum as it was before this line. A skill of 20 to 80 with
        // 50 percent becomes 60 to 80 for lightning, but 20 to 120 for fire.
        AddRange(damage, PercentOf(damage.max, minPercent), PercentOf(damage.max, maxPercent));
        // The body's own elemental damage comes after the enhancement, so the percentage does not
        // raise it.
        AddRange(damage, own.min, own.max);
        return damage;
    };

    const PerElement<int>& enhance = body.m_Bonus.enhancePercent;
    switch (element) {
        case ECHO_FIRE: return sum(DAMAGE_FIRE, body.m_Damage.fire, 0, enhance.fire);
        case ECHO_COLD: return sum(DAMAGE_COLD, body.m_Damage.cold, 0, 0);
        case ECHO_LIGHTNING: return sum(DAMAGE_LIGHTING, body.m_Damage.lighting, enhance.lighting, 0);
        case ECHO_EARTH: return sum(DAMAGE_EARTH, body.m_Damage.earth, 0, enhance.earth);
    }
    return {};
}

}  // namespace

void KPlayer::SetLeftSkill(int skillId) {
    // A skill that the body does not have is refused and the old choice stays. Only an accepted
    // one is announced to the interface.
    if (Body().m_SkillList.GetLevel(skillId) <= 0) return;
    m_nLeftSkillID = skillId;
    CoreDataChanged(NTF_LEFT_SKILL_CHANGED);
}

// Returns the skill's level even when it refuses, so a result of 0 or less tells the caller that
// the choice did not change.
int KPlayer::SetRightSkill(int skillId) {
    const int level = Body().m_SkillList.GetLevel(skillId);
    if (level > 0) m_nRightSkillID = skillId;
    return level;
}

void KPlayer::SetDefaultImmedSkill() {
    // The weapon's skill goes to both hands without a look at the skill list, unlike in the two
    // setters above. An id out of range leaves both choices alone.
    const int skillId = Body().GetCurActiveWeaponSkill();
    if (IsSkillId(skillId)) m_nLeftSkillID = m_nRightSkillID = skillId;
}

void KPlayer::SetMorphSkill(int skillId, int level) {
    // The old skill is known only from this task value, which is read here and not written. Call
    // this before the value is overwritten, or the old skill's state is not the one cleared.
    const int oldSkillId = m_cTask.GetSaveVal(task_value::kMorphSkill);
    if (IsSkillId(oldSkillId) && g_SkillManager.GetSkill(oldSkillId, 1)) Body().ClearSkillState(oldSkillId);
    // Building the skill now lets its state show at once.
    if (IsSkillId(skillId)) g_SkillManager.GetSkill(skillId, level);
}

DamageRange KPlayer::GetEchoDamage(EchoSkill which) const {
    // Anything but ECHO_LEFT_SKILL means the right skill. One that cannot do damage gives a zero
    // range, without even the weapon's damage.
    const KSkill* skill = DamagingSkill(Body(), which == ECHO_LEFT_SKILL ? m_nLeftSkillID : m_nRightSkillID);
    if (!skill) return {};

    DamageRange damage = PhysicalDamage(Body(), *skill, m_ItemList.GetWeaponParticular());
    // All elements go into one range with the physical part: 100 to 200 with fire 10 to 20 and
    // cold 5 to 5 shows as 115 to 225.
    for (const EchoElement element : {ECHO_FIRE, ECHO_COLD, ECHO_LIGHTNING, ECHO_EARTH}) {
        const DamageRange share = ElementalDamage(Body(), *skill, element);
        AddRange(damage, share.min, share.max);
    }
    return damage;
}

DamageRange KPlayer::GetEchoDamage2(EchoElement element) const {
    const KSkill* leftSkill = DamagingSkill(Body(), m_nLeftSkillID);
    const KSkill* rightSkill = DamagingSkill(Body(), m_nRightSkillID);
    // Both hands must hold a skill that can do damage, or the element shows as zero.
    if (!leftSkill || !rightSkill) return {};

    const DamageRange left = ElementalDamage(Body(), *leftSkill, element);
    const DamageRange right = ElementalDamage(Body(), *rightSkill, element);
    // The two ranges are merged, not added: 10 to 40 on the left and 20 to 60 on the right give 10
    // to 60.
    return {.min = left.min == 0 ? right.min : std::min(left.min, right.min),
            .max = left.max == 0 ? right.max : std::max(left.max, right.max)};
}
