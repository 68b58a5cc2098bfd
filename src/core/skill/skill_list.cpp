/*
 * Keeps one character's skills in a fixed table of slots and works out their levels, cooldowns and
 * passive states. Learned levels and levels from attributes are held apart, so that the latter can
 * be undone and applied again: ClearAttributeEffects, then the grants through AllSkillV, then
 * DropLapsedGrants. Passive skills take effect by being cast on the owner, which must therefore be
 * set before levels are added. Cooldowns are stored as the step at which a skill is ready again
 * and compared with the world's loop counter.
 */
#include "core/skill/skill_list.h"

#include <algorithm>
#include <utility>

#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"

namespace {

uint32_t Now() { return g_SubWorldSet.m_nLoopCount; }

// Levels wrap, as they do in the server's bytes.
void AddLevels(uint8_t& level, int levels) { level = static_cast<uint8_t>(level + static_cast<unsigned>(levels)); }

bool IsSummon(const ISkill* skill) { return skill && skill->GetSkillStyle() == SKILL_SS_SUMMON; }

}  // namespace

int KSkillList::FindSame(int id) const {
    // Empty slots hold id 0 as well, so a search for 0 would otherwise return a free slot as if it
    // were a skill.
    if (id == 0) return 0;
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (m_Skills[slot].skillId == id) return slot;
    }
    return 0;
}

int KSkillList::FindFree() const {
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (m_Skills[slot].skillId == 0) return slot;
    }
    return 0;
}

int KSkillList::GetLevel(int id) const {
    const int level = Find(id).level;
    // A byte that wrapped can be large, as when 2 taken from 1 leaves 255. Whatever lies above
    // kMaxSkillLevel reads as 0.
    return level <= kMaxSkillLevel ? level : 0;
}

int KSkillList::GetCurrentLevel(int id) const {
    const KSkillSlot& skill = Find(id);
    return skill.level != 0 ? skill.currentLevel : 0;
}

int KSkillList::Add(int id, int level, int exp, int parameter, bool temporary, bool blocked) {
    if (id <= 0 || level < 0) return 0;

    int slot = FindSame(id);
    if (slot != 0) {
        // A level at or below the present one changes nothing here, nor does any level for a
        // granted skill. The values further down are overwritten all the same.
        IncreaseLevel(slot, level - m_Skills[slot].level);
    } else {
        slot = FindFree();
        const ISkill* skill = g_SkillManager.GetSkill(id, 1);
        // Slot 0 must stay empty, because Find hands it out for unknown skills; a full list
        // therefore ends here, before anything is written.
        if (slot == 0 || !skill) return 0;
        m_Skills[slot] = {.skillId = static_cast<uint16_t>(id),
                          .level = static_cast<uint8_t>(level),
                          .currentLevel = static_cast<uint8_t>(level),
                          .nextExp = PlayerSet.m_cLevelMagic.GetNextExp(id, level)};
        if (skill->IsAura()) m_AuraSlots.push_back(slot);
    }

    KSkillSlot& entry = m_Skills[slot];
    // This has to follow the branch above, since IncreaseLevel sets the experience back to 0.
    entry.exp = exp;
    entry.parameter = parameter;
    entry.temporary = temporary;
    entry.blocked = blocked;
    return level == 0 || CastIfPassive(id, entry.currentLevel) ? slot : 0;
}

void KSkillList::SetSkillLevel(int id, int level) {
    if (const int slot = FindSame(id)) {
        SetLevel(slot, level);
    } else {
        Add(id, level);
    }
}

bool KSkillList::SetLevel(int slot, int level) {
    if (!IsSlot(slot) || level < 0 || level > kMaxSkillLevel) return false;
    // A lower level gives a negative difference, which IncreaseLevel ignores. Going from 5 to 3
    // thus leaves 5, and the result is still true.
    IncreaseLevel(slot, level - m_Skills[slot].level);
    return true;
}

