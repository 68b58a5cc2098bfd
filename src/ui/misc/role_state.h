// The character sheet: the player character's identity, level, experience, portrait and combat values on one page,
// with a side panel of forty finer attributes and a drop-down list of the character's titles.
#pragma once

#include <array>

#include "ui/base/window.h"

namespace engine {
class ListView;
}

class iCoreShell;

inline constexpr int kDetailRowCount = 40;

// Reads everything from the core shell and refreshes itself every frame; it sends nothing but the title choice.
class KuiRoleState1 final : public KuiWindow {
public:
    static constexpr int kCloseTag = 1000;
    static constexpr int kDetailsTag = 1001;
    static constexpr int kTitlesTag = 1002;

    explicit KuiRoleState1(iCoreShell& shell);

    // The handler of the three buttons, by their tags.
    void buttonCallBackFunc(int tag);
    // A tap on a row of the title list.
    void selectedMainListItemEvent(int index);

    const engine::Node* DetailPanel() const { return m_pDetailPanel; }
    const engine::Node* TitlePanel() const { return m_pTitlePanel; }
    engine::ListView* TitleList() const { return m_pTitleList; }

    void UpdateBaseData();
    void UpdateRuntimeInfo();
    void UpdateAttributeInfo();

protected:
    void Update(float seconds) override;

private:
    void addDialogData();
    void AddDetailPanel();
    void AddTitlePanel();
    void updateDisplay();
    void ConstructTitleView();
    void loadActiveTitleName();
    void ShowTitles(bool shown);

    iCoreShell& m_Shell;
    engine::Sprite* m_pBackground = nullptr;
    engine::Node* m_pDetailPanel = nullptr;
    engine::Node* m_pTitlePanel = nullptr;
    engine::ListView* m_pTitleList = nullptr;
    engine::Label* m_pTitleLabel = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    std::array<engine::Label*, kDetailRowCount> m_DetailLabels{};
    std::array<engine::Label*, 29> m_ValueLabels{};  // of the main page, in the order of its table
    bool m_bReady = false;
    bool m_bDetailsShown = false;
    bool m_bTitlesShown = false;
};
