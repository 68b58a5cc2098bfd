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

bool ConnectToAccountServer(const std::string& address) {
    // An attempt that was never answered leaves its connection open.
    StopAccountClient();
    CGameClient& client = g_InitAccClient();
    m_bIsClientConnecting = client.ConnectTo(address, kAccountServerPort) && client.Startup();
    return m_bIsClientConnecting;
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

GameLoginOutcome LogInToGameServer(const Ipv4Address& address, uint16_t port, const LoginKey& key) {
    m_bIsGameSevConnecting = false;
    g_pClient.reset();
    CGameClient& client = g_InitGameClient();
    if (!client.ConnectTo(AddressText(address), port)) return GameLoginOutcome::kRefused;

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
