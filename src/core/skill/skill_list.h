// The skills that one character knows, with their levels and cooldowns.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/skill/skill_types.h"

class ISkill;
struct KUiSkillData;

struct KSkillSlot {
    uint16_t skillId = 0;  // 0: empty
    uint16_t replacementId = 0;
    uint8_t level = 0;     // learned
    uint8_t addLevel = 0;  // from attributes
    uint8_t currentLevel = 0;
    bool temporary = false;  // granted by an attribute, not learned
    bool blocked = false;
    int32_t exp = 0;
    int32_t nextExp = 0;
    int32_t parameter = 0;
    uint32_t nextCastTime = 0;  // on the world set's step counter
};

class KSkillList {
public:
    // Slot 0 is never used and stands for "none".
    static constexpr int kSlotCount = 50;
    // The mode of UseSkill in which the player, not the automatic play, picks the target.
    static constexpr int kAimByHand = -1;

    void SetOwner(int npc) { m_nNpcIndex = npc; }

    // An empty slot for a number out of range.
    const KSkillSlot& GetSlot(int slot) const { return m_Skills[IsSlot(slot) ? slot : 0]; }

    // These give 0 for a skill that the list lacks.
    int FindSame(int id) const;
    int GetLevel(int id) const;
    int GetAddLevel(int id) const { return Find(id).addLevel; }
    int GetCurrentLevel(int id) const;
    int GetExp(int id) const { return Find(id).exp; }
    int GetNextExp(int id) const { return Find(id).nextExp; }
    bool GetTemp(int id) const { return Find(id).temporary; }
    uint32_t GetNextCastTime(int id) const { return Find(id).nextCastTime; }

    int FindFree() const;
    // Adds a skill or raises a known one. Gives its slot, or 0.
    int Add(int id, int level, int exp = 0, int parameter = 0, bool temporary = false, bool blocked = false);
    void SetSkillLevel(int id, int level);
    // Levels only rise this way.
    bool SetLevel(int slot, int level);
    bool IncreaseLevel(int slot, int levels);
    void SetAddLevel(int slot, int level);
    void SetCurLevel(int slot, int level);
    void SetExp(int slot, int exp);
    void SetTemp(int slot, bool temporary);
    void SetBlockSkill(int slot, bool blocked);
    void RemoveIdx(int slot);
    void Clear();

    // An attribute grants a skill, or adds levels to it; a negative count takes them back.
    void AllSkillV(int id, int levels);
    void SkillReplace(int id, int newId);
    // Undoes all that AllSkillV and SkillReplace have done, before the attributes are applied afresh; after them,
    // DropLapsedGrants removes the granted skills that no attribute grants any more. Cooldowns stay as they are.
    void ClearAttributeEffects();
    void DropLapsedGrants();

    bool CanCast(int id, bool notice);
    void SetNextCastTime(int id, int delay);
    void ClearCDTime(int slot);
    void ClearAllCDExcept();

    // One page of the skill window.
    std::vector<KUiSkillData> GetSkillSortList(int type) const;
    // The choices for the two skill buttons and for the automatic play.
    std::vector<KUiSkillData> GetLeftSkillSortList() const;
    std::vector<KUiSkillData> GetRightSkillSortList() const;
    std::vector<KUiSkillData> GetAttackSkillSortList() const;
    std::vector<KUiSkillData> GetSupportSkillSortList() const;
    // The id of the skill that best heals the owner, or else its allies; 0 for none.
    int GetSkillRescure(bool self) const;
    // Whether the left, or else the right, button may hold the skill.
    bool GetSkillLRInfo(int id, bool left) const;

    // The local player uses its active skill at a view point.
    bool UseSkill(int x, int y, int mode);

private:
    using SkillFilter = bool (*)(const ISkill& skill);

    static constexpr bool IsSlot(int slot) { return slot > 0 && slot < kSlotCount; }
    // A granted skill between ClearAttributeEffects and DropLapsedGrants that nothing has granted again.
    static bool IsLapsedGrant(const KSkillSlot& slot) { return slot.skillId != 0 && slot.temporary && slot.level == 0; }
    const KSkillSlot& Find(int id) const { return m_Skills[FindSame(id)]; }
    static const ISkill* SkillOf(const KSkillSlot& slot);
    void ClearPassiveState(const KSkillSlot& slot) const;
    bool CastIfPassive(int id, int level);
    std::vector<KUiSkillData> ListChoices(bool weaponSkillFirst, SkillFilter accepts) const;

    std::array<KSkillSlot, kSlotCount> m_Skills;
    std::vector<int> m_AuraSlots;
    int m_nNpcIndex = 0;
};
