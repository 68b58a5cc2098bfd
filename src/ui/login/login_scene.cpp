#include "ui/login/login_scene.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/analytics.h"
#include "base/deployment.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "core/core.h"
#include "core/login_session.h"
#include "engine/director.h"
#include "engine/key_store.h"
#include "engine/platform.h"
#include "engine/widgets/edit_box.h"
#include "net/game_client.h"
#include "ui/base/show_sprite.h"
#include "ui/base/ui_base.h"
#include "ui/login/character_select_scene.h"

namespace {

constexpr Size kBoxSize{360, 54};
constexpr float kLoginButtonWidth = 414;
constexpr size_t kMaxPasswordBytes = 51;
constexpr DisplayView kPasswordMask = "••••••••";

constexpr std::string_view kLastLogin = "LastLogin";
constexpr std::string_view kAccountKey = "X";
constexpr std::string_view kPasswordKey = "Y";
constexpr std::string_view kRememberKey = "Z";

LoginFiller l_Filler;

struct Refusal {
    LoginResult result;
    std::string_view event;  // for the analytics, unless empty
    DisplayView text;
    bool endsAttempt = false;
};

constexpr Refusal kRefusals[] = {
    {LoginResult::kMaintenance, "screen_login__connect_failed", "Kết nối máy chủ thất bại"},
    {LoginResult::kWrongPassword, "screen_login__wrong_username_or_password", "Tài khoản hoặc Mật khẩu không đúng",
     true},
    {LoginResult::kInUse, "screen_login__account_is_being_used", "Tài khoản này hiện đang được sử dụng", true},
    {LoginResult::kExpired, "screen_login__account_expired", "Tài khoản đã hết hạn", true},
    {LoginResult::kClientTooOld, "screen_login__invalid_protocol_version", "Đã có bản cập nhật mới"},
    {LoginResult::kLocked, "screen_login__account_is_locked", "Tài khoản bị khóa", true},
};
constexpr Refusal kOtherRefusal{{}, "screen_login__connect_failed_default", "Kết nối máy chủ thất bại"};

// For a reply that does not repeat the account and the digest.
constexpr Refusal kUnaddressedRefusals[] = {
    {LoginResult::kMaintenance, "screen_login__system_maintaining", "Máy chủ đang bảo trì"},
    {LoginResult::kPeriodicMaintenance, "", "Máy chủ đang bảo trì định kỳ"},
    {LoginResult::kClientTooOld, "screen_login__invalid_protocol_version", "Đã có bản cập nhật mới"},
};
constexpr Refusal kOtherUnaddressedRefusal{{}, "", "Hệ thống đang bận"};

const Refusal& RefusalFor(const LoginReply& reply) {
    const auto known = reply.echoMatches ? std::span<const Refusal>(kRefusals) : kUnaddressedRefusals;
    const auto found = std::ranges::find(known, reply.result, &Refusal::result);
    if (found != known.end()) return *found;
    return reply.echoMatches ? kOtherRefusal : kOtherUnaddressedRefusal;
}

float FormLeft() { return (VisibleSize().width - kBoxSize.width) / 2; }

engine::EditBox& AddBox(engine::Node& parent, float y, DisplayView placeholder, float placeholderSize,
                        size_t maxLength) {
    return parent.Add<engine::EditBox>({.at = {FormLeft(), y}, .anchor = kBottomLeft},
                                       engine::EditBoxOptions{.size = kBoxSize,
                                                              .background = "ui/login/box-ten-dang-nhap.png",
                                                              .style = OutlinedText(16).Style(),
                                                              .placeholder = placeholder,
                                                              .placeholderColor = engine::kWhite,
                                                              .placeholderSize = placeholderSize,
                                                              .maxLength = maxLength});
}

}  // namespace

KuiLogin::KuiLogin() : KuiLoginFlowScene("ui/login/bg.png") {
    m_bIsPlayerInGame = false;
    auto& water = m_Backdrop.Add<KuiShowSprite>(SpriteName("\\Spr\\水00.spr"_gbk));
    water.SetY(m_Backdrop.Height() - water.Height() + 30);
    AddPicture(*this, "ui/login/logo-varneth.png", {Width() / 2 - 166, Height() - 262});

    BuildButtons();
    BuildEditBoxes();
    m_pHint = &AddLabel(m_MainLayer, {.at = {FormLeft(), 295}, .look = {.color = {197, 5, 5}}});
    LoadLastLogin();
    ScheduleUpdate();
    logAppEvent("screen_login");
}

void KuiLogin::BuildButtons() {
    AddButton(m_MainLayer,
              {.title = "Đăng nhập",
               .at = {(Width() - kLoginButtonWidth) / 2, 139},
               .look = {"ui/login/btn-normal.png"},
               .titleLook = kDarkDialogText},
              [this] { mainLoginCallback(); });

    auto& remember = m_MainLayer.Add<engine::CheckBox>(
        {.at = {FormLeft() + 44, 250}, .anchor = kBottomLeft},
        engine::CheckBoxPictures{"ui/login/box.png", "ui/login/box_check.png"}, m_bRemember);
    remember.onChange = [this](bool checked) { mainRememberCallback(checked); };
    AddLabel(m_MainLayer, {.text = "Lưu tài khoản", .at = {FormLeft() + 97, 259}, .look = OutlinedText(24)});

    auto& link = m_MainLayer.Add<engine::Button>({.at = {Width() / 2, 100}, .anchor = kBottomCenter});
    link.SetTitle("Đăng ký", OutlinedText(24).Style(), {0, -4});
    link.onTap = [] { engine::OpenUrl(GetDeployment().account.registerUrl); };
}

