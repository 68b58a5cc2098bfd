// The pad of skills beside the joystick: two pages of seven slots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/node.h"
#include "game/shortcuts.h"

class ISkill;
class KGameWorld;
class iCoreShell;
class KuiMyMenu;

namespace engine {
class Label;
class MenuItem;
class Sprite;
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
inline constexpr int kSlotsPerPage = 7;

// The pad's buttons beside the slots.
inline constexpr int kSkillPageTag = 25;
inline constexpr int kLockTargetTag = 26;
inline constexpr int kChangeTargetTag = 27;

// It shows the slots and casts from them. Whoever changes a slot stores the choice with SaveSkillShortcut.
class SkillPad final : public engine::Node {
public:
    SkillPad(iCoreShell& shell, KGameWorld& world);

    PadResult SetSubSkillInfo(PadRequest request, int skillId, SkillUseMode mode, int slot = kAnySkillSlot);
    // Also tells the player.
    void SetSubSkillUseMode(int slot, SkillUseMode mode);
    void removeSkill(int slot);
    // Empties the slots from `firstSlot` on and forgets them; emptying slot 0 also goes back to the weapon's skill.
    void RemoveSkillSettings(int firstSlot = 0);

    // Among the slots from 1 on; -1 when it is not there.
    int GetSubIndexBySkillID(int skillId) const;
    // 0 for an empty slot or a number that is none.
    int GetSkillIDBySubIndex(int slot) const;
    SkillUseMode GetUseModeBySubIndex(int slot) const;
    // The menu item of a slot; null when it is empty.
    engine::MenuItem* ItemOf(int slot) const;
    int ShownPage() const { return m_nSkillPage; }
    KuiMyMenu& PadMenu() const { return *m_pSkillPadMenu; }

    void TurnPage();
    // Fills the slots from the character's task values.
    void LoadTaskSetting();
    // Empties the slots of skills that the character no longer has.
    void DropLostSkills();
    // Takes over the skills' levels and next cast times.
    void SubSkillChanged();
    // Shows the cooldowns.
    void UpdateSubSkill();

    // Casts a skill at a point of the view (origin at the top left, before zooming). An aura, or an id that names no
    // skill, is switched on as the aura instead.
    void customSkillAttack(int skillId, int x, int y) const;

    // The marks on the map while a skill is aimed: the range around the character and the point aimed at.
    void setAttackSprRadVisible(bool visible);
    void setAttackSprDirVisible(bool visible);
    // In map units.
    void setAttackSprRadSize(int radius);
    // In the map layer's space; also shows it.
    void setAttackSprDirPosition(engine::Vec2 point);

private:
    struct KSkillPadSlot {
        engine::MenuItem* item = nullptr;
        engine::Label* cooldown = nullptr;
        int skillId = 0;
        int level = 0;
        SkillUseMode useMode = SkillUseMode::NearestTarget;
        uint32_t nextCastTime = 0;  // a logic frame
    };

    void BuildButtons();
    PadResult PlaceAnywhere(PadRequest request, const ISkill& skill, int skillId, SkillUseMode mode);
    PadResult PlaceAt(int slot, const ISkill& skill, int skillId, SkillUseMode mode);
    bool IsOnShownPage(int slot) const;
    void ClearSlot(int slot);

    iCoreShell& m_Shell;
    KGameWorld& m_World;
    KuiMyMenu* m_pSkillPadMenu = nullptr;
    engine::Handle<engine::Sprite> m_pAttackRangeSprite;
    engine::Handle<engine::Sprite> m_pAimSprite;
    std::array<KSkillPadSlot, kSkillSlotCount> m_SkillSlots;
    int m_nSkillPage = 1;
};
