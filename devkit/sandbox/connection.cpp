/*
 * Keeps a buffer for each direction between the socket and the server. Send and SendRaw only
 * append to m_outgoing, which reaches the socket in Pump or HangUp; Take cuts one frame a call
 * from what Pump has received.
 */
#include "sandbox/connection.h"

#include <sys/socket.h>

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace sandbox {

Connection::Connection(CSocket socket, uint16_t peerPort, CipherKey sendKey, CipherKey recvKey)
    : m_socket(std::move(socket)), m_peerPort(peerPort), m_sendKey(sendKey), m_recvKey(recvKey) {}

void Connection::Pump() {
    ReceiveAll();
    Flush();
}

void Connection::ReceiveAll() {
    std::array<uint8_t, 4096> buffer;
    while (IsOpen()) {
        const CSocket::Transfer received = m_socket.Receive(buffer);
        // Bytes that came together with the end are still appended below and can be taken after
        // the drop.
        if (received.ended) Drop();
        if (received.bytes == 0) return;
        m_incoming.Append(ByteView(buffer).first(received.bytes));
        m_bytesReceived += received.bytes;
    }
}

void Connection::Flush() {
    if (!IsOpen() || m_outgoing.empty()) return;
    const CSocket::Transfer sent = m_socket.Send(m_outgoing);
    if (sent.ended) Drop();
    // The socket may accept only part: of 10 bytes with 4 sent, 6 wait for the next flush.
    m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + static_cast<std::ptrdiff_t>(sent.bytes));
}

void Connection::HangUp() {
    Flush();
    // Ends the sending side alone, so the client's bytes can still be received.
    if (IsOpen()) shutdown(m_socket.Descriptor(), SHUT_WR);
}

std::optional<Packet> Connection::Take() {
    Packet payload;
    const FrameStream::Result result = m_incoming.Take(payload, m_recvKey);
    if (result == FrameStream::Result::kFrame) return payload;
    if (result == FrameStream::Result::kBroken) Drop();
    return std::nullopt;
}

void Connection::Send(ByteView payload) {
    assert(!payload.empty() && payload.size() <= kMaxPayloadSize);
    if (m_silent) return;
    AppendFrame(m_outgoing, payload, m_sendKey);
    m_bytesSent += kFrameHeadSize + payload.size();
}

void Connection::SendRaw(ByteView bytes) {
    m_outgoing.insert(m_outgoing.end(), bytes.begin(), bytes.end());
    m_bytesSent += bytes.size();
}

}  // namespace sandbox