void KuiLogin::BuildEditBoxes() {
    m_pAccountBox = &AddBox(m_MainLayer, 396, "Tên đăng nhập", 10, 32);
    m_pPasswordBox = &AddBox(m_MainLayer, 326, "Mật khẩu", 16, 16);
    m_pPasswordBox->SetHidden(true);
    m_pPasswordBox->SetText(kPasswordMask);

    m_pAccountBox->onChange = [this] { OnAccountChanged(); };
    m_pPasswordBox->onChange = [this] { m_PasswordSource = PasswordSource::kTyped; };
    m_pPasswordBox->onBegin = [this] {
        m_pPasswordBox->SetText({});
        m_Password.clear();
        m_PasswordSource = PasswordSource::kTyped;
        m_Remembered.reset();
    };
    m_pPasswordBox->onEnd = [this] {
        m_Password = m_pPasswordBox->Text().str().substr(0, kMaxPasswordBytes);
        m_pPasswordBox->SetText(kPasswordMask);
    };
}

// A stored value that does not decipher is a password from before they were protected.
void KuiLogin::LoadLastLogin() {
    const KIniFile& settings = g_UiBase.GetCommSettingFile();
    m_pAccountBox->SetText(DisplayText(settings.GetString(kLastLogin, kAccountKey)));
    const std::string stored = settings.GetString(kLastLogin, kPasswordKey);
    g_UiBase.CloseCommSettingFile(false);

    const auto digest = stored.empty() ? std::nullopt : engine::OpenSecret(stored);
    m_Password = digest.value_or(stored.substr(0, kMaxPasswordBytes));
    m_PasswordSource = digest ? PasswordSource::kRemembered : PasswordSource::kTyped;
    if (digest) m_Remembered = AccountCredentials{TypedAccount(), *digest};
}

// The remembered record stands for its own account only. Sent for another, it would be refused, and hashing it as a
// typed password would save a record that no login accepts.
void KuiLogin::OnAccountChanged() {
    if (!m_Remembered) return;
    const bool own = TypedAccount() == m_Remembered->account;
    m_Password = own ? m_Remembered->digest : std::string();
    m_PasswordSource = own ? PasswordSource::kRemembered : PasswordSource::kTyped;
    m_pPasswordBox->SetText(own ? kPasswordMask : DisplayView());
}

std::string KuiLogin::TypedAccount() const {
    return g_StrLower(m_pAccountBox->Text().view()).substr(0, kMaxAccountLength);
}

void KuiLogin::SaveLastLogin(const AccountCredentials& credentials) const {
    KIniFile& settings = g_UiBase.GetCommSettingFile();
    settings.WriteString(kLastLogin, kAccountKey, credentials.account);
    if (const auto sealed = m_bRemember ? engine::SealSecret(credentials.digest) : std::nullopt) {
        settings.WriteString(kLastLogin, kPasswordKey, *sealed);
    } else {
        settings.EraseKey(kLastLogin, kPasswordKey);
    }
    g_UiBase.CloseCommSettingFile(true);
}

void KuiLogin::mainRememberCallback(bool remember) {
    m_bRemember = remember;
    g_UiBase.GetCommSettingFile().WriteInteger(kLastLogin, kRememberKey, remember);
    g_UiBase.CloseCommSettingFile(true);
}

void KuiLogin::mainLoginCallback() {
    const std::string account = TypedAccount();
    if (account.empty() || m_Password.empty()) return m_pHint->SetText("Vui lòng nhập Tài khoản và Mật khẩu");
    if (!IsAccountServerInUse()) return;

    const bool remembered = m_PasswordSource == PasswordSource::kRemembered;
    const AccountCredentials credentials{account, remembered ? m_Password : VDM_StringToMD5String(m_Password)};
    m_ClientChoices.SetAccountPassword(credentials);
    SaveLastLogin(credentials);

    m_State = State::AwaitingReply;
    m_bAnswered = false;
    if (!SendRequest(MakeLoginRequest(credentials, m_PasswordSource, l_Filler))) return;
    logAppEvent("screen_login__login_pass");
    showInformation2("Đang kết nối đến máy chủ"_tcvn);
}

void KuiLogin::Update(float) {
    // Read before the messages are taken, so that a reply which came with the end of the link is read first. Servers
    // often hang up after a refusal: the refusal then stays on screen, and closing it ends the attempt.
    const bool dropped = IsAccountServerInUse() && !g_pAcclient->m_bConnected;
    TakeAccountMessages();
    if (m_State == State::Done) {
        engine::Director::Instance().ReplaceScene<KuiSelPlayer>();
    } else if (m_State == State::AwaitingReply && dropped && !m_bAnswered) {
        StopAccountClient();
        ShowConnectionFailure();
        logAppEvent("screen_login__login_failed");
    }
}

void KuiLogin::AcceptNetMsg(ByteView message) {
    if (m_State == State::AwaitingReply) return ProcessAccountLoginResponse(message);
    if (m_State == State::AwaitingRoleList) ProcessRoleListResponse(message);
}

void KuiLogin::ProcessAccountLoginResponse(ByteView message) {
    const auto reply = ReadLoginReply(message, m_ClientChoices.GetAccountPassword());
    if (!reply) return;
    m_bAnswered = true;
    if (reply->echoMatches && reply->result == LoginResult::kAccepted) {
        m_State = State::AwaitingRoleList;
        return logAppEvent("screen_login__login_success");
    }
    const Refusal& refusal = RefusalFor(*reply);
    if (refusal.endsAttempt) m_State = State::Idle;
    if (!refusal.event.empty()) logAppEvent(refusal.event);
    showInformation2(utf2tcvn(refusal.text));
}

void KuiLogin::ProcessRoleListResponse(ByteView message) {
    auto roles = ReadRoleList(message);
    if (!roles) return;
    m_RoleList = std::move(*roles);
    m_State = State::Done;
}
