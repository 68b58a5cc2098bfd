#include "ui/login/login_flow_scene.h"

#include "core/login_session.h"
#include "net/game_client.h"
#include "ui/login/init_scene.h"
#include "ui/login/reminder_box.h"

namespace {

constexpr int kMainLayerZ = 2;
constexpr int kReminderZ = 10;
constexpr int kReminderTag = 9999;

}  // namespace

KuiLoginFlowScene::KuiLoginFlowScene(std::string_view backdrop)
    : m_Backdrop(AddPicture(*this, backdrop, VisibleSize().Center(), kCenter)),
      m_MainLayer(Add<engine::Layer>({.z = kMainLayerZ})) {
    if (m_Backdrop.HasPicture()) m_Backdrop.SetScale(Width() / m_Backdrop.Width(), Height() / m_Backdrop.Height());
}

void KuiLoginFlowScene::showInformation2(const GameText& text) {
    RemoveByTag(kReminderTag);
    auto& box = Add<KuiInformation2>({.z = kReminderZ, .tag = kReminderTag}, text, &m_MainLayer);
    box.onClose = [this](int) { closeInformation2Callback(); };
}

void KuiLoginFlowScene::ShowConnectionFailure() { showInformation2("Kết nối máy chủ thất bại"_tcvn); }

void KuiLoginFlowScene::ReturnToStart() {
    StopAccountClient();
    DropGameClient();
    KuiInit::Show();
}

bool KuiLoginFlowScene::IsAccountServerInUse() { return m_bIsClientConnecting && g_pAcclient; }

bool KuiLoginFlowScene::SendRequest(ByteView request) {
    if (SendToAccountServer(request)) return true;
    KuiInit::Show();
    return false;
}

void KuiLoginFlowScene::TakeAccountMessages() {
    while (IsAccountServerInUse()) {
        const ByteView frame = g_pAcclient->GetPackFromServer();
        if (frame.empty()) return;
        if (IsAccountMessage(frame)) AcceptNetMsg(frame);
    }
}
