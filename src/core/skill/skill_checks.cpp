// The checks before a cast.
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_common.h"
#include "scene/geometry.h"

namespace {

// Clears the low bits, which needs a cell size that is a power of two. With cells of 32, 70
// becomes 64 and -5 becomes -32, so negative values round down too.
MapPoint CellCorner(MapPoint point) { return {point.x & -kCellSize, point.y & -kCellSize}; }

// Whether the missiles appear at the target point rather than at the caster.
bool IsPlacedAtTarget(const KSkillSettings& settings) {
    switch (settings.form) {
        case MF_WALL:
        case MF_ZONE_AT_TARGET: return true;
        case MF_CIRCLE: return settings.param1 != 0;
        case MF_ROUND: return settings.param1 != 0 || settings.param2 != 0;
        default: return false;
    }
}

bool MovesCaster(const KSkillSettings& settings) {
    // The style is tested first because form holds a melee type only for melee skills; in a
    // missile skill the same number names a missile form.
    return settings.style == SKILL_SS_MELEE &&
           (settings.form == MELEE_JUMP || settings.form == MELEE_RUN_ATTACK || settings.form == MELEE_BLUR_MOVE);
}

}  // namespace

bool KSkill::CanCastSkill(int caster, int& x, int& y) const {
    // AcceptsTarget has to run before the other checks: it may turn x and y onto the caster, and
    // it makes sure that y is a valid index before Npc[y] is read below.
    if (!IsNpcIndex(caster) || !AcceptsTarget(caster, x, y)) return false;

    // The server has checked everyone else's casts.
    const KNpc& npc = Npc[caster];
    if (!npc.IsPlayer()) return true;

    if (!CheckPlayerWeapon(GetEquipLimit())) return false;
    if (x == kCastAtCharacter && Npc[y].IsKindPlayer() && Npc[y].IsFightMode() != npc.IsFightMode()) return false;
    if (!AcceptsMount(npc.m_Looks.riding) || npc.m_nLevel < GetSkillReqLevel()) return false;
    if ((IsTargetEnemy() || IsTargetAlly()) && !IsInRange(caster, x, y)) return false;
    return !MovesCaster(m_Settings) || npc.CheckCanMove();
}

bool KSkill::AcceptsTarget(int caster, int& x, int& y) const {
    // One bit shared by the relation and the skill's mask is enough.
    if (x == kCastAtCharacter) return IsNpcIndex(y) && (NpcSet.GetRelation(caster, y) & GetRelationMask()) != 0;
    // Without a character, a skill on oneself is redirected to the caster. Otherwise a bare point
    // will do, unless the skill insists on a target.
    if (!IsTargetSelf()) return !IsTargetOnly();
    x = kCastAtCharacter;
    y = caster;
    return true;
}

bool KSkill::AcceptsMount(bool riding) const {
    if (GetHorseLimit() == HORSE_LIMIT_ON_FOOT && riding) {
        PostSystemMessage("Kỹ năng mà bạn sử dụng hiện giờ không thể cưỡi ngựa"_tcvn);
        return false;
    }
    if (GetHorseLimit() == HORSE_LIMIT_RIDING && !riding) {
        PostSystemMessage("Kỹ năng mà bạn sử dụng hiện giờ cần phải cưỡi ngựa"_tcvn);
        return false;
    }
    return true;
}

bool KSkill::IsInRange(int caster, int x, int y) const {
    // This refusal is silent, while one for a point tells the player.
    if (x == kCastAtCharacter) return KNpcSet::GetDistance(caster, y) <= GetAttackRadius();
    if (!IsPlacedAtTarget(m_Settings)) return true;
    // Both ends are moved to their cell corners, so where someone stands within a cell makes no
    // difference.
    if (Distance(CellCorner(Npc[caster].GetMpsPos()), CellCorner({x, y})) <= GetAttackRadius()) return true;
    PostTooFarNotice();
    return false;
}
