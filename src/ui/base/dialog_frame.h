// The frame that some windows put around their contents: a background, a title, a close button and optional tabs.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/layer.h"
#include "ui/base/vocabulary.h"

enum DIALOG_TYPE { DIALOG_TYPE_FULL, DIALOG_TYPE_LEFT, DIALOG_TYPE_RIGHT };

struct DialogTabItem {
    DisplayText title;
    int id = 0;  // the tab's tag; with 0, its position in the list
};

// It claims no touches and never removes anything: its owner decides.
class KuiNewDialog : public engine::Layer {
public:
    KuiNewDialog(DisplayView title, DIALOG_TYPE type);

    // As soon as the close button is pressed.
    std::function<void()> onClose;
    // When the player selects another tab.
    std::function<void(int tag)> onTab;

    // Narrows the container to make room for them.
    void addDialogTabs(std::span<const DialogTabItem> tabs, int selectedTag);
    void setTabEnable(int tag, bool selected);

    // Where the owner lays out its controls.
    engine::Node& getContainer() const { return *m_pContainer; }
    engine::Sprite& Background() const { return *m_pBackground; }

private:
    struct Tab {
        int tag;
        engine::CheckBox* box;
        engine::Label* label;
    };

    void tabCallBackFunc(int tag);

    engine::Sprite* m_pBackground;
    engine::Node* m_pContainer;
    std::vector<Tab> m_Tabs;
    int m_nCurrentTab = 0;
};
