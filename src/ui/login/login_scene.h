// The scene in which the player gives an account and a password.
#pragma once

#include <string>

#include "net/protocol/account_messages.h"
#include "ui/login/login_flow_scene.h"

namespace engine {
class EditBox;
}

class KuiLogin : public KuiLoginFlowScene {
public:
    KuiLogin();

protected:
    void Update(float seconds) override;
    void AcceptNetMsg(ByteView message) override;

private:
    enum class State { Idle, AwaitingReply, AwaitingRoleList, Done };

    void BuildButtons();
    void BuildEditBoxes();
    void LoadLastLogin();
    void SaveLastLogin(const AccountCredentials& credentials) const;

    void mainLoginCallback();
    void mainRememberCallback(bool remember);
    void ProcessAccountLoginResponse(ByteView message);
    void ProcessRoleListResponse(ByteView message);

    State m_State = State::Idle;
    engine::EditBox* m_pAccountBox = nullptr;
    engine::EditBox* m_pPasswordBox = nullptr;
    engine::Label* m_pHint = nullptr;
    bool m_bRemember = true;
    // What was typed, or the remembered digest for as long as neither box has been changed.
    std::string m_Password;
    PasswordSource m_PasswordSource = PasswordSource::kTyped;
};
