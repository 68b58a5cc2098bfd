// What the controls of the automatic-play window do when touched.
#include <algorithm>
#include <string>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/skill/skill_interface.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "scene/sprite_frames.h"
#include "ui/autoplay/auto_play.h"
#include "ui/autoplay/auto_play_fields.h"
#include "ui/autoplay/sort_skill.h"
#include "ui/base/button_list_popup.h"

using namespace autoplay_fields;
using namespace autoplay_tag;

namespace {

// The upper limit that OnEditEnded puts on the search radius.
constexpr int kMaxSearchRadius = 2000;
constexpr float kIconMargin = 5;

// Indexed by the value of EquipFilter and also by a choice's tag minus kFirstFilterChoice, so the
// order must follow the enum.
constexpr std::string_view kFilterNames[] = {"Tất cả trang bị", "Trang bị thuộc tính", "Pháp bảo"};

// The window is a child of the main game scene, so the core is the one thing whose absence the handlers test.
bool IsInGame() { return g_pCoreShell != nullptr; }

// True for 111 to 115, attack and support slots alike.
bool IsSlot(int tag) { return tag >= kFirstAttackSlot && tag <= kLastSkillSlot; }

// Gives the other box of a pair of which at most one may be on, or 0 for a box without a partner.
// Both tags of a pair need a flag in kFields, because checkBoxStateEvent uses the partner's flag
// without testing it.
int PartnerOf(int tag) {
    switch (tag) {
        case kStayAtPoint: return kPatrol;
        case kPatrol: return kStayAtPoint;
        case kAutoInvite: return kAutoAccept;
        case kAutoAccept: return kAutoInvite;
        default: return 0;
    }
}

}  // namespace

void KuiAutoPlay::checkBoxStateEvent(int tag, bool checked) {
    if (!IsInGame()) return;
    auto* box = dynamic_cast<engine::CheckBox*>(_getWidgetByTag(tag));
    const Field* field = FieldOf(tag);
    if (!box || !field) return;

    // Works as a radio group: the touched box ends up checked even if it was checked before, so
    // one priority is always chosen. Tag 109 checks the middle box and stores priority 1.
    if (tag >= kNearestFirst && tag <= kPlayersFirst) {
        for (int other = kNearestFirst; other <= kPlayersFirst; ++other) {
            if (auto* radio = dynamic_cast<engine::CheckBox*>(_getWidgetByTag(other))) radio->SetChecked(other == tag);
        }
        AI(m_Shell).m_nTargetPriority = static_cast<TargetPriority>(tag - kNearestFirst);
        return;
    }

    if (const int partner = PartnerOf(tag)) {
        // The stored flag decides, not the `checked` argument. With patrol on, touching the
        // fixed-point box finds its own flag false, so it turns on and patrol turns off; touching
        // it again leaves both off.
        bool& own = *field->flag(m_Shell);
        bool& other = *FieldOf(partner)->flag(m_Shell);
        // A second touch switches the pair off.
        const bool on = !own;
        own = on;
        other = false;
        box->SetChecked(on);
        if (auto* partnerBox = dynamic_cast<engine::CheckBox*>(_getWidgetByTag(partner))) partnerBox->SetChecked(false);
        return;
    }

    box->SetChecked(checked);
    // A field may have no flag, as tag 309 does; then only the box changes here.
    if (field->flag) *field->flag(m_Shell) = checked;
}

void KuiAutoPlay::OnEditEnded(int tag) {
    if (!IsInGame()) return;
    auto* box = dynamic_cast<engine::EditBox*>(_getWidgetByTag(tag));
    const Field* field = FieldOf(tag);
    if (!box || !field || !field->number) return;
    int value = box->IntValue();
    // The box is rewritten along with the value, so 2500 shows and stores 2000. The other number
    // boxes have no such limit here.
    if (tag == kSearchRadius && value > kMaxSearchRadius) {
        value = kMaxSearchRadius;
        box->SetText(std::to_string(value));
    }
    *field->number(m_Shell) = value;
}

void KuiAutoPlay::touchBtnEvent(int tag) {
    if (!IsInGame()) return;
    if (IsSlot(tag)) {
        OpenSkillPicker(tag);
    } else if (tag == kEquipFilter) {
        OpenFilterPopup();
    } else if (tag >= kFirstFilterChoice && tag < kFirstFilterChoice + std::ssize(kFilterNames)) {
        // ShowEquipFilter changes only the button's title, so the setting is written separately on
        // the next line.
        ShowEquipFilter(static_cast<EquipFilter>(tag - kFirstFilterChoice));
        AI(m_Shell).m_nEquipFilter = static_cast<EquipFilter>(tag - kFirstFilterChoice);
        if (auto* popup = m_Pages[2]->FindByTag<KuiButtonListPopup>(kFilterPopup)) popup->closePopLayer();
    } else if (tag == kTakePoint) {
        TakeStayPoint();
    } else if (tag == kAddPatrolPoint) {
        const KNpc& body = m_Shell.GetPlayerNpc();
        AI(m_Shell).AddPatrolPoint({m_Shell.GetWorld().m_nMapId, body.GetMpsPos()});
        // The list is rebuilt from the settings after each change, which also keeps PatrolCount in
        // step.
        LoadMapPosTable();
    } else if (tag == kClearPatrolPoints) {
        AI(m_Shell).m_nPatrolPoint = {};
        LoadMapPosTable();
    }
}

