/*
 * Packs each shortcut into numeric task values of the character and unpacks it again. A skill slot
 * takes one value and an item slot two neighbouring ones, so the slot number alone tells where a
 * shortcut lies; it must be within its kind's range. Saving nothing writes zeros, which the load
 * functions read back as an empty slot.
 */
#include "game/shortcuts.h"

#include "core/core_shell.h"

namespace {

constexpr int kFirstSkillValue = 2100;
constexpr int kFirstItemValue = 2120;  // two values a slot; the second is the detail type

// Values are decimal fields side by side: the skill and one digit for its mode; genre, particular type and level in
// three digits each.
constexpr int kModeField = 10;
constexpr int kItemField = 1000;

// Slot 3 gives 2126, with its detail type in 2127.
int ItemValueOf(int slot) { return kFirstItemValue + 2 * slot; }

void SetTaskValue(iCoreShell& shell, int id, int value) { shell.OperationRequest(OP_SET_TASK_VALUE, id, value); }

}  // namespace

std::optional<SkillShortcut> LoadSkillShortcut(const iCoreShell& shell, int slot) {
    const int value = shell.GetTaskValue(kFirstSkillValue + slot);
    if (value <= 0) return std::nullopt;
    // 1233 gives skill 123 and mode 3, AtPoint.
    return SkillShortcut{value / kModeField, static_cast<SkillUseMode>(value % kModeField)};
}

void SaveSkillShortcut(iCoreShell& shell, int slot, const std::optional<SkillShortcut>& shortcut) {
    const SkillShortcut skill = shortcut.value_or(SkillShortcut{});
    // The mode must stay a single digit, or it would spill into the skill.
    SetTaskValue(shell, kFirstSkillValue + slot, skill.skillId * kModeField + static_cast<int>(skill.useMode));
}

std::optional<ItemShortcut> LoadItemShortcut(const iCoreShell& shell, int slot) {
    const int value = shell.GetTaskValue(ItemValueOf(slot));
    // The first value alone decides whether the slot is filled.
    if (value <= 0) return std::nullopt;
    // 6002005 gives genre 6, particular type 2 and level 5.
    return ItemShortcut{.genre = value / kItemField / kItemField,
                        .detail = shell.GetTaskValue(ItemValueOf(slot) + 1),
                        .particular = value / kItemField % kItemField,
                        .level = value % kItemField};
}

void SaveItemShortcut(iCoreShell& shell, int slot, const std::optional<ItemShortcut>& shortcut) {
    const ItemShortcut item = shortcut.value_or(ItemShortcut{});
    int value = 0;
    // Genre 6, particular type 2 and level 5 grow from 6 to 6002 to 6002005. The remainder keeps a
    // field from spilling into its neighbour, and the largest result, 999999999, still fits an
    // int.
    for (const int field : {item.genre, item.particular, item.level}) value = value * kItemField + field % kItemField;
    SetTaskValue(shell, ItemValueOf(slot), value);
    // Written for an empty slot too, so that no old detail type stays behind.
    SetTaskValue(shell, ItemValueOf(slot) + 1, item.detail);
}
