// The player's skill and item shortcuts as the server keeps them: in task values of the character.
#pragma once

#include <optional>

class iCoreShell;

inline constexpr int kSkillSlotCount = 14;

enum class SkillUseMode {
    NearestTarget = 0,
    RepeatAtPoint = 1,  // aimed by dragging, and cast again and again while the finger rests
    Facing = 2,
    AtPoint = 3,  // aimed by dragging
};

struct SkillShortcut {
    int skillId = 0;
    SkillUseMode useMode = SkillUseMode::NearestTarget;
};

struct ItemShortcut {
    int genre = 0;
    int detail = 0;
    int particular = 0;
    int level = 0;
};

// Nothing stands for an empty slot. Item slots are the quick-use slots.
std::optional<SkillShortcut> LoadSkillShortcut(const iCoreShell& shell, int slot);
void SaveSkillShortcut(iCoreShell& shell, int slot, const std::optional<SkillShortcut>& shortcut);
std::optional<ItemShortcut> LoadItemShortcut(const iCoreShell& shell, int slot);
void SaveItemShortcut(iCoreShell& shell, int slot, const std::optional<ItemShortcut>& shortcut);
