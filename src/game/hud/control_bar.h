// The HUD's buttons: those that are always shown, those that open windows, the top panel and the choice of PK mode.
#pragma once

#include "engine/node.h"

class KGameWorld;
class iCoreShell;

namespace engine {
class Button;
class Sprite;
enum class TouchPhase;
}  // namespace engine

enum class Control;

class ControlBar final : public engine::Node {
public:
    ControlBar(iCoreShell& shell, KGameWorld& world);

    // Holds the skill pad. It is shown in turn with the buttons that open windows.
    engine::Node& SkillGroup() const { return m_SkillGroup; }

    // With `toggle`, switches automatic play on or off. Either way its button then shows which it is.
    void autoShortKeyCallback(bool toggle = false);
    // Lifts the two buttons of automatic play above the chat list, or lets them down.
    void updateDisplayMiniChat(bool shown);
    // Shows on the lock button whether a target is locked.
    void setLockTarget(int npc);
    // Names on the talk button the character that it would address.
    void ShowNearDialoger(int npc);
    // Parks the panel of PK modes off the screen.
    void HidePkModes();

private:
    void BuildButtons();
    void BuildAgeNotice();
    void BuildPkModes();
    engine::Button& ButtonOf(Control control);

    bool IsBlocked(Control control) const;
    void controlTouchEvent(Control control);
    void topControlCallback();
    void switchBottonControlCallback();
    void mainPkCallback();
    void ShowPlayersToggle();
    void mainInteractiveCallback();
    void pktouchEvent(engine::Button& mode, int tag, engine::TouchPhase phase);
    void checkboxSelectedEvent(bool checked);

    iCoreShell& m_Shell;
    KGameWorld& m_World;
    engine::Node& m_MainControlGroup;
    engine::Node& m_FunctionGroup;
    engine::Node& m_TopGroup;
    engine::Node& m_SkillGroup;
    engine::Node& m_PkGroup;
    engine::Sprite* m_pCheckBoxSprite = nullptr;
    int m_nNearDialogNpc = 0;
};
