// Accepts connections on a loopback address and greets each with the handshake.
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

    // Throws std::runtime_error, with a message for the user, for an address outside 127/8 or a port in use.
    Listener(const std::string& address, uint16_t port);
    ~Listener() override;

    const std::array<uint8_t, 4>& Address() const { return m_address; }
    uint16_t Port() const { return m_socket.LocalPort(); }

    // The connections that have been greeted since the last call.
    std::vector<std::unique_ptr<Connection>> TakeAccepted();

    // While refusing, it resets every new connection in place of greeting it.
    void SetRefusing(bool refusing);

private:
    void Run() override;
    void Accept();

    std::array<uint8_t, 4> m_address{};
    CSocket m_socket;
    std::mt19937 m_keys{std::random_device{}()};

    std::mutex m_mutex;  // guards the members below
    std::vector<std::unique_ptr<Connection>> m_accepted;
    bool m_refusing = false;
};

}  // namespace sandbox
