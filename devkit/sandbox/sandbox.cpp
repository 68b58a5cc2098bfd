/*
 * Steps all servers and then the world file on the caller's thread, so the file comes after the
 * changes of the same step. Lookups by client port go through the servers in the order in which
 * they were added.
 */
#include "sandbox/sandbox.h"

#include <algorithm>

namespace sandbox {

// AddGameServer already uses m_address, m_state and m_servers, so these must stay declared ahead
// of m_game.
Sandbox::Sandbox(std::string address, const std::filesystem::path& worldFile)
    : m_address(std::move(address)), m_game(AddGameServer()) {
    if (!worldFile.empty()) m_world = std::make_unique<WorldFile>(m_state, worldFile);
}

void Sandbox::Step() {
    for (const auto& server : m_servers) server->Step();
    if (m_world) m_world->Step();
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
        // A greeted connection may still wait in the listener. FindConnection adopts those first,
        // and HasAccepted catches one that arrives just after.
        return server->FindConnection(peerPort) || server->GetListener().HasAccepted(peerPort);
    });
}

}  // namespace sandbox
