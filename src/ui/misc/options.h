// The system menu: a catalog page (settings, back, offline entrustment, quit), the settings page with its sliders and
// check boxes on two tabs, and the offline-entrustment page. Every change goes into the core options at once and into
// the common settings file, where the next start finds it.
#pragma once

#include <vector>

#include "ui/base/scene_views.h"
#include "ui/base/window.h"

namespace engine {
class Button;
class CheckBox;
class Widget;
}  // namespace engine

class KuiMandatePage;
class iCoreShell;

class KuiOptions final : public KuiWindow {
public:
    KuiOptions(iCoreShell& shell, IGameSceneView& scene);

private:
    void AddCatalogPage();
    void AddSettingsPage();
    engine::CheckBox& AddCheckBox(engine::Node& group, int option, Vec2 at, std::string_view text, bool general);

    void buttonCallBackFunc(int tag);
    void settingBtnCallBackFunc(int tag);
    void sliderEvent(int option, int percent);
    void checkBoxStateEvent(int option);
    void featureDeveloping();
    void setTouchEnableOptionsCommonTab(bool on);
    void setTouchEnableOptionsImageTab(bool on);
    void SelectTab(bool general);

    IGameSceneView& m_Scene;
    engine::Node& m_Shade;
    engine::Node* m_pCatalog = nullptr;
    engine::Node* m_pSettings = nullptr;
    KuiMandatePage* m_pMandate = nullptr;
    engine::Node* m_pGeneralGroup = nullptr;
    engine::Node* m_pPictureGroup = nullptr;
    engine::Button* m_pGeneralTab = nullptr;
    engine::Button* m_pPictureTab = nullptr;
    std::vector<engine::CheckBox*> m_GeneralBoxes;
    std::vector<engine::CheckBox*> m_PictureBoxes;
    bool m_bGeneralTab = true;
};
