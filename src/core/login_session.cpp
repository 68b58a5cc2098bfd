#include "core/login_session.h"

#include "base/format.h"
#include "core/core.h"
#include "net/game_client.h"

KLoginChoices m_ClientChoices;
std::vector<KRoleChiefInfo> m_RoleList;

namespace {

AccountCredentials Inverted(AccountCredentials credentials) {
    for (std::string* text : {&credentials.account, &credentials.digest}) {
        for (char& byte : *text) byte = static_cast<char>(~byte);
    }
    return credentials;
}

}  // namespace

std::string AddressText(const Ipv4Address& address) {
    return Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

void KLoginChoices::SetAccountPassword(const AccountCredentials& credentials) { m_Inverted = Inverted(credentials); }

AccountCredentials KLoginChoices::GetAccountPassword() const { return Inverted(m_Inverted); }

bool StartAccountConnection(const std::string& address) {
    // An attempt that was never answered leaves its connection open.
    StopAccountClient();
    if (g_InitAccClient().ConnectTo(address, kAccountServerPort)) return true;
    StopAccountClient();
    return false;
}

ConnectProgress PollAccountConnection() {
    if (!g_pAcclient) return ConnectProgress::kFailed;
    ConnectProgress progress = g_pAcclient->PollConnection();
    if (progress == ConnectProgress::kConnected && !g_pAcclient->Startup()) progress = ConnectProgress::kFailed;
    if (progress == ConnectProgress::kFailed) StopAccountClient();
    m_bIsClientConnecting = progress == ConnectProgress::kConnected;
    return progress;
}

bool SendToAccountServer(ByteView request) {
    if (g_pAcclient && g_pAcclient->SendPackToServer(request)) return true;
    StopAccountClient();
    return false;
}

void StopAccountClient() {
    m_bIsClientConnecting = false;
    if (g_pAcclient) g_pAcclient->Cleanup();
}

void StartGameLogin(const Ipv4Address& address, uint16_t port) {
    m_bIsGameSevConnecting = false;
    g_pClient.reset();
    g_InitGameClient().ConnectTo(AddressText(address), port);
}

GameLoginOutcome PollGameLogin(const LoginKey& key) {
    if (!g_pClient) return GameLoginOutcome::kRefused;
    CGameClient& client = *g_pClient;
    switch (client.PollConnection()) {
        case ConnectProgress::kConnecting: return GameLoginOutcome::kPending;
        case ConnectProgress::kFailed: return GameLoginOutcome::kRefused;
        case ConnectProgress::kConnected: break;
    }
    if (!client.Startup() || !client.SendPackToServer(MakePacket(GameLoginPacket{.key = key}))) {
        client.Cleanup();
        return GameLoginOutcome::kNotSent;
    }
    m_bIsGameSevConnecting = true;
    StopAccountClient();
    return GameLoginOutcome::kSent;
}

void DropGameClient() {
    m_bIsPlayerInGame = false;
    m_bIsGameSevConnecting = false;
    g_pClient.reset();
}
