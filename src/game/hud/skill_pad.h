// The pad of skills beside the joystick: two pages of seven slots.
#pragma once

#include <array>
#include <optional>

#include "engine/node.h"
#include "game/shortcuts.h"

class ISkill;
class KGameWorld;
class KuiMyMenu;

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

// What to do when no slot is named.
enum class PadRequest {
    Main = 0,    // slot 0
    Add = 1,     // slot 1 for an aura, else the first free slot from 2, unless the skill is on the pad
    Toggle = 2,  // as Add, but a skill that is on the pad is taken off
};

enum class PadResult {
    AlreadyThere = -1,  // or taken off
    Refused = 0,
    AuraPlaced = 1,  // on the page shown, and so switched on
    AttackPlaced = 2,
    OtherPlaced = 3,
};

inline constexpr int kAnySkillSlot = -1;

// It shows the slots and casts from them. Whoever changes a slot stores the choice with SaveSkillShortcut.
class SkillPad final : public engine::Node {
public:
    explicit SkillPad(KGameWorld& world);

    PadResult SetSubSkillInfo(PadRequest request, int skillId, SkillUseMode mode, int slot = kAnySkillSlot);
    // Also tells the player.
    void SetSubSkillUseMode(int slot, SkillUseMode mode);
    void removeSkill(int slot);
    // Empties the slots from `firstSlot` on, forgets all the stored ones and goes back to the weapon's skill.
    void RemoveSkillSettings(int firstSlot = 0);

    // Among the slots from 1 on; -1 when it is not there.
    int GetSubIndexBySkillID(int skillId) const;
    // 0 for an empty slot or a number that is none.
    int GetSkillIDBySubIndex(int slot) const;
    SkillUseMode GetUseModeBySubIndex(int slot) const;

    void TurnPage();
    // Fills the slots from the character's task values.
    void LoadTaskSetting();
    // Empties the slots of skills that the character no longer has.
    void DropLostSkills();
    // Takes over the skills' levels and next cast times.
    void SubSkillChanged();
    // Shows the cooldowns.
    void UpdateSubSkill();

private:
    struct KSkillPadSlot {
        engine::MenuItem* item = nullptr;
        engine::Label* cooldown = nullptr;
        int skillId = 0;
        int level = 0;
        SkillUseMode useMode = SkillUseMode::NearestTarget;
        int nextCastTime = 0;  // a logic frame
    };

    PadResult PlaceAnywhere(PadRequest request, const ISkill& skill, int skillId, SkillUseMode mode);
    PadResult PlaceAt(int slot, const ISkill& skill, int skillId, SkillUseMode mode);
    bool IsOnShownPage(int slot) const;

    KuiMyMenu* m_pSkillPadMenu = nullptr;
    std::array<KSkillPadSlot, kSkillSlotCount> m_SkillSlots;
    int m_nSkillPage = 0;
};
