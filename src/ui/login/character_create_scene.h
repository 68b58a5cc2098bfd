// The scene in which the player gives a new character a sex, a class and a name, and enters the game with it.
#pragma once

#include <array>

#include "ui/login/character_scene.h"

namespace engine {
class EditBox;
}

class KuiNewPlayer : public KuiCharacterScene {
public:
    KuiNewPlayer();

protected:
    void OnTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;
    void AcceptNetMsg(ByteView message) override;
    void ShowRefusal(const GameText& text) override;
    void closeInformation2Callback() override;

private:
    static constexpr int kClassCount = 3;

    struct ClassChoice {
        engine::Button* button = nullptr;
        DisplayText description;
    };

    void BuildClassChoices();
    void BuildNameForm();
    void mainSelectCallback(int playerClass);
    void ShowModels();
    void creatSpranimation(bool female, Pose pose);
    Rect getRect(bool female) const;

    void mainEnterCallback();
    void CreateRole(const GameText& name);
    void ProcessCreateRoleResponse(ByteView message);

    bool m_bFailed = false;  // closing the reminder box then ends the login
    bool m_bFemale = false;
    int m_nClass = 0;
    std::array<ClassChoice, kClassCount> m_Classes;
    std::array<engine::Handle<engine::Node>, 2> m_Models;  // male, female
    engine::Label* m_pDescription = nullptr;
    engine::EditBox* m_pNameBox = nullptr;
};
