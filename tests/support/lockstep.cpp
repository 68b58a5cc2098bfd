/*
 * Makes a step of the sandbox independent of how fast the loopback delivers. Before the step it
 * waits until handshakes are settled and the server has every byte the clients sent; after it,
 * until the clients have every byte of the answers. Both waits compare the byte counts of the two
 * ends, which are matched by the client's local port.
 */
#include "support/lockstep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "net/game_client.h"
#include "sandbox/sandbox.h"

namespace support {
namespace {

// Bytes on the loopback take real time, however little.
template <typename Condition>
void AwaitTransfer(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        // The assertion leaves this function only: the failure is recorded and the caller goes on
        // with its step.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "Bytes between the client and the sandbox did not arrive";
        std::this_thread::yield();
    }
}

// Once the handshake has come, the server takes the connection at its next Step, and so the client's first request. A
// listener that says nothing leaves the handshake to the client's own time limit.
void AwaitHandshake(sandbox::Sandbox& sandbox, CGameClient& client) {
    if (!client.GetStatistics().handshaking) return;
    AwaitTransfer([&] {
        const uint16_t port = client.GetStatistics().localPort;
        switch (client.PollConnection()) {
            // A connection held silently will not finish its handshake by waiting, so it counts as
            // settled.
            case ConnectProgress::kConnecting: return sandbox.HoldsSilently(port);
            case ConnectProgress::kConnected: return sandbox.Knows(port);
            case ConnectProgress::kFailed: return true;
        }
        return true;
    });
}

void AwaitRequests(sandbox::Sandbox& sandbox, CGameClient& client) {
    AwaitTransfer([&] {
        const LinkStatistics link = client.GetStatistics();
        sandbox::Connection* connection = sandbox.FindConnection(link.localPort);
        if (!connection) return true;
        connection->Pump();
        // When the client has closed its link, the wait lasts until the sandbox no longer finds
        // the connection.
        return link.open && connection->BytesReceived() == link.bytesSent;
    });
}

void AwaitAnswers(sandbox::Sandbox& sandbox, CGameClient& client) {
    AwaitTransfer([&] {
        // A client that has lost its connection or stopped reading will take in nothing more.
        if (!client.Poll() || !client.IsReading()) return true;
        const LinkStatistics link = client.GetStatistics();
        sandbox::Connection* connection = sandbox.FindConnection(link.localPort);
        if (connection) connection->Pump();
        // With the connection gone there is no count to compare, so the wait goes on until the
        // client notices the end itself.
        return connection && connection->BytesSent() == link.bytesReceived;
    });
}

// Each phase covers all clients before the next begins, so the single Step sees the requests of
// every one.
void StepWith(sandbox::Sandbox& sandbox, const std::vector<CGameClient*>& clients) {
    for (CGameClient* client : clients) AwaitHandshake(sandbox, *client);
    for (CGameClient* client : clients) AwaitRequests(sandbox, *client);
    sandbox.Step();
    for (CGameClient* client : clients) AwaitAnswers(sandbox, *client);
}

}  // namespace

bool ConnectInStep(sandbox::Sandbox& sandbox, CGameClient& client, const std::string& address, uint16_t port) {
    if (!client.ConnectTo(address, port)) return false;
    AwaitHandshake(sandbox, client);
    // Startup runs only on a finished connection. The sandbox has not been stepped yet.
    return client.PollConnection() == ConnectProgress::kConnected && client.Startup();
}

void StepSandbox(sandbox::Sandbox& sandbox, CGameClient& client) { StepWith(sandbox, {&client}); }

void StepSandbox(sandbox::Sandbox& sandbox) {
    std::vector<CGameClient*> clients{g_pAcclient.get(), g_pClient.get()};
    // Either global may be empty, and StepWith dereferences whatever it is given.
    std::erase(clients, nullptr);
    StepWith(sandbox, clients);
}

}  // namespace support
