/*
 * Watches the game connection and replaces it when it fails. Watch, OnFrame and NoticeLongPause
 * detect the loss and meet in LaunchReconnect, which first breaks the link down and on later calls
 * makes relogin attempts. An attempt goes from account connection through login result, role list
 * and game server notice to the game login, with m_nReloginStep choosing the reader of the next
 * reply. One watchdog serves as silence limit, first delay and retry timer, and it stands still
 * while m_Connecting names a connection in progress. A move to another server uses the same game
 * login without the account steps.
 */
#include "game/server_link.h"

#include <algorithm>

#include "base/format.h"
#include "base/string_util.h"
#include "base/timer.h"
#include "core/core.h"
#include "core/login_session.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"
#include "game/dialogue_windows.h"
#include "game/game_world.h"
#include "game/system_messages.h"
#include "net/game_client.h"
#include "net/protocol/world_messages.h"
#include "scene/scene_place.h"
#include "ui/base/ui_base.h"

namespace {

// A draw pass later than this after the last counts only this long: the time in the background is the pause rule's.
constexpr uint32_t kLongestCountedFrame = 1'000;  // milliseconds
constexpr int64_t kEnterGameDelay = 1000;         // milliseconds after the role list
// Counts the first login too, so a refused switch is repeated at most twice.
constexpr int kSwitchAttempts = 3;

// Carries on from one request to the next, from a seed of the time the program started.
LoginFiller& ReloginFiller() {
    static LoginFiller filler(static_cast<uint32_t>(engine::clock::WallSeconds()));
    return filler;
}

uint32_t WallSeconds() { return static_cast<uint32_t>(engine::clock::WallSeconds()); }

// The whole seconds that a countdown announces, rounded up, so that it ends on 0.
uint32_t AnnouncedSeconds(uint32_t milliseconds) { return (milliseconds + 999) / 1000; }

}  // namespace

ServerLink::ServerLink(KGameWorld& world) : m_World(world) {}

// Unwalked frames do not refill the watchdog, and a walked one restarts the count: 19 bad frames
// and a good one leave it at 0. While reconnecting, the count triggers nothing.
void ServerLink::OnFrame(bool walked) {
    if (walked) {
        m_nMisreadFrames = 0;
        m_nLinkWatchdog = kLinkedPatience;
    } else if (++m_nMisreadFrames >= kMisreadFramesToDrop && m_State == State::Linked) {
        LaunchReconnect();
    }
}

bool ServerLink::NoticeLongPause() {
    if (m_State == State::Stopped || m_nLastDrawTime == 0 ||
        WallSeconds() - static_cast<uint32_t>(m_nLastDrawTime) <= kLongestPause) {
        return false;
    }
    // Moves the draw time up so that the next update pass does not see the same pause again before
    // anything is drawn.
    m_nLastDrawTime = engine::clock::WallSeconds();
    // Makes the next Watch count no elapsed time, so the pause does not eat into the wait that
    // LaunchReconnect is about to set.
    m_nLastWatchTime.reset();
    LaunchReconnect();
    return true;
}

void ServerLink::Watch() {
    const uint32_t now = IR_GetCurrentTime();
    // The unsigned difference stays right when the clock wraps. A gap of 5000 counts as 1000.
    const uint32_t elapsed = m_nLastWatchTime ? std::min(now - *m_nLastWatchTime, kLongestCountedFrame) : 0;
    m_nLastWatchTime = now;
    m_nLastDrawTime = engine::clock::WallSeconds();
    if (m_State == State::Stopped || m_Connecting != Connecting::kNone) return;

    const uint32_t before = m_nLinkWatchdog;
    // Subtracts at most what is left, so the unsigned watchdog stops at 0 instead of wrapping to a
    // huge wait.
    m_nLinkWatchdog -= std::min(elapsed, m_nLinkWatchdog);
    // A line is posted when the rounded-up second changes: from 3010 to 2994 it goes from 4 to 3,
    // and 3 is announced. As a frame counts for at most 1000, no second is skipped.
    if (m_State == State::Reconnecting && AnnouncedSeconds(m_nLinkWatchdog) < AnnouncedSeconds(before)) {
        PostSystemLine(t_sprintf("Sau %d giây hệ thống sẽ tự kết nối lại..."_tcvn, AnnouncedSeconds(m_nLinkWatchdog)));
    }
    // A client known to be disconnected breaks the link at once, without waiting for the silence
    // to run out.
    if (m_State == State::Linked && g_pClient && !g_pClient->m_bConnected) {
        LaunchReconnect();
    } else if (m_nLinkWatchdog == 0) {
        LaunchReconnect();
    }
}

// The first call on a live link only tears it down. The watchdog then runs out after
// kFirstAttemptDelay and comes back here, now in Reconnecting, for the first attempt.
void ServerLink::LaunchReconnect() {
    if (m_State == State::Linked) return BreakDown();
    Relogin();
}

