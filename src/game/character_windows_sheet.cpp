// CharacterWindows: the character sheet, the state descriptions and the skill window.
#include "core/core_shell.h"
#include "game/character_windows.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/skill_pad.h"
#include "game/shortcuts.h"
#include "ui/misc/role_state.h"
#include "ui/misc/skill_window.h"
#include "ui/misc/state_desc.h"

void CharacterWindows::SubscribeSheets() {
    m_Handlers.On(NTF_SKILLS_CHANGED, [this](const std::optional<KUiSkillData>& skill) {
        // A window found under the tag is updated only if the stack also counts it as open;
        // otherwise the change is dropped here.
        if (auto* window = m_Windows.Find<KuiSkill>(WindowTag::Skills); window && m_Windows.IsOpen(WindowTag::Skills)) {
            window->UpdateSkill(skill);
        }
    });
}

void CharacterWindows::OpenRoleSheet() {
    if (m_Windows.IsOpen(WindowTag::RoleSheet)) return;
    m_Windows.Open<KuiRoleState1>(WindowTag::RoleSheet, m_Shell);
}

void CharacterWindows::OpenSkills() {
    if (m_Windows.IsOpen(WindowTag::Skills)) return;
    SkillPad& pad = m_World.GetHud().Skills();
    // The window gets the skill pad only through these three functions. They hold the pad by
    // reference and, for placing, this object too, so both must outlive the window's use of them.
    m_Windows.Open<KuiSkill>(
        WindowTag::Skills, m_Shell,
        SkillPadAccess{.skillAt = [&pad](int slot) { return pad.GetSkillIDBySubIndex(slot); },
                       .place =
                           [this, &pad](int skillId, int slot) {
                               // With a slot given, the shortcut is saved under that slot and the
                               // pad gets the same slot. Without one the pad chooses, so saving
                               // has to wait until the slot is known.
                               if (slot != kAnySkillSlot) {
                                   SaveSkillShortcut(m_Shell, slot, SkillShortcut{.skillId = skillId});
                                   pad.SetSubSkillInfo(PadRequest::Toggle, skillId, SkillUseMode::NearestTarget, slot);
                               } else {
                                   // A skill that the window places by itself is kept as one the player places.
                                   const PadResult placed =
                                       pad.SetSubSkillInfo(PadRequest::Add, skillId, SkillUseMode::NearestTarget);
                                   // Add does not say which slot it took, so the slot is looked up
                                   // by skill; a negative answer means the skill is on none, and
                                   // nothing is saved. Nor is anything saved when the pad refused
                                   // the skill or already had it.
                                   const int at = pad.GetSubIndexBySkillID(skillId);
                                   if (placed != PadResult::Refused && placed != PadResult::AlreadyThere && at >= 0) {
                                       SaveSkillShortcut(m_Shell, at, SkillShortcut{.skillId = skillId});
                                   }
                               }
                           },
                       .clear = [&pad] { pad.RemoveSkillSettings(); }});
}

void CharacterWindows::OpenStateDesc(int skillId, const engine::Rect& icon) {
    // Unlike the sheet and the skill window, an open description is replaced, since it may be
    // about another skill.
    m_Windows.Remove(WindowTag::Description);
    m_Windows.Open<KuiStateDesc>(WindowTag::Description, m_Shell, skillId, icon);
}
