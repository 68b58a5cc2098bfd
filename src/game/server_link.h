// Keeps the player in the game across a lost link: notices a dead or silent connection, logs in again by itself
// through the account server, and moves to another game server when the game server says so.
#pragma once

#include <cstdint>
#include <optional>

#include "base/byte_reader.h"
#include "net/protocol/account_messages.h"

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

    // Display frames without a received frame before the link counts as lost.
    static constexpr int kLinkedPatience = 500;
    // Before the first relogin attempt, and then before each next one.
    static constexpr int kFirstAttemptDelay = 200;
    static constexpr int kAttemptPatience = 1000;
    // Seconds between two draw passes after which the link counts as lost, as after a long time in the background.
    static constexpr uint32_t kLongestPause = 60;

    explicit ServerLink(KGameWorld& world);

    State GetState() const { return m_State; }
    ReloginStep GetReloginStep() const { return m_nReloginStep; }
    int Watchdog() const { return m_nLinkWatchdog; }

    // A frame has come from the game server.
    void OnFrame() { m_nLinkWatchdog = kLinkedPatience; }
    // At the start of every draw pass.
    void Watch();
    // While reconnecting, once per display frame: reads the account server's replies.
    void TakeAccountMessages();
    // The server's order to move to another game server. False when the player stays, or the login was not sent.
    bool ProcessSwitchGameSvrMsg(ByteView message);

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
    // Shows a box whose button leaves the game, and stops trying.
    void Stop(const GameText& text);

    KGameWorld& m_World;
    State m_State = State::Linked;
    ReloginStep m_nReloginStep = ReloginStep::None;
    int m_nLinkWatchdog = kLinkedPatience;
    int64_t m_nLastDrawTime = 0;  // wall-clock seconds; 0 before the first draw pass
    // The enter-game request waits a second after the role list; monotonic milliseconds.
    std::optional<int64_t> m_EnterGameAt;
};