void ServerLink::BreakDown() {
    // From here TakeAccountMessages reads replies, and a further LaunchReconnect goes to Relogin.
    m_State = State::Reconnecting;
    m_Connecting = Connecting::kNone;
    m_nLinkWatchdog = kFirstAttemptDelay;
    m_nMisreadFrames = 0;
    m_EnterGameAt.reset();
    PostSystemLine("Bạn bị mất kết nối, hệ thống sẽ tự kết nối lại..."_tcvn);

    g_SubWorldSet.Close();
    g_UiBase.SavePrivateSetting();
    if (g_pAcclient) {
        g_pAcclient->setBufferEmpty();
        StopAccountClient();
    }
    if (g_pClient) g_pClient->setBufferEmpty();
    DropGameClient();
}

// Every attempt starts from a closed account connection, so that a half-open one of the last attempt cannot fail it.
void ServerLink::Relogin() {
    PostSystemLine("Đang tự kết nối lại..."_tcvn);
    // Set before anything can fail: whichever step gives up, this wait leads to the next attempt.
    m_nLinkWatchdog = kAttemptPatience;
    // An enter request still due from the last attempt must not go out on the new connection.
    m_EnterGameAt.reset();
    m_bIsGameSevConnecting = false;

    m_Connecting = Connecting::kNone;
    // On failure m_Connecting stays kNone, so Watch keeps counting down to another try.
    if (!StartAccountConnection(AddressText(m_ClientChoices.serverAddress))) {
        return PostSystemLine("Kết nối máy chủ thất bại"_tcvn);
    }
    m_Connecting = Connecting::kAccountServer;
}

void ServerLink::PollConnection() {
    switch (m_Connecting) {
        case Connecting::kNone: return;
        case Connecting::kAccountServer: return OnAccountConnection(PollAccountConnection());
        // The login key is passed on every poll, which is why m_GameServer outlives the call that
        // started the login.
        case Connecting::kGameServer: return OnGameServerLogin(PollGameLogin(m_GameServer.key));
        case Connecting::kSwitch: return OnSwitchLogin(PollGameLogin(m_GameServer.key));
    }
}

void ServerLink::OnAccountConnection(ConnectProgress progress) {
    if (progress == ConnectProgress::kConnecting) return;
    m_Connecting = Connecting::kNone;
    if (progress == ConnectProgress::kFailed) return PostSystemLine("Kết nối máy chủ thất bại"_tcvn);
    SendToAccountServer(MakeReconnectRequest(m_ClientChoices.GetAccountPassword(), ReloginFiller()));
    // Set along with the request, so that the next reply is read as the login result.
    m_nReloginStep = ReloginStep::LoginResult;
    PostSystemLine("Đang xác thực tài khoản và mật khẩu"_tcvn);
}

void ServerLink::TakeAccountMessages() {
    if (m_EnterGameAt && engine::clock::Milliseconds() >= *m_EnterGameAt) SendEnterGame();
    // The state is tested again for each reply, because a final answer calls Stop in the middle of
    // the queue.
    while (m_State == State::Reconnecting && g_pAcclient) {
        const ByteView frame = g_pAcclient->GetPackFromServer();
        if (frame.empty()) return;
        if (IsAccountMessage(frame)) ProcessAutoReconnectMsg(frame);
    }
}

void ServerLink::ProcessAutoReconnectMsg(ByteView frame) {
    switch (m_nReloginStep) {
        case ReloginStep::LoginResult: return ProcessAccountLoginResponse(frame);
        case ReloginStep::RoleList: return ProcessRoleListResponse(frame);
        case ReloginStep::GameServerNotice: return ProcessToLoginGameServResponse(frame);
        case ReloginStep::None: return;
    }
}

void ServerLink::ProcessAccountLoginResponse(ByteView frame) {
    const auto reply = ReadLoginReply(frame, m_ClientChoices.GetAccountPassword());
    // A reply that cannot be read changes neither the step nor the watchdog; the wait goes on.
    if (!reply) return;
    m_nLinkWatchdog = kAttemptPatience;

    using enum LoginResult;
    // Without a matching echo the result is not taken as a verdict on the account. A wrong
    // password here is reported as a busy system and tried again, while with a matching echo it
    // stops the relogin.
    if (!reply->echoMatches) {
        if (reply->result == kMaintenance) return PostSystemLine("Máy chủ đang bảo trì"_tcvn);
        if (reply->result == kClientTooOld) return Stop("Đã có phiên bản mới. Vui lòng cập nhật!"_tcvn);
        return PostSystemLine("Hệ thống đang bận"_tcvn);
    }
    // Cases that call Stop are final. The others only post a line and stay in Reconnecting, so a
    // new attempt follows when the watchdog runs out.
    switch (reply->result) {
        case kAccepted:
            m_nReloginStep = ReloginStep::RoleList;
            return PostSystemLine("Đang lấy thông tin nhân vật"_tcvn);
        case kMaintenance: return PostSystemLine("Máy chủ đang bảo trì"_tcvn);
        case kWrongPassword: return Stop("Tài khoản hoặc mật mã sai"_tcvn);
        case kInUse: return Stop("Tài khoản đang sử dụng"_tcvn);
        case kExpired: return Stop("Tài khoản hết hạn"_tcvn);
        case kClientTooOld: return Stop("Đã có phiên bản mới Vui lòng cập nhật!"_tcvn);
        case kLocked: return Stop("Tài khoản bị khoá"_tcvn);
        default: return PostSystemLine("Kết nối máy chủ thất bại"_tcvn);
    }
}

