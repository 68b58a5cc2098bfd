#include "sandbox/sandbox.h"

#include <algorithm>

namespace sandbox {

Sandbox::Sandbox(std::string address) : m_address(std::move(address)), m_game(AddGameServer()) {}

void Sandbox::Step() {
    for (const auto& server : m_servers) server->Step();
}

Connection* Sandbox::FindConnection(uint16_t peerPort) {
    for (const auto& server : m_servers) {
        if (Connection* connection = server->FindConnection(peerPort)) return connection;
    }
    return nullptr;
}

bool Sandbox::HoldsSilently(uint16_t peerPort) {
    return std::ranges::any_of(
        m_servers, [peerPort](const auto& server) { return server->GetListener().HoldsSilently(peerPort); });
}

bool Sandbox::Knows(uint16_t peerPort) {
    return std::ranges::any_of(m_servers, [peerPort](const auto& server) {
        return server->FindConnection(peerPort) || server->GetListener().HasAccepted(peerPort);
    });
}

}  // namespace sandbox
