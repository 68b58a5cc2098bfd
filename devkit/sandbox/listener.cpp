/*
 * Accepts loopback connections on a thread of its own and answers each as the current greeting
 * says. A connection that gets the true handshake waits in m_accepted until TakeAccepted hands it
 * over; one that is met otherwise, but not reset, stays open in m_held. The thread fills both
 * lists while other threads read them and change the greeting, so all of that happens under
 * m_mutex.
 */
#include "sandbox/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/byte_writer.h"
#include "base/format.h"
#include "net/handshake.h"
#include "sample/deployment.h"

namespace sandbox {
namespace {

// The longest that Run waits before it looks at IsRunning again.
constexpr int kStopCheckMilliseconds = 100;

CipherKey SampleKey(uint32_t value) {
    const Deployment::Protocol step = sample::DeploymentFor().protocol;
    return {value, step.keyMultiplier, step.keyAddend};
}

}  // namespace

Listener::Listener(const std::string& address, uint16_t port) : m_socket(CSocket::Create()) {
    // inet_pton takes numeric addresses, so a host name such as localhost is refused. It writes
    // the bytes in network order, which puts the 127 in m_address[0].
    if (inet_pton(AF_INET, address.c_str(), m_address.data()) != 1 || m_address[0] != IN_LOOPBACKNET) {
        throw std::runtime_error(address + " is not a loopback address (127.x.y.z)");
    }
    const sockaddr_in local{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = std::bit_cast<in_addr>(m_address)};
    const int descriptor = m_socket.Descriptor();
    const int on = 1;
    // Lets the port be bound again at once after a restart, while old connections still linger in
    // TIME_WAIT.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        listen(descriptor, SOMAXCONN) != 0) {
        // Kept at once, because the calls that build the message may overwrite errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                Format("Cannot listen on %s:%d", address.c_str(), port));
    }
    // Comes last, because the thread uses the listening socket and the members from its first
    // moment. Start returns 0 on success and otherwise an error number.
    if (const int error = Start()) throw std::system_error(error, std::generic_category(), "Cannot start a thread");
}

Listener::~Listener() {
    shutdown(m_socket.Descriptor(), SHUT_RDWR);  // ends the thread's wait
    // The thread has to end here, while the members that Run and Accept use still exist.
    Stop();
}

std::vector<std::unique_ptr<Connection>> Listener::TakeAccepted() {
    const std::lock_guard lock(m_mutex);
    // Leaves an empty list behind, so a connection is handed over once.
    return std::exchange(m_accepted, {});
}

bool Listener::HasAccepted(uint16_t peerPort) {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_accepted,
                               [peerPort](const auto& accepted) { return accepted->PeerPort() == peerPort; });
}

void Listener::SetGreeting(Greeting greeting) {
    const std::lock_guard lock(m_mutex);
    m_greeting = greeting;
}

size_t Listener::HeldCount() {
    const std::lock_guard lock(m_mutex);
    return m_held.size();
}

bool Listener::HoldsSilently(uint16_t peerPort) {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_held,
                               [peerPort](const Held& held) { return held.silent && held.peerPort == peerPort; });
}

void Listener::Run() {
    while (IsRunning()) {
        if (m_socket.WaitReadable(kStopCheckMilliseconds)) Accept();
    }
}

void Listener::Accept() {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    CSocket socket(
        accept4(m_socket.Descriptor(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));

    // Held over the greeting, so that a client that has been greeted is found by the next TakeAccepted.
    const std::lock_guard lock(m_mutex);
    // Returning destroys the local socket and so closes the connection. The first test covers a
    // failed accept4, for instance when the client has already gone.
    if (!socket.IsOpen() || m_greeting == Greeting::kReset) return;
    const CipherKey sendKey = SampleKey(static_cast<uint32_t>(m_keys()));
    const CipherKey recvKey = SampleKey(static_cast<uint32_t>(m_keys()));
    // The fields are named from the client's side, so the server's sending key becomes the
    // client's receiving key and the other way round. Each value travels with its bits inverted:
    // 0x0000000F is sent as 0xFFFFFFF0.
    Handshake handshake{.invertedRecvKey = ~sendKey.value, .invertedSendKey = ~recvKey.value};
    switch (m_greeting) {
        case Greeting::kHandshake:
            socket.Send(RecordBytes(handshake));
            m_accepted.push_back(
                std::make_unique<Connection>(std::move(socket), ntohs(peer.sin_port), sendKey, recvKey));
            return;
        case Greeting::kWrongProtocol: handshake.protocol = kHandshakeProtocol + 1; break;
        case Greeting::kCipherMode: handshake.cipherMode = 1; break;
        case Greeting::kNothing:
        case Greeting::kReset: break;
    }
    // The two altered handshakes are sent below, so their connections count in HeldCount but not
    // in HoldsSilently.
    const bool silent = m_greeting == Greeting::kNothing;
    if (!silent) socket.Send(RecordBytes(handshake));
    // Moving the socket into the list is what keeps the connection open after this method returns.
    m_held.push_back({.peerPort = ntohs(peer.sin_port), .socket = std::move(socket), .silent = silent});
}

}  // namespace sandbox