// The account server wants a moment between the role list and the request to enter.
void ServerLink::ProcessRoleListResponse(ByteView frame) {
    // The caller has already turned away empty frames, so front() has a byte to read. A second
    // role list does not push the planned time back.
    if (frame.front() != ACC_ROLE_LIST || m_EnterGameAt) return;
    m_EnterGameAt = engine::clock::Milliseconds() + kEnterGameDelay;
}

void ServerLink::SendEnterGame() {
    // Cleared before the checks, so a planned time is used up once, whether or not the request
    // goes out.
    m_EnterGameAt.reset();
    if (m_State != State::Reconnecting || m_nReloginStep != ReloginStep::RoleList) return;
    SendToAccountServer(MakeEnterGameRequest(m_ClientChoices.roleName));
    m_nReloginStep = ReloginStep::GameServerNotice;
}

void ServerLink::ProcessToLoginGameServResponse(ByteView frame) {
    const auto notice = ReadGameServerNotice(frame);
    if (!notice) return;
    m_nLinkWatchdog = kAttemptPatience;
    // A notice for another role is not followed; the attempt ends here and the watchdog brings the
    // next.
    if (FieldText(notice->name) != m_ClientChoices.roleName) return PostSystemLine("Kết nối máy chủ thất bại"_tcvn);

    m_GameServer = {.address = notice->address, .port = notice->port, .key = notice->key};
    StartGameLogin(m_GameServer.address, m_GameServer.port);
    m_Connecting = Connecting::kGameServer;
}

void ServerLink::OnGameServerLogin(GameLoginOutcome outcome) {
    if (outcome == GameLoginOutcome::kPending) return;
    m_Connecting = Connecting::kNone;
    if (outcome == GameLoginOutcome::kRefused) return PostSystemLine("Kết nối server thất bại"_tcvn);
    if (outcome == GameLoginOutcome::kNotSent) return;  // the watchdog starts a new attempt

    // The account client is kept until the game login has succeeded. Earlier failures return above
    // with the state still Reconnecting.
    g_pAcclient.reset();
    m_State = State::Linked;
    m_nReloginStep = ReloginStep::None;
    m_nLinkWatchdog = kLinkedPatience;
    m_nMisreadFrames = 0;
    PostSystemLine("Đang đăng nhập máy chủ"_tcvn);
}

void ServerLink::Stop(const GameText& text) {
    m_World.Dialogue().OpenInformation(text, kPlainInformation);
    // Stopped makes Watch and NoticeLongPause return early, which ends the automatic attempts.
    m_State = State::Stopped;
    m_Connecting = Connecting::kNone;
    StopAccountClient();
}

bool ServerLink::ProcessSwitchGameSvrMsg(ByteView message) {
    const auto order = ByteReader(message).Read<SwitchGameServerMessage>();
    if (!order || order->protocol != S2C_SWITCH_GAME_SERVER) return false;
    const Ipv4Address address = order->address;
    // Checked before anything is closed, so an order without a destination leaves the player on
    // the current server with just a message.
    if (order->port == 0 || address == Ipv4Address{}) {
        m_World.Messages().AMessageArrival({.text = "Đường đi phía trước không thông"_tcvn, .kind = SMT_SYSTEM});
        return false;
    }

    g_SubWorldSet.Close();
    g_ScenePlace.ClosePlace();
    g_UiBase.SavePrivateSetting();
    if (g_pClient) g_pClient->setBufferEmpty();

    m_GameServer = {.address = order->address, .port = order->port, .key = order->key};
    m_nSwitchAttempts = 1;
    StartGameLogin(m_GameServer.address, m_GameServer.port);
    // The state stays as it was, and Watch leaves the link alone until this login is settled.
    m_Connecting = Connecting::kSwitch;
    return true;
}

// After the last refused attempt a new, unconnected client stays, and the watchdog starts a relogin.
void ServerLink::OnSwitchLogin(GameLoginOutcome outcome) {
    if (outcome == GameLoginOutcome::kPending) return;
    // The count starts at 1 with the order. Two refusals raise it to 3, and the third falls
    // through.
    if (outcome == GameLoginOutcome::kRefused && m_nSwitchAttempts < kSwitchAttempts) {
        ++m_nSwitchAttempts;
        return StartGameLogin(m_GameServer.address, m_GameServer.port);
    }
    // Success, a login that was not sent and the last refusal all end here, and the watchdog
    // resumes from the value it had.
    m_Connecting = Connecting::kNone;
}
