/*
 * Drives the connections of one service in a fixed order: adopt, read and handle packets, remove
 * what has closed, run OnStep, send. Lookup and dropping also adopt first, so a client that has
 * been greeted is found before the next Step.
 */
#include "sandbox/server.h"

#include <cstddef>
#include <utility>

namespace sandbox {

void Server::Step() {
    AdoptConnections();
    // By index, because a handler may adopt more.
    for (size_t i = 0; i < m_connections.size(); ++i) {
        // Stays valid if the vector grows, because the vector holds pointers and the connections
        // themselves do not move.
        Connection& connection = *m_connections[i];
        connection.Pump();
        while (const auto packet = connection.Take()) {
            if (m_recording) m_received.push_back(*packet);
            OnPacket(connection, *packet);
        }
    }
    RemoveClosedConnections();
    OnStep();
    // Sends what the handlers and OnStep have queued in this step, rather than leaving it for the
    // next.
    for (const auto& connection : m_connections) connection->Pump();
}

Connection* Server::FindConnection(uint16_t peerPort) {
    AdoptConnections();
    for (const auto& connection : m_connections) {
        // A closed connection stays listed until the next Step removes it, and must not hide a
        // newer one from the same port.
        if (connection->IsOpen() && connection->PeerPort() == peerPort) return connection.get();
    }
    return nullptr;
}

void Server::DropConnections() {
    AdoptConnections();
    for (const auto& connection : m_connections) connection->Drop();
}

void Server::AdoptConnections() {
    for (auto& connection : m_listener.TakeAccepted()) m_connections.push_back(std::move(connection));
}

void Server::RemoveClosedConnections() {
    // Goes backwards, so that erasing does not shift the entries still to be visited. With three
    // connections i is 2, 1, 0, and the test before the decrement ends the loop without wrapping.
    for (size_t i = m_connections.size(); i-- > 0;) {
        if (m_connections[i]->IsOpen()) continue;
        OnClosed(*m_connections[i]);
        m_connections.erase(m_connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace sandbox
