/*
 * Wraps the system's TCP calls so that callers see one small result instead of return codes.
 * Create gives a non-blocking socket, Connect_ only begins the connection, and Receive and Send
 * pass through Outcome, which tells waiting, progress and the end apart. The Wait methods block in
 * poll for a caller that wants to wait. AbortiveClose releases the descriptor, also on destruction
 * and before a move assignment.
 */
#include "net/socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

// An empty buffer can also yield 0 and would pass for a closed connection, so callers must offer
// at least one byte.
CSocket::Transfer Outcome(ssize_t result) {
    if (result > 0) return {.bytes = static_cast<size_t>(result)};
    if (result == 0) return {.ended = true};
    if (errno == EAGAIN || errno == EINTR) return {};
    return {.ended = true, .error = errno};
}

bool WaitFor(int descriptor, short event, int milliseconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    pollfd request{.fd = descriptor, .events = event};
    for (;;) {
        // Rounded up, since 0.4 ms cut to 0 would end the wait early; clamped, since a negative
        // timeout makes poll wait without end.
        const auto left = ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        const int ready = poll(&request, 1, std::max(static_cast<int>(left), 0));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

}  // namespace

CSocket::CSocket(int descriptor) : m_descriptor(descriptor) {
    // Commands are small and urgent: they must not wait to be merged.
    const int on = 1;
    if (IsOpen()) setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

CSocket& CSocket::operator=(CSocket&& other) noexcept {
    if (this != &other) {
        AbortiveClose();
        m_descriptor = std::exchange(other.m_descriptor, kNone);
    }
    return *this;
}

CSocket CSocket::Create() { return CSocket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)); }

bool CSocket::Connect_(const std::string& address, uint16_t port) {
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        // inet_pton leaves errno alone on malformed text, and the caller reports errno.
        errno = EINVAL;
        return false;
    }
    return connect(m_descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS;
}

uint16_t CSocket::LocalPort() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

CSocket::Transfer CSocket::Receive(std::span<uint8_t> buffer) const {
    return Outcome(recv(m_descriptor, buffer.data(), buffer.size(), 0));
}

CSocket::Transfer CSocket::Send(std::span<const uint8_t> bytes) const {
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which by default
    // ends the process.
    return Outcome(send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

bool CSocket::WaitReadable(int milliseconds) const { return WaitFor(m_descriptor, POLLIN, milliseconds); }

bool CSocket::WaitWritable(int milliseconds) const { return WaitFor(m_descriptor, POLLOUT, milliseconds); }

void CSocket::AbortiveClose() {
    if (!IsOpen()) return;
    // A zero linger time makes close discard unsent bytes and send a reset.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(std::exchange(m_descriptor, kNone));
}
