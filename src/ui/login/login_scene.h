// The scene in which the player gives an account and a password.
#pragma once

#include <optional>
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
    void OnAccountChanged();
    std::string TypedAccount() const;
    void SaveLastLogin(const AccountCredentials& credentials) const;

    void mainLoginCallback();
    void mainRememberCallback(bool remember);
    void ProcessAccountLoginResponse(ByteView message);
    void ProcessRoleListResponse(ByteView message);

    State m_State = State::Idle;
    bool m_bAnswered = false;  // a login reply of this attempt has been read
    engine::EditBox* m_pAccountBox = nullptr;
    engine::EditBox* m_pPasswordBox = nullptr;
    engine::Label* m_pHint = nullptr;
    bool m_bRemember = true;
    // What was typed, or the remembered digest while the account box holds the account it was saved for.
    std::string m_Password;
    PasswordSource m_PasswordSource = PasswordSource::kTyped;
    // The record loaded from the settings, until the player edits the password box.
    std::optional<AccountCredentials> m_Remembered;
};
