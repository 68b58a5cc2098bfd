// The client's session: the user's login choices, and the steps that open and close the two connections. The login
// scenes and the main scene's reconnection share it, and dropping the game client ends the core's m_bIsPlayerInGame,
// so it lies in the core, below both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/account_messages.h"
#include "net/socket_client.h"

using Ipv4Address = std::array<uint8_t, 4>;  // most significant part first

std::string AddressText(const Ipv4Address& address);

class KLoginChoices {
public:
    void SetAccountPassword(const AccountCredentials& credentials);
    AccountCredentials GetAccountPassword() const;

    int serverIndex = -1;  // in its region's list
    DisplayText serverTitle;
    Ipv4Address serverAddress{};
    GameText roleName;

private:
    AccountCredentials m_Inverted;  // every bit, so that a search of the memory does not find them
};

extern KLoginChoices m_ClientChoices;
// The account's characters, at most kMaxRoles.
extern std::vector<KRoleChiefInfo> m_RoleList;

// A connection is made in steps, so that the screen goes on meanwhile: one call starts it, and a poll once a frame
// tells when it is made, or has failed, which it does within five seconds.

// Starts to connect g_pAcclient, which is created if need be. False when that fails at once; the client is stopped.
bool StartAccountConnection(const std::string& address);
// Once the handshake has come: starts the client and sets m_bIsClientConnecting. A failure stops the client.
ConnectProgress PollAccountConnection();
// A request that cannot be sent stops the account client.
bool SendToAccountServer(ByteView request);
// Clears m_bIsClientConnecting and closes the connection. The client stays for the next one.
void StopAccountClient();

enum class GameLoginOutcome { kPending, kSent, kRefused, kNotSent };

// Replaces g_pClient by a new one and starts to connect it.
void StartGameLogin(const Ipv4Address& address, uint16_t port);
// Once the handshake has come: starts the client and presents the key; once that is sent, the account client is
// stopped. kRefused when the connection could not be made. After a failure the new client stays, unconnected.
GameLoginOutcome PollGameLogin(const LoginKey& key);
// Deletes g_pClient, and clears m_bIsGameSevConnecting and m_bIsPlayerInGame.
void DropGameClient();
