// An owned, non-blocking IPv4 TCP socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

class CSocket {
public:
    // What a receive or a send did. No bytes and not `ended` means that it would have had to wait.
    struct Transfer {
        size_t bytes = 0;
        bool ended = false;
        int error = 0;  // why it ended; 0 when the peer closed the connection
    };

    CSocket() = default;
    // Takes over a non-blocking descriptor.
    explicit CSocket(int descriptor);
    CSocket(CSocket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, kNone)) {}
    CSocket& operator=(CSocket&& other) noexcept;
    ~CSocket() { AbortiveClose(); }

    // Not open when the system refuses.
    static CSocket Create();

    bool IsOpen() const { return m_descriptor != kNone; }
    int Descriptor() const { return m_descriptor; }

    // Starts to connect to a dotted-decimal address. False when that fails at once.
    bool Connect_(const std::string& address, uint16_t port);

    // 0 before the socket is bound or connected.
    uint16_t LocalPort() const;

    Transfer Receive(std::span<uint8_t> buffer) const;
    Transfer Send(std::span<const uint8_t> bytes) const;

    // False when the time, which is real time, ran out.
    bool WaitReadable(int milliseconds) const;
    bool WaitWritable(int milliseconds) const;

    // Resets the connection without waiting for unsent bytes.
    void AbortiveClose();

private:
    static constexpr int kNone = -1;

    int m_descriptor = kNone;
};
