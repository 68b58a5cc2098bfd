// The skill window: the player's skills one type at a time as a grid of icons, the description of the one chosen, and
// an editor of the skill pad's two sets of seven slots.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/ui_records.h"
#include "ui/base/window.h"

namespace engine {
class ListView;
}

class iCoreShell;

// What the window may do with the skill pad of the main screen. Slots count 0 to 13, seven a set.
struct SkillPadAccess {
    std::function<int(int slot)> skillAt;              // 0 for an empty slot
    std::function<void(int skillId, int slot)> place;  // puts it there, with the nearest target as its aim
    std::function<void()> clear;                       // empties every slot and stores the empty pad
};

class KuiSkill final : public KuiWindow {
public:
    static constexpr int kDefaultTag = 13;
    static constexpr int kFirstSetTag = 11;
    static constexpr int kMainSlotTag = 100;
    static constexpr int kDescriptionTag = 500;

    KuiSkill(iCoreShell& shell, SkillPadAccess pad);

    // One changed skill, or none when any may have changed.
    void UpdateSkill(const std::optional<KUiSkillData>& record);
    void UpdateAllSkill();
    void UpdateShortCutSkill();

    // The handlers, as taps run them.
    void pageTouchEvent(int tab);
    void shortCutComboTouchEvent(int tag);
    void shortCutTouchEvent(int tag);
    void setDefault();
    void selectedItemEvent(int index);

    int SelectedSkill() const { return m_nSelectedSkill; }
    int CurrentTab() const { return m_nCurrentTab; }
    int CurrentSet() const { return m_nCurrentSet; }
    engine::ListView& SkillList() const { return *m_pSkillList; }
    engine::ListView& Description() const { return *m_pDescList; }
    engine::Button& SlotButton(int position) const { return *m_SlotButtons[position]; }

private:
    void addDialogData();
    void AddTabs();
    void updateSkillButton(engine::Button& button, int skillId) const;
    void addSkillDesc();

    // ---- The description (skill_window_desc.cpp)
    struct DescribedLevels {
        int id, current, added;
    };
    // Empties the description list for the selected skill; nothing when it has none to show.
    std::optional<DescribedLevels> BeginSkillDesc();
    void addFightSkillDesc();
    void addSummonSkillDesc();
    // A line of the description. A game text of the skill tables is shown without its colour and picture units.
    void addDescItem(std::string_view gameText, Color color, float size, float gap);
    void addDescLabel(DisplayView text, Color color, float size, float gap);

    iCoreShell& m_Shell;
    SkillPadAccess m_Pad;
    engine::Sprite* m_pBackground = nullptr;
    engine::ListView* m_pSkillList = nullptr;
    engine::ListView* m_pDescList = nullptr;
    std::vector<engine::Button*> m_Tabs;
    std::vector<KUiSkillData> m_Skills;
    std::array<engine::Button*, 7> m_SlotButtons{};
    int m_nSelectedSkill = -1;
    int m_nCurrentTab = 1;
    int m_nCurrentSet = 1;
};
