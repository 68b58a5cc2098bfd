// Accepts connections on a loopback address and greets each with the handshake, or as a test asks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "net/socket.h"
#include "net/thread.h"
#include "sandbox/connection.h"

namespace sandbox {

// The client waits for the handshake on the thread that also steps the sandbox in a test, so this alone has a thread.
class Listener : private CThread {
public:
    static constexpr uint16_t kAnyPort = 0;

    // How a new connection is met.
    enum class Greeting {
        kHandshake,      // the handshake that carries the keys; the server then takes the connection
        kReset,          // it is reset at once
        kNothing,        // it is held open and hears nothing
        kWrongProtocol,  // a handshake with another protocol byte; then as kNothing
        kCipherMode,     // a handshake of an unknown cipher mode; then as kNothing
    };

    // Throws std::runtime_error, with a message for the user, for an address outside 127/8 or a port in use.
    Listener(const std::string& address, uint16_t port);
    ~Listener() override;

    const std::array<uint8_t, 4>& Address() const { return m_address; }
    uint16_t Port() const { return m_socket.LocalPort(); }

    // The connections that have been greeted since the last call.
    std::vector<std::unique_ptr<Connection>> TakeAccepted();
    // Whether one from that port of the client's has been greeted and waits to be taken.
    bool HasAccepted(uint16_t peerPort);

    void SetGreeting(Greeting greeting);

    // Connections met with anything but the handshake or a reset, since the start. They stay open.
    size_t HeldCount();
    // Whether it holds one from that port of the client's to which it has said nothing.
    bool HoldsSilently(uint16_t peerPort);

private:
    void Run() override;
    void Accept();

    std::array<uint8_t, 4> m_address{};
    CSocket m_socket;
    std::mt19937 m_keys{std::random_device{}()};

    std::mutex m_mutex;  // guards the members below
    std::vector<std::unique_ptr<Connection>> m_accepted;
    Greeting m_greeting = Greeting::kHandshake;
    struct Held {
        uint16_t peerPort;
        CSocket socket;
        bool silent;
    };
    std::vector<Held> m_held;
};

}  // namespace sandbox
