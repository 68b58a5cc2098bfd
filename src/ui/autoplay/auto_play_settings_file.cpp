// The section "AutoConfig" of the private settings: the window's controls and the automatic play's settings.
#include <string>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/skill/skill_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "ui/autoplay/auto_play.h"
#include "ui/autoplay/auto_play_fields.h"

using namespace autoplay_fields;
using namespace autoplay_tag;

namespace {

constexpr std::string_view kSection = "AutoConfig";

// A control's key is its tag in decimal, so tag 12 is stored under "12". Loading and saving both
// build keys this way, so a renumbered tag would pick up the value stored for another control.
std::string KeyOf(int tag) { return std::to_string(tag); }

int Read(const KIniFile& file, std::string_view key, int fallback = 0) {
    return file.GetInteger(kSection, key, fallback);
}

}  // namespace

// Walks the tags in ascending order and brings the stored values into the controls and the
// automatic play's settings alike. The tags with a format of their own are tested before the casts
// to CheckBox and EditBox, so those general branches see only the remaining tags. A null file
// changes nothing.
void KuiAutoPlay::LoadPrivateSetting(const KIniFile* file) {
    if (!file) return;
    for (int tag = 1; tag <= kLastTag; ++tag) {
        engine::Node* control = _getWidgetByTag(tag);
        const Field* field = FieldOf(tag);

        if (tag >= kFirstAttackSlot && tag <= kLastSkillSlot) {
            auto* slot = dynamic_cast<engine::Button*>(control);
            if (!slot) continue;
            // Emptied before the key is read, so that a missing or rejected id leaves no earlier
            // skill or icon in the slot. The fallback of -1 fails the range test below.
            SkillOf(m_Shell, tag) = 0;
            slot->RemoveByTag(kSkillIconTag);
            const int id = Read(*file, KeyOf(tag), -1);
            if (id >= 1 && id <= 4000 && g_SkillManager.GetSkill(id, 1)) {
                SkillOf(m_Shell, tag) = id;
                addSkillIconToParent(id, *slot);
            }
        } else if (tag == kEquipFilter) {
            if (!control) continue;
            int filter = Read(*file, KeyOf(tag));
            // Tested before the cast, so that m_nEquipFilter only receives 0, 1 or 2; a stored 3
            // becomes 0.
            if (filter < 0 || filter > 2) filter = 0;
            AI(m_Shell).m_nEquipFilter = static_cast<EquipFilter>(filter);
            ShowEquipFilter(AI(m_Shell).m_nEquipFilter);
        } else if (tag == kAttribFilter) {
            // This list loads even without its control. All kListSize entries are replaced, and
            // the fallback of 0 marks those without a stored attribute as empty.
            for (int n = 0; n < AutoPlaySettings::kListSize; ++n) {
                AI(m_Shell).m_nAttribFilter[n] = {Read(*file, Format("%d_attr", n)),
                                                  Read(*file, Format("%d_value", n))};
            }
        } else if (tag == kTakePoint) {
            auto* button = dynamic_cast<engine::Button*>(control);
            if (!button) continue;
            button->SetTitle("Lấy tọa độ");
            MapSpot& point = AI(m_Shell).m_nStayPoint;
            // The suffixes _1, _2 and _3 hold the map id, x and y, in the order in which saving
            // writes them.
            point = {Read(*file, Format("%d_1", tag)),
                     {Read(*file, Format("%d_2", tag)), Read(*file, Format("%d_3", tag))}};
            if (point.IsSet()) ShowStayPoint();
        } else if (tag == kPatrolList) {
            if (!control) continue;
            for (int n = 0; n < AutoPlaySettings::kListSize; ++n) {
                AI(m_Shell).m_nPatrolPoint[n] = {
                    Read(*file, Format("%d_mapid", n)),
                    {Read(*file, Format("%d_posx", n)), Read(*file, Format("%d_posy", n))}};
            }
            LoadMapPosTable();
        } else if (auto* box = dynamic_cast<engine::CheckBox*>(control); box && field) {
            const int value = Read(*file, KeyOf(tag), field->fallback);
            box->SetChecked(value != 0);
            // A Field without a flag has only its box ticked or cleared.
            if (field->flag) *field->flag(m_Shell) = value != 0;
            // The last ticked box of the group wins; with none ticked the priority stays.
            if (tag >= kNearestFirst && tag <= kPlayersFirst && value != 0) {
                // The enum's values must follow the order of the tags: the box two tags after
                // kNearestFirst gives priority 2.
                AI(m_Shell).m_nTargetPriority = static_cast<TargetPriority>(tag - kNearestFirst);
            }
            // A stored tick starts the automatic play unless it is already active; a stored 0 does
            // not stop it.
            if (tag == kAutoStart && value != 0 && !m_Shell.GetPlayerAI().IsActiving()) {
                m_Shell.GetPlayerAI().SetActiving();
            }
        } else if (auto* number = dynamic_cast<engine::EditBox*>(control); number && field && field->number) {
            const int value = Read(*file, KeyOf(tag), field->fallback);
            number->SetText(std::to_string(value));
            *field->number(m_Shell) = value;
        }
    }
}

