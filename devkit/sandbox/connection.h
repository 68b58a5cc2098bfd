// The server's end of one client's connection: frames in and out, and the ways in which a test can make it misbehave.
#pragma once

#include <cstdint>
#include <optional>

#include "base/byte_reader.h"
#include "net/frame_stream.h"
#include "net/protocol/packet.h"
#include "net/socket.h"

namespace sandbox {

class Connection {
public:
    // The handshake that carries the keys has been sent already.
    Connection(CSocket socket, uint16_t peerPort, CipherKey sendKey, CipherKey recvKey);

    bool IsOpen() const { return m_socket.IsOpen(); }
    uint16_t PeerPort() const { return m_peerPort; }

    // Moves what has arrived into the stream, and what is queued into the socket. Never waits.
    void Pump();

    // The next payload that has been pumped in.
    std::optional<Packet> Take();

    // Queues one frame.
    void Send(ByteView payload);

    // Queues bytes as they are, neither framed nor transformed.
    void SendRaw(ByteView bytes);

    // Sends what is queued, then ends the connection in order, so that the client reads all of it before the end.
    void HangUp();

    // Resets the connection. What is still queued is lost.
    void Drop() { m_socket.AbortiveClose(); }

    // A silent connection stays open and goes on listening, but discards every frame given to Send.
    void SetSilent(bool silent) { m_silent = silent; }

    // Since the handshake. Queued bytes count as sent.
    uint64_t BytesSent() const { return m_bytesSent; }
    uint64_t BytesReceived() const { return m_bytesReceived; }

private:
    void ReceiveAll();
    void Flush();

    CSocket m_socket;
    uint16_t m_peerPort;
    CipherKey m_sendKey, m_recvKey;
    FrameStream m_incoming;
    Bytes m_outgoing;
    bool m_silent = false;
    uint64_t m_bytesSent = 0, m_bytesReceived = 0;
};

}  // namespace sandbox