bool KSkillList::IncreaseLevel(int slot, int levels) {
    if (!IsSlot(slot) || levels <= 0 || m_Skills[slot].temporary) return false;

    KSkillSlot& entry = m_Skills[slot];
    AddLevels(entry.level, levels);
    // Both levels rise by the same amount, which preserves the attributes' share: learned 3 and
    // current 5 become 4 and 6 after one level.
    AddLevels(entry.currentLevel, levels);
    entry.exp = 0;
    entry.nextExp = PlayerSet.m_cLevelMagic.GetNextExp(entry.skillId, entry.level);
    // A passive skill is cast again so that its state follows the new level.
    return entry.level == 0 || CastIfPassive(entry.skillId, entry.level);
}

void KSkillList::SetAddLevel(int slot, int level) {
    if (IsSlot(slot)) m_Skills[slot].addLevel = static_cast<uint8_t>(level);
}

void KSkillList::SetCurLevel(int slot, int level) {
    if (IsSlot(slot)) m_Skills[slot].currentLevel = static_cast<uint8_t>(level);
}

void KSkillList::SetExp(int slot, int exp) {
    if (IsSlot(slot)) m_Skills[slot].exp = exp;
}

void KSkillList::SetTemp(int slot, bool temporary) {
    if (IsSlot(slot)) m_Skills[slot].temporary = temporary;
}

void KSkillList::SetBlockSkill(int slot, bool blocked) {
    if (IsSlot(slot)) m_Skills[slot].blocked = blocked;
}

void KSkillList::RemoveIdx(int slot) {
    if (!IsSlot(slot) || m_Skills[slot].skillId == 0) return;

    // The slot is emptied first, so the copy is what still tells ClearPassiveState which state to
    // lift.
    const KSkillSlot removed = std::exchange(m_Skills[slot], {});
    std::erase(m_AuraSlots, slot);
    ClearPassiveState(removed);
}

// The state that a passive skill with a level put on the owner.
void KSkillList::ClearPassiveState(const KSkillSlot& slot) const {
    const ISkill* skill = g_SkillManager.GetSkill(slot.skillId, 1);
    if (skill && slot.level != 0 && skill->GetSkillStyle() == SKILL_SS_PASSIVITY) {
        Npc[m_nNpcIndex].ClearSkillState(slot.skillId);
    }
}

void KSkillList::Clear() {
    // Going through RemoveIdx also lifts passive states and empties the list of auras.
    for (int slot = 1; slot < kSlotCount; ++slot) RemoveIdx(slot);
}

void KSkillList::AllSkillV(int id, int levels) {
    if (!g_SkillManager.GetSkill(id, 1)) return;

    int slot = FindSame(id);
    // Taking levels back must neither create a grant nor touch a lapsed one, whose level of 0
    // would wrap round.
    if ((slot == 0 || IsLapsedGrant(m_Skills[slot])) && levels < 1) return;
    if (slot == 0) {
        slot = FindFree();
        if (slot == 0) return;
        m_Skills[slot] = {.skillId = static_cast<uint16_t>(id), .temporary = true};
    }

    KSkillSlot& entry = m_Skills[slot];
    // A grant counts in the level itself, a bonus to a learned skill in addLevel. Two levels make
    // a new grant 2 and 2, while a learned 5 stays 5 with a current level of 7.
    AddLevels(entry.temporary ? entry.level : entry.addLevel, levels);
    if (entry.temporary) {
        entry.currentLevel = static_cast<uint8_t>(entry.level + entry.addLevel);
        if (entry.level == 0) RemoveIdx(slot);
    } else {
        AddLevels(entry.currentLevel, levels);
    }

    // Only a cast starts a cooldown: this runs whenever the player's values are recomputed, at every change of
    // equipment among others. The skill pad is told of the new level.
    if (const ISkill* skill = g_SkillManager.GetSkill(id, GetCurrentLevel(id))) {
        CastIfPassive(id, skill->GetSkillLevel());
        CoreDataChanged(NTF_SUB_SKILL_CHANGED);
    }
}

void KSkillList::SkillReplace(int id, int newId) {
    const int slot = FindSame(id);
    if (slot != 0 && g_SkillManager.GetSkill(newId, 1)) m_Skills[slot].replacementId = static_cast<uint16_t>(newId);
}