// Skills, filters and points are written from the settings, but check boxes and edit boxes from
// what the controls hold. A missing control fails both casts, so its key is left untouched.
void KuiAutoPlay::SavePrivateSetting(KIniFile* file) const {
    if (!file) return;
    for (int tag = 1; tag <= kLastTag; ++tag) {
        const engine::Node* control = _getWidgetByTag(tag);
        if (tag >= kFirstAttackSlot && tag <= kLastSkillSlot) {
            // An empty slot is written as 0, which loading rejects because ids start at 1.
            file->WriteInteger(kSection, KeyOf(tag), SkillOf(m_Shell, tag));
        } else if (tag == kEquipFilter) {
            file->WriteInteger(kSection, KeyOf(tag), static_cast<int>(AI(m_Shell).m_nEquipFilter));
        } else if (tag == kAttribFilter) {
            // Counts the entries written, not list positions, so gaps close up. With entries 0 and
            // 2 filled, the keys are 0_attr and 1_attr, and they load back as entries 0 and 1.
            int n = 0;
            for (const AttribFilter& entry : AI(m_Shell).m_nAttribFilter) {
                if (entry.attribute == 0) continue;
                file->WriteInteger(kSection, Format("%d_attr", n), entry.attribute);
                file->WriteInteger(kSection, Format("%d_value", n), entry.leastValue);
                ++n;
            }
        } else if (tag == kTakePoint) {
            if (!control) continue;
            // Written even when the point is not set, so that a point stored earlier is
            // overwritten.
            const MapSpot& point = AI(m_Shell).m_nStayPoint;
            file->WriteInteger(kSection, Format("%d_1", tag), point.mapId);
            file->WriteInteger(kSection, Format("%d_2", tag), point.at.x);
            file->WriteInteger(kSection, Format("%d_3", tag), point.at.y);
        } else if (tag == kPatrolList) {
            // Numbered like the attribute list: an unset point uses up no number, and the others
            // keep their order.
            int n = 0;
            for (const MapSpot& point : AI(m_Shell).m_nPatrolPoint) {
                if (!point.IsSet()) continue;
                file->WriteInteger(kSection, Format("%d_mapid", n), point.mapId);
                file->WriteInteger(kSection, Format("%d_posx", n), point.at.x);
                file->WriteInteger(kSection, Format("%d_posy", n), point.at.y);
                ++n;
            }
        } else if (const auto* box = dynamic_cast<const engine::CheckBox*>(control)) {
            file->WriteInteger(kSection, KeyOf(tag), box->IsChecked() ? 1 : 0);
        } else if (const auto* number = dynamic_cast<const engine::EditBox*>(control)) {
            file->WriteInteger(kSection, KeyOf(tag), number->IntValue());
        }
    }
}
