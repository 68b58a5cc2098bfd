/*
 * Runs CGameClient against a server played by the test on a loopback socket, from the handshake
 * through framed traffic to the loss of the link. A helper thread accepts and greets while the
 * test thread polls the client; after that the test reads and writes the peer's end directly.
 * Waits for the network use real time, while the client's own time-outs follow the engine's clock,
 * which some tests freeze and advance by hand.
 */
#include "net/game_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/analytics.h"
#include "base/deployment.h"
#include "engine/clock.h"
#include "engine/message_box.h"
#include "support/wire.h"

namespace {

using namespace std::chrono_literals;
using support::Hex;
using support::Wire;
using testing::ElementsAre;

constexpr int kPatience = 10'000;  // milliseconds

// The client receives with the key 0x44332211 and sends with 0xddccbbaa.
Wire Greeting() { return Wire(34, 34).U8(2, 0x20).I32(10, ~0x44332211u).I32(14, ~0xddccbbaau); }

template <typename Condition>
bool Eventually(Condition holds) {
    // Counts real sleeps, not the engine's clock, so it still ends when that clock is frozen. The
    // condition runs again each round, so it may itself drive the client.
    for (int waited = 0; waited < kPatience; ++waited, std::this_thread::sleep_for(1ms)) {
        if (holds()) return true;
    }
    return false;
}

// The test plays the server on a bare socket.
class GameClient : public testing::Test {
protected:
    GameClient() {
        // With both at 1 the key simply grows by one per payload, which keeps the expected bytes
        // easy to work out by hand.
        SetDeployment({.protocol = {.keyMultiplier = 1, .keyAddend = 1}});
        SetAnalyticsSink([this](std::string_view name, int64_t, int64_t) {
            const std::lock_guard lock(m_mutex);
            m_events.emplace_back(name);
        });
        // The port stays zero, so the system picks a free one; the tests ask for it with
        // LocalPort.
        const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(listener.Descriptor(), reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(listen(listener.Descriptor(), 1), 0);
    }

    ~GameClient() override {
        // The sink captures this fixture, so it is removed before the members it writes to are
        // destroyed, and after the client has been shut down.
        client.Cleanup();
        SetAnalyticsSink(nullptr);
    }

    // The test's socket accepts the next connection and sends the greeting byte by byte.
    void Greet(const Bytes& greeting) {
        // The greeting is captured by copy, because the caller's may be a temporary that is gone
        // before the thread sends it.
        m_greeter = std::async(std::launch::async, [this, greeting] {
            ASSERT_TRUE(listener.WaitReadable(kPatience));
            peer = CSocket(accept4(listener.Descriptor(), nullptr, nullptr, SOCK_NONBLOCK));
            for (const uint8_t& byte : greeting) peer.Send({&byte, 1});
        });
    }

    // Polls the handshake until it is over: true when the connection is made.
    static bool Finish(CGameClient& who) {
        ConnectProgress progress = ConnectProgress::kConnecting;
        // The assignment inside the condition keeps the last answer, which tells success from
        // failure once the polling ends.
        EXPECT_TRUE(Eventually([&] { return (progress = who.PollConnection()) != ConnectProgress::kConnecting; }));
        return progress == ConnectProgress::kConnected;
    }

    bool Connect(CGameClient& who, const Bytes& greeting) {
        Greet(greeting);
        const bool connected = who.ConnectTo("127.0.0.1", listener.LocalPort()) && Finish(who);
        // Waits even after a failed attempt, so that the helper thread is done with the peer
        // before the test touches it.
        m_greeter.wait();
        return connected;
    }

    // A failed ASSERT leaves this helper but not the test that called it.
    void ConnectAndStart(CGameClient& who) { ASSERT_TRUE(Connect(who, Greeting().Get()) && who.Startup()); }

    static Bytes NextPayload(CGameClient& who) {
        ByteView payload;
        // An empty view means that no whole payload is ready yet. The result is copied out of the
        // view, so it can be kept across later calls to the client.
        EXPECT_TRUE(Eventually([&] { return !(payload = who.GetPackFromServer()).empty(); }));
        return {payload.begin(), payload.end()};
    }

    Bytes ReceiveAtPeer(size_t size) {
        Bytes bytes(size);
        // The peer does not block, hence the wait before each read. A closed link gives an empty
        // result; a time-out leaves the unread tail at zero.
        for (std::span rest(bytes); !rest.empty() && peer.WaitReadable(kPatience);) {
            const CSocket::Transfer received = peer.Receive(rest);
            if (received.ended) return {};
            rest = rest.subspan(received.bytes);
        }
        return bytes;
    }

    std::vector<std::string> Events() {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    CSocket listener = CSocket::Create();
    CSocket peer;
    CGameClient client{true};

    // Declared after the sockets and so destroyed before them: a future from std::async waits for
    // its task, which uses both.
    std::future<void> m_greeter;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

TEST_F(GameClient, ExchangesFramesWithTheKeysOfTheHandshake) {
    const Bytes packet = Hex("00 00 00 00 01");
    EXPECT_FALSE(client.SendPackToServer(packet));
    ConnectAndStart(client);
    EXPECT_TRUE(client.m_bConnected);
    EXPECT_FALSE(client.ConnectTo("127.0.0.1", listener.LocalPort()));
    EXPECT_FALSE(client.SendPackToServer({}));
    EXPECT_FALSE(client.SendPackToServer(Bytes(kMaxPayloadSize + 1)));

    EXPECT_TRUE(client.SendPackToServer(packet));
    EXPECT_TRUE(client.SendPackToServer(packet));
    // The first frame is under 0xddccbbaa and the second under 0xddccbbab, so the last byte is 01
    // ^ aa = ab, then 01 ^ ab = aa. The refused sends above must not have moved the key.
    EXPECT_EQ(ReceiveAtPeer(14), Hex("0700 aabbccdd ab  0700 abbbccdd aa"));

    // The second frame announces two payload bytes but brings one, so it is held back until the 20
    // arrives. Its key is 0x44332212: 12 ^ 12 = 00 and 20 ^ 22 = 02.
    peer.Send(Hex("0300 10  0400 12"));
    EXPECT_EQ(NextPayload(client), Hex("01"));
    EXPECT_TRUE(client.GetPackFromServer().empty());
    peer.Send(Hex("20"));
    EXPECT_EQ(NextPayload(client), Hex("00 02"));
}

TEST_F(GameClient, NoticesALostLinkAndConnectsAgainWithACleanStream) {
    ConnectAndStart(client);
    // Announces seven payload bytes and sends one. Waiting for all three bytes to be counted makes
    // sure that half a frame is in the stream when the link breaks; if it survived, it would
    // swallow the start of the next connection's data.
    peer.Send(Hex("0900 01"));
    ASSERT_TRUE(Eventually([&] { return client.GetStatistics().bytesReceived == 3; }));
    peer.AbortiveClose();
    ASSERT_TRUE(Eventually([&] { return !client.m_bConnected; }));
    EXPECT_THAT(Events(), ElementsAre("network_diconnected"));
    EXPECT_FALSE(client.SendPackToServer(Hex("01")));

    ConnectAndStart(client);
    peer.Send(Hex("0300 10"));
    EXPECT_EQ(NextPayload(client), Hex("01"));
}

TEST_F(GameClient, StopsWhenTheStreamCannotBeFramed) {
    ConnectAndStart(client);
    peer.Send(Hex("0000 00"));
    EXPECT_TRUE(Eventually([&] { return client.GetPackFromServer().empty() && !client.m_bConnected; }));
}

// Each at once: with the clock stopped, no time-out could end them.
TEST_F(GameClient, RefusesBadHandshakes) {
    engine::clock::Freeze();
    EXPECT_FALSE(Connect(client, Greeting().U8(3, 1).Get()));
    EXPECT_THAT(engine::PendingMessageBoxes(),
                ElementsAre(engine::MessageBox{"Server send cliper mode error", "cliper"}));
    EXPECT_TRUE(Events().empty());

    EXPECT_FALSE(Connect(client, Greeting().U8(2, 0x21).Get()));
    EXPECT_FALSE(client.ConnectTo("localhost", listener.LocalPort()));
    // Read before the listener closes, as the last attempt needs a port where nobody listens any
    // more.
    const uint16_t port = listener.LocalPort();
    listener.AbortiveClose();
    EXPECT_FALSE(client.ConnectTo("127.0.0.1", port) && Finish(client));
    // One event for each of the three attempts since the mode error, which reports through a
    // message box instead.
    EXPECT_EQ(Events(), std::vector<std::string>(3, "network_diconnected_verify_cipher"));
}

// The handshake is polled, frame by frame, and has five seconds of the game's clock in all, however its bytes come.
TEST_F(GameClient, WaitsForTheHandshakeWithoutBlocking) {
    engine::clock::Freeze();
    // Twenty of the greeting's 34 bytes, so the handshake can neither succeed nor be refused yet.
    Greet(Bytes(20));
    ASSERT_TRUE(client.ConnectTo("127.0.0.1", listener.LocalPort()));
    m_greeter.wait();
    EXPECT_EQ(client.PollConnection(), ConnectProgress::kConnecting);
    engine::clock::Advance(4'999);
    EXPECT_EQ(client.PollConnection(), ConnectProgress::kConnecting);
    // A second attempt is turned down while the first is pending, and does not extend its five
    // seconds: one millisecond later the time is up.
    EXPECT_FALSE(client.ConnectTo("127.0.0.1", listener.LocalPort()));
    engine::clock::Advance(1);
    EXPECT_EQ(client.PollConnection(), ConnectProgress::kFailed);
    EXPECT_THAT(Events(), ElementsAre("network_diconnected_verify_cipher"));
    EXPECT_FALSE(client.GetStatistics().open);
}

TEST_F(GameClient, OnlyTheAccountClientPausesForTheGameServer) {
    m_bIsGameSevConnecting = true;
    ConnectAndStart(client);
    peer.Send(Hex("0300 10"));
    EXPECT_EQ(NextPayload(client), Hex("01"));
    client.Cleanup();

    CGameClient account(false);
    ConnectAndStart(account);
    peer.Send(Hex("0300 10"));
    // Gives the bytes time to arrive, so that the empty answer comes from the pause and not from
    // the network. The payload is held, not dropped, and comes out once the flag is cleared.
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(account.GetPackFromServer().empty());
    m_bIsGameSevConnecting = false;
    EXPECT_EQ(NextPayload(account), Hex("01"));
}

TEST_F(GameClient, LosesNothingOfABacklogLargerThanItsStream) {
    constexpr int kFrames = 3000;
    Bytes wire;
    CipherKey key{0x44332211, 1, 1};
    for (int i = 0; i < kFrames; ++i) AppendFrame(wire, Bytes(1000, static_cast<uint8_t>(i)), key);
    ConnectAndStart(client);
    // Sends from another thread, since about 3 MB will not all fit until the client is drained.
    const auto sender = std::async(std::launch::async, [&] {
        for (ByteView rest = wire; !rest.empty() && peer.WaitWritable(kPatience);) {
            const CSocket::Transfer sent = peer.Send(rest);
            ASSERT_FALSE(sent.ended);
            rest = rest.subspan(sent.bytes);
        }
    });

    // Nothing is taken until the client has stopped reading by itself, which proves that the
    // backlog really filled up.
    ASSERT_TRUE(Eventually([&] { return !client.IsReading(); }));
    for (int i = 0; i < kFrames; ++i) ASSERT_EQ(NextPayload(client), Bytes(1000, static_cast<uint8_t>(i)));
}

// What the socket cannot take at once waits its turn, in order, so that the render thread never waits on a server that
// does not read. A link whose waiting bytes stay stuck for ten seconds of the engine's clock is lost.
TEST_F(GameClient, SendingNeverWaitsAndAStuckLinkIsLost) {
    engine::clock::Freeze();
    ConnectAndStart(client);
    CipherKey key{0xddccbbaa, 1, 1};
    Bytes expected;
    // Sends until some of it has had to wait.
    const auto fill = [&] {
        const Bytes payload(1000, static_cast<uint8_t>(expected.size()));
        do {
            ASSERT_TRUE(client.SendPackToServer(payload)) << expected.size() << " bytes given";
            AppendFrame(expected, payload, key);
        } while (client.GetStatistics().bytesSent == expected.size());
    };
    fill();
    EXPECT_TRUE(client.m_bConnected);
    // Reading at the peer makes room, and the waiting bytes follow without a call to Poll.
    EXPECT_EQ(ReceiveAtPeer(expected.size()), expected) << "the stream differs from the frames sent";

    fill();
    engine::clock::Advance(9'999);
    client.Poll();
    EXPECT_TRUE(client.m_bConnected);
    engine::clock::Advance(1);
    client.Poll();
    EXPECT_FALSE(client.m_bConnected);
    EXPECT_THAT(Events(), ElementsAre("network_diconnected"));
}

TEST_F(GameClient, StopsRatherThanSendPartOfAFrame) {
    ConnectAndStart(client);
    const Bytes packet(kMaxPayloadSize);
    while (client.SendPackToServer(packet)) continue;  // the peer reads nothing
    // Unlike an empty or oversized payload, a send refused because nothing more fits takes the
    // link down with it.
    EXPECT_FALSE(client.m_bConnected);
}

}  // namespace
