// The automatic-play settings window: four pages of controls, each writing its setting into the automatic play at
// once. It lasts as long as the main game scene and is shown and hidden, never closed.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/autoplay/auto_play_settings.h"
#include "core/ui_records.h"
#include "ui/base/window.h"

class KIniFile;
class iCoreShell;

namespace engine {
class Button;
class CheckBox;
class EditBox;
class ListView;
class WidgetGroup;
}  // namespace engine

// A control's tag names its page and its key in the private settings file.
namespace autoplay_tag {
inline constexpr int kLifePotion = 2, kLifePercent = 3, kManaPotion = 7, kManaPercent = 8;
inline constexpr int kSearchRadius = 101;
inline constexpr int kNearestFirst = 108, kCurrentFirst = 109, kPlayersFirst = 110;
inline constexpr int kFirstAttackSlot = 111, kFirstSupportSlot = 113, kLastSkillSlot = 115;
inline constexpr int kEquipFilter = 204, kFirstFilterChoice = 205, kFilterPopup = 208;
inline constexpr int kAttribFilter = 222;
inline constexpr int kStayAtPoint = 301, kPatrol = 302, kTakePoint = 304, kAutoInvite = 305, kAutoAccept = 306;
inline constexpr int kAutoStart = 309, kAddPatrolPoint = 311, kClearPatrolPoints = 312, kPatrolList = 313;
inline constexpr int kLastTag = 314;
}  // namespace autoplay_tag

class KuiAutoPlay final : public KuiWindow {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kDefaultTag = 101;  // of the frame's "Mặc định" button; the frame's tags are apart

    explicit KuiAutoPlay(iCoreShell& shell);

    // Fill the controls and the settings from the section, or write the section from the controls. Nothing without
    // a file.
    void LoadPrivateSetting(const KIniFile* file);
    void SavePrivateSetting(KIniFile* file) const;

    // Shows the window in place, or hides it two screen widths to the left.
    void setVisible(bool visible);
    // Switches the touches of the window and of its pages on or off, and centres the background again.
    void _removeDelegate(bool enable);
    // The close button: saves the private settings, reports through onClose, and hides.
    void hidePopLayer();

    // Rebuilds the patrol list from the stored points, and counts them.
    void LoadMapPosTable();
    int PatrolCount() const { return m_nPatrolCount; }

    int ShownPage() const { return m_nPage; }
    // The control of a tag, or null: the lookup through which every handler goes.
    engine::Node* _getWidgetByTag(int tag) const;

private:
    // Building, one page each.
    void addDialogData();
    void AddFrame();
    void AddBasicPage(engine::Node& page);
    void AddFightPage(engine::Node& page);
    void AddPickPage(engine::Node& page);
    void AddOtherPage(engine::Node& page);
    engine::CheckBox& AddCheck(engine::Node& page, int tag, float x, float top, std::string_view label);
    engine::EditBox& AddNumber(engine::Node& page, int tag, float x, float top, float width, float textSize,
                               std::string_view placeholder = {});

    // Handlers.
    void touchOtherBtnEvent(int tag);
    void setBtnTouchEnble(int page, bool on);
    void touchBtnEvent(int tag);
    void checkBoxStateEvent(int tag, bool checked);
    void OnEditEnded(int tag);
    void OpenSkillPicker(int slot);
    void sortSkillCallBack(const std::optional<KUiSkillData>& chosen);
    void addSkillIconToParent(int skillId, engine::Button& slot);
    void ShowEquipFilter(EquipFilter filter);
    void OpenFilterPopup();

    // The fixed point and the patrol points.
    void TakeStayPoint();
    void ShowStayPoint();
    void selectedMoveMpsItemEvent(int index);

    iCoreShell& m_Shell;
    engine::Node* m_pBackground = nullptr;
    engine::WidgetGroup* m_pFrame = nullptr;
    std::array<engine::WidgetGroup*, kPageCount> m_Pages{};
    int m_nPage = 0;
    int m_nPickingSlot = 0;  // the skill slot whose picker is open, or 0
    int m_nPatrolCount = 0;
};
