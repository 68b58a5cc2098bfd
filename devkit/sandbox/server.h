// What the sandbox's TCP services have in common: a listener, its connections, and a record of what they received.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "net/protocol/packet.h"
#include "sandbox/connection.h"
#include "sandbox/listener.h"

namespace sandbox {

// Everything but the greeting happens inside Step, on the caller's thread.
class Server {
public:
    Server(const std::string& address, uint16_t port) : m_listener(address, port) {}
    virtual ~Server() = default;

    // Handles what has arrived, does what the clock says is due and sends the answers. Never waits.
    void Step();

    Listener& GetListener() { return m_listener; }

    // The open connection from a client's port, or null. It lasts until the Step after it has closed.
    Connection* FindConnection(uint16_t peerPort);

    void DropConnections();

    // From now on every packet is kept, in order of arrival, until it is forgotten.
    void StartRecording() { m_recording = true; }
    void ForgetReceived() { m_received.clear(); }
    const std::vector<Packet>& ReceivedPackets() const { return m_received; }

    template <ProtocolRecord Record>
    std::vector<Record> Received() const {
        std::vector<Record> records;
        for (const Packet& packet : m_received) {
            if (packet.front() == Record{}.protocol) records.push_back(ByteReader(packet).ReadPadded<Record>());
        }
        return records;
    }

protected:
    // A packet holds at least its protocol number.
    virtual void OnPacket(Connection& connection, ByteView packet) = 0;
    // The connection is about to be destroyed.
    virtual void OnClosed(Connection&) {}
    // Once a Step, after the packets.
    virtual void OnStep() {}

private:
    void AdoptConnections();
    void RemoveClosedConnections();

    Listener m_listener;
    std::vector<std::unique_ptr<Connection>> m_connections;
    bool m_recording = false;
    std::vector<Packet> m_received;
};

}  // namespace sandbox