// A granted skill keeps its slot, and with it its cooldown, until DropLapsedGrants finds that nothing grants it now.
void KSkillList::ClearAttributeEffects() {
    for (int slot = 1; slot < kSlotCount; ++slot) {
        KSkillSlot& entry = m_Skills[slot];
        entry.replacementId = 0;
        // Takes off exactly what the attributes added: a current level of 7 with 2 added goes back
        // to 5.
        AddLevels(entry.currentLevel, -std::exchange(entry.addLevel, 0));
        if (!entry.temporary || entry.skillId == 0) continue;
        // This must come before the level is set to 0, because ClearPassiveState skips a slot
        // without a level.
        ClearPassiveState(entry);
        entry.level = entry.currentLevel = 0;
    }
}

void KSkillList::DropLapsedGrants() {
    bool dropped = false;
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (!IsLapsedGrant(m_Skills[slot])) continue;
        RemoveIdx(slot);
        dropped = true;
    }
    // One notice covers all the slots dropped.
    if (dropped) CoreDataChanged(NTF_SUB_SKILL_CHANGED);
}

bool KSkillList::CanCast(int id, bool notice) {
    const KSkillSlot& entry = Find(id);
    if (entry.level == 0) return false;

    // The skill is ready at the very step stored in nextCastTime, not one later.
    if (Now() < entry.nextCastTime) {
        if (notice) {
            PostSystemMessage("Kỹ năng đang hồi phục, không thể sử dụng"_tcvn);
            LocalPlayer().m_nSelectedNpc = 0;
        }
        return false;
    }
    if (entry.blocked && notice) PostSystemMessage("Kỹ năng bị hạn chế sử dụng!"_tcvn);
    return !entry.blocked;
}

void KSkillList::SetNextCastTime(int id, int delay) {
    const int onlyCooldown = Npc[m_nNpcIndex].m_Bonus.noCooldownExcept;
    const int slot = FindSame(id);
    // While noCooldownExcept names a skill, that skill alone gets a cooldown and the call does
    // nothing for others.
    if (slot == 0 || (onlyCooldown > 0 && id != onlyCooldown)) return;

    // A negative delay counts as 0; converted to unsigned as it is, it would become a huge wait.
    const uint32_t ready = Now() + static_cast<uint32_t>(std::max(delay, 0));
    m_Skills[slot].nextCastTime = ready;
    // Summon skills share one cooldown: casting one sets the same ready time on all of them in the
    // list, replacing what they had.
    if (IsSummon(g_SkillManager.GetSkill(id, GetCurrentLevel(id)))) {
        for (KSkillSlot& other : m_Skills) {
            if (IsSummon(SkillOf(other))) other.nextCastTime = ready;
        }
    }
    CoreDataChanged(NTF_SUB_SKILL_CHANGED);
}

void KSkillList::ClearCDTime(int slot) {
    if (!IsSlot(slot)) return;
    m_Skills[slot].nextCastTime = 0;
    CoreDataChanged(NTF_SUB_SKILL_CHANGED);
}

void KSkillList::ClearAllCDExcept() {
    for (KSkillSlot& entry : m_Skills) {
        if (entry.nextCastTime == 0) continue;
        // The present step is enough to make a skill ready, as CanCast refuses only while the
        // counter is below the stored time.
        entry.nextCastTime = Now();
        CoreDataChanged(NTF_SUB_SKILL_CHANGED);
    }
}

// A skill that is not learned yet stands at its first level.
const ISkill* KSkillList::SkillOf(const KSkillSlot& slot) {
    // Learned and added levels are summed here, without currentLevel: learned 5 with 2 added looks
    // up level 7.
    return g_SkillManager.GetSkill(slot.skillId, slot.level == 0 ? 1 : slot.level + slot.addLevel);
}

// False when there is no such skill.
bool KSkillList::CastIfPassive(int id, int level) {
    const ISkill* skill = g_SkillManager.GetSkill(id, level);
    // Skills of other styles are not cast but still give true, so callers can use the result as a
    // test that this level exists.
    if (skill && skill->GetSkillStyle() == SKILL_SS_PASSIVITY) {
        skill->AsOrdinary()->Cast(m_nNpcIndex, kCastAtCharacter, m_nNpcIndex);
    }
    return skill != nullptr;
}