void KuiAutoPlay::OpenSkillPicker(int slot) {
    // Removes a picker that is still open, so that there are never two under the same tag.
    RemoveByTag(KuiSortSkill::kTag);
    // The slot is emptied before the choice is made, so leaving the picker without a valid skill
    // leaves the slot without one.
    SkillOf(m_Shell, slot) = 0;
    auto* button = dynamic_cast<engine::Button*>(_getWidgetByTag(slot));
    if (!button) return;
    button->RemoveByTag(kSkillIconTag);
    button->SetHighlighted(true);
    // The callback receives only the chosen skill, so the slot has to be remembered here.
    m_nPickingSlot = slot;

    // Tags 111 and 112 ask for attack skills, 113 to 115 for support skills.
    const SORT_SKILL_KIND kind = slot < kFirstSupportSlot ? SORT_SKILL_ATTACK : SORT_SKILL_SUPPORT;
    Add<KuiSortSkill>({.z = kChildWindowZ, .tag = KuiSortSkill::kTag}, m_Shell, kind,
                      [this](const std::optional<KUiSkillData>& chosen) { sortSkillCallBack(chosen); });
}

void KuiAutoPlay::sortSkillCallBack(const std::optional<KUiSkillData>& chosen) {
    auto* slot = dynamic_cast<engine::Button*>(_getWidgetByTag(m_nPickingSlot));
    // The slot is filled only with an id from 1 to 4000 that the skill manager knows. Otherwise it
    // stays empty, as OpenSkillPicker left it, and the highlight still goes off below.
    if (slot && chosen && chosen->id >= 1 && chosen->id <= 4000 && g_SkillManager.GetSkill(chosen->id, 1)) {
        addSkillIconToParent(chosen->id, *slot);
        SkillOf(m_Shell, m_nPickingSlot) = chosen->id;
    }
    if (slot) slot->SetHighlighted(false);
    // Tag 0 belongs to no page, so until another slot is opened the lookup above gives null.
    m_nPickingSlot = 0;
}

void KuiAutoPlay::addSkillIconToParent(int skillId, engine::Button& slot) {
    // The old icon goes before the checks, so a skill without a usable picture leaves the slot
    // bare instead of showing the previous skill.
    slot.RemoveByTag(kSkillIconTag);
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    if (!skill) return;
    const SpriteFrame frame = KGetIniData::getinidata_one(g_StrLower(skill->GetSkillIcon()), 0, kHueEllipse);
    if (!frame) return;
    auto& icon =
        slot.Add<engine::Sprite>({.at = {kIconMargin, kIconMargin}, .anchor = kBottomLeft, .tag = kSkillIconTag},
                                 engine::Picture(frame.texture));
    // The icon fills a square with a margin of 5 on both sides: a slot 80 wide gives 70. Each axis
    // is scaled on its own, so a 35 by 70 picture is stretched by 2 and 1.
    const float side = slot.Width() - 2 * kIconMargin;
    icon.SetScale(side / icon.Width(), side / icon.Height());
}

void KuiAutoPlay::ShowEquipFilter(EquipFilter filter) {
    auto* button = dynamic_cast<engine::Button*>(_getWidgetByTag(kEquipFilter));
    if (!button) return;
    button->SetTitle(kFilterNames[static_cast<int>(filter)]);
}

void KuiAutoPlay::OpenFilterPopup() {
    const auto* button = _getWidgetByTag(kEquipFilter);
    if (!button) return;
    std::vector<KuiButtonListPopup::BtnActionInfo> choices;
    for (int i = 0; i < std::ssize(kFilterNames); ++i) {
        // The id is the tag that touchBtnEvent expects, so entry 2 reports 207.
        choices.push_back({DisplayText(kFilterNames[i]), kFirstFilterChoice + i});
    }
    // A second touch on the button replaces the popup instead of stacking another on it.
    m_Pages[2]->RemoveByTag(kFilterPopup);
    auto& popup =
        m_Pages[2]->Add<KuiButtonListPopup>({.tag = kFilterPopup}, choices, std::string_view{}, kWideActionButton);
    popup.onAction = [this](int id) { touchBtnEvent(id); };
    const engine::Rect bounds = button->Bounds();
    popup.SetPopupPos({bounds.Right() + 14, bounds.Top() + 20});
}
