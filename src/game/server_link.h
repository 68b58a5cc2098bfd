// Keeps the player in the game across a lost link: notices a dead or silent connection, logs in again by itself
// through the account server, and moves to another game server when the game server says so.
#pragma once

#include <cstdint>
#include <optional>

#include "base/byte_reader.h"
#include "core/login_session.h"
#include "net/protocol/account_messages.h"
#include "net/socket_client.h"

class KGameWorld;

class ServerLink {
public:
    enum class State {
        Linked,        // the game client is read
        Reconnecting,  // the account client is read
        Stopped,       // after a final answer to the relogin; the player leaves through the scene's controls
    };

    // Which account-server reply the relogin waits for.
    enum class ReloginStep { None = 0, LoginResult = 2, RoleList = 3, GameServerNotice = 7 };

    // The watchdog's waits, in milliseconds of the frame clock: the silence after which the link counts as lost, the
    // wait before the first relogin attempt, and the patience with each attempt.
    static constexpr uint32_t kLinkedPatience = 10'000;
    static constexpr uint32_t kFirstAttemptDelay = 4'000;
    static constexpr uint32_t kAttemptPatience = 20'000;
    // Seconds between two draw passes after which the link counts as lost, as after a long time in the background.
    static constexpr uint32_t kLongestPause = 60;
    // Frames in a row whose messages cannot be walked, as when the frame boundary was lost, that end the link.
    static constexpr int kMisreadFramesToDrop = 20;

    explicit ServerLink(KGameWorld& world);

    State GetState() const { return m_State; }

    // A frame has come from the game server; `walked` when its messages could all be cut to their sizes. Only such a
    // frame shows that the link is alive.
    void OnFrame(bool walked);
    // Messages of the game server's are waiting for the next display frame: the link is not silent.
    void OnBacklog() { m_nLinkWatchdog = kLinkedPatience; }
    // At the start of every update pass: true when the time since the last draw pass counts as a lost link, which is
    // then broken down, or retried, at once.
    bool NoticeLongPause();
    // At the start of every draw pass, after the frame clock has been taken.
    void Watch();
    // While reconnecting, once per display frame: reads the account server's replies.
    void TakeAccountMessages();
    // The server's order to move to another game server. False when the player stays.
    bool ProcessSwitchGameSvrMsg(ByteView message);
    // At the start of every update pass: carries on with a connection that is being made. Meanwhile the watchdog waits,
    // as the connection has waits of its own.
    void PollConnection();

    // With the link up, breaks it down; while reconnecting, makes one relogin attempt.
    void LaunchReconnect();

private:
    void BreakDown();
    void Relogin();
    void ProcessAutoReconnectMsg(ByteView frame);
    void ProcessAccountLoginResponse(ByteView frame);
    void ProcessRoleListResponse(ByteView frame);
    void SendEnterGame();
    void ProcessToLoginGameServResponse(ByteView frame);
    void OnAccountConnection(ConnectProgress progress);
    void OnGameServerLogin(GameLoginOutcome outcome);
    void OnSwitchLogin(GameLoginOutcome outcome);
    // Shows a box whose button leaves the game, and stops trying.
    void Stop(const GameText& text);

    // The connection being made, and what it is for.
    enum class Connecting { kNone, kAccountServer, kGameServer, kSwitch };
    struct GameServerAddress {
        Ipv4Address address{};
        uint16_t port = 0;
        LoginKey key{};
    };

    KGameWorld& m_World;
    Connecting m_Connecting = Connecting::kNone;
    GameServerAddress m_GameServer;  // of the connection to a game server
    int m_nSwitchAttempts = 0;
    State m_State = State::Linked;
    ReloginStep m_nReloginStep = ReloginStep::None;
    uint32_t m_nLinkWatchdog = kLinkedPatience;
    std::optional<uint32_t> m_nLastWatchTime;  // of the frame clock; none before the first draw pass and after a pause
    int64_t m_nLastDrawTime = 0;               // wall-clock seconds; 0 before the first draw pass
    int m_nMisreadFrames = 0;                  // in a row
    // The enter-game request waits a second after the role list; monotonic milliseconds.
    std::optional<int64_t> m_EnterGameAt;
};
