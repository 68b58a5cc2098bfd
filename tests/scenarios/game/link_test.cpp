// The link to the servers: a lost one comes back by itself, a final refusal stops it, the server may send the player
// to another game server, and a quit leads back to the start.
#include <gmock/gmock.h>

#include "core/core.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "game/game_world.h"
#include "game/server_link.h"
#include "net/game_client.h"
#include "net/protocol/world_messages.h"
#include "sample/map_ids.h"
#include "sandbox/account_server.h"
#include "sandbox/game/game_server.h"
#include "support/scenario.h"
#include "ui/login/server_list_scene.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/information.h"

namespace {

using testing::ElementsAre;
using Greeting = sandbox::Listener::Greeting;

// A relogin waits for the watchdog and then for its answers, at 20 frames a second.
constexpr int kReloginPatience = 60'000;

// Each scenario drives both ends in one process: it tells the sandbox servers how to behave (cut,
// fall silent, refuse, greet wrongly), runs frames, and then compares the client's link state with
// what the servers saw arrive.
class Link : public support::Scenario {
protected:
    // Needs a live game world, so a scenario that leaves the game has to read the state before its
    // closing tap.
    ServerLink::State LinkState() const { return g_pGameWorld->Link().GetState(); }

    // Back on the map in the same place, and able to walk.
    void WaitUntilBack() {
        // The Linked state alone does not end the wait: the server must also hold a session for
        // the hero that is in the world, and the transition scene must be gone. The session is
        // tested before Session() is used, because a hero whose link was cut may have none for a
        // while.
        WaitUntil(
            [this] {
                return LinkState() == ServerLink::State::Linked && m_bIsPlayerInGame && Hero().session &&
                       Session().inWorld && !Shows<KuiTransScene>();
            },
            kReloginPatience);
        // The client's position is compared with the server's, so a relogin that put the two in
        // different places fails here.
        EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), Hero().body.at);
        EXPECT_FALSE(g_pAcclient);
    }

    static int64_t Now() { return engine::clock::Milliseconds(); }

    // Every wait of the watchdog is one of the frame clock, so it lasts as long at any display rate (frames a second).
    void ExpectWaitsInSeconds(int rate) {
        EnterWorld();
        engine::Director::Instance().SetFrameInterval(1.0 / rate);
        // The length of one frame, rounded up: 1000 / 20 + 1 gives 51 and 1000 / 60 + 1 gives 17.
        // It is the tolerance of the checks below, since a change can only be noticed at a frame.
        const int frame = 1000 / rate + 1;  // milliseconds

        Session().connection.SetSilent(true);
        int64_t since = Now();
        WaitUntil([this] { return LinkState() == ServerLink::State::Reconnecting; }, kReloginPatience);
        EXPECT_NEAR(Now() - since, 10'000, frame) << "the silence before the link counts as lost";

        // Both of the next waits count from this moment. The line with 3 appears after one second
        // and three more seconds follow it, which makes the 4'000 milliseconds up to the first
        // login.
        since = Now();
        // The account server has to be mute before the first attempt goes out, and its record
        // empty, so that the first packet seen below is that attempt and stays unanswered.
        Accounts().behaviour.silent = true;
        Accounts().ForgetReceived();
        WaitFor(TextWith("Sau 3 giây"));
        EXPECT_NEAR(Now() - since, 1'000, frame) << "the first line of the countdown";
        WaitUntil([this] { return !Accounts().ReceivedPackets().empty(); }, kReloginPatience);
        EXPECT_NEAR(Now() - since, 4'000, 3 * frame) << "the wait before the first attempt";

        // Counted anew from the first login packet. The countdown shows 19 after one second, and
        // when its 20 seconds are over a second login arrives.
        since = Now();
        WaitFor(TextWith("Sau 19 giây"));
        EXPECT_NEAR(Now() - since, 1'000, 3 * frame) << "the first line of an attempt's countdown";
        WaitUntil([this] { return Accounts().ReceivedPackets().size() == 2; }, kReloginPatience);
        EXPECT_NEAR(Now() - since, 20'000, 3 * frame) << "the patience with an unanswered attempt";

        // Answers come back only after the second login has arrived, so the return may have to sit
        // out another 20 seconds; the patience of 60 seconds covers that.
        Accounts().behaviour.silent = false;
        WaitUntilBack();
    }
};

TEST_F(Link, ACutLinkComesBack) {
    EnterWorld();
    // Drops the packets of the first login, so that the record read below holds the relogin's two
    // packets and nothing else.
    Accounts().ForgetReceived();
    Server().Disconnect(Session());
    RunFrames(2);
    EXPECT_EQ(LinkState(), ServerLink::State::Reconnecting);
    EXPECT_TRUE(Shows(TextWith("Bạn bị mất kết nối, hệ thống sẽ tự kết nối lại...")));
    WaitUntilBack();
    EXPECT_TRUE(Shows(TextWith("Đang đăng nhập máy chủ")));
    Screenshot("link-back");

    // The relogin as the account server sees it: the login with the remembered digest, then the choice of role.
    const auto& packets = Accounts().ReceivedPackets();
    // An assertion that stops the test, because the indexing below would run past the end of a
    // shorter list. The size checks further down guard the byte offsets in the same way.
    ASSERT_EQ(packets.size(), 2u);
    const Packet& login = packets[0];
    ASSERT_EQ(login.size(), 203u);
    // The second and third bytes hold 202, low byte first: the packet's 203 bytes less one.
    EXPECT_THAT(ByteView(login).first(7), ElementsAre(0x41, 202, 0, 0x00, 0x00, 0x05, 0x00));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&login[7])), kAccount);
    // The account's field runs from byte 7 to byte 38, 32 bytes, and the digest's from 39 to 102,
    // 64 bytes. A zero in the last byte of each means that the strings read from them end inside
    // their own field.
    EXPECT_EQ(login[38], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&login[39])), "5EBE2294ECD0E0F08EAB7690D2A6EE69");
    EXPECT_EQ(login[102], 0);
    const Packet& enter = packets[1];
    ASSERT_EQ(enter.size(), 37u);
    EXPECT_THAT(ByteView(enter).first(5), ElementsAre(0x23, 0, 0, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&enter[5])), utf2tcvn("Lữ Khách"));
}

TEST_F(Link, ASilentLinkComesBack) {
    EnterWorld();
    Session().connection.SetSilent(true);
    // Nothing is disconnected here, so the loss shows only after some ten seconds without a sign
    // of life, where a cut link shows within two frames.
    WaitUntil([this] { return LinkState() == ServerLink::State::Reconnecting; }, kReloginPatience);
    WaitUntilBack();
}

// The same milliseconds are expected at both rates. A watchdog that counted frames would fail one
// of the two: 200 frames are 10 seconds at 20 a second, but little more than 3 at 60.
TEST_F(Link, TheWatchdogCountsSecondsAtTwentyFrames) { ExpectWaitsInSeconds(20); }

TEST_F(Link, TheWatchdogCountsSecondsAtSixtyFrames) { ExpectWaitsInSeconds(60); }

// The stale world is not stepped through the pause: the relogin brings a new one.
TEST_F(Link, APauseOverAMinuteCountsAsALostLinkAndTheWorldDoesNotCatchUp) {
    EnterWorld();
    const struct {
        int milliseconds;
        bool lost;
    } kPauses[] = {{30'000, false}, {61'000, true}, {3'600'000, true}};
    for (const auto& pause : kPauses) {
        SCOPED_TRACE(pause.milliseconds);
        SkipTime(pause.milliseconds);
        RunFrames();
        // A pause of 30 seconds leaves the session as it was, so there is nothing to come back
        // from and the next pause starts in the same world.
        if (!pause.lost) {
            EXPECT_EQ(LinkState(), ServerLink::State::Linked);
            continue;
        }
        EXPECT_EQ(LinkState(), ServerLink::State::Reconnecting);
        // The same bound holds for a pause of 61 seconds and for one of an hour, so the steps
        // cannot grow with the length of the pause.
        EXPECT_LT(g_pGameWorld->StepCount(), 18u);
        WaitUntilBack();
    }
}

// The bytes that arrive are not read as the server meant them, as after a lying length: a run of such frames is
// no sign of life, and ends the link.
TEST_F(Link, ARunOfFramesThatDoNotWalkEndsTheLink) {
    const struct {
        const char* what;
        Bytes frame;
    } kCases[] = {
        {"an unknown number first", Bytes{0x40, 0x01, 0x02}},
        {"a length past the frame", Bytes{S2C_EXTEND_CHAT, 0x05, 0x00, 0x07, 0xFF}},
    };
    EnterWorld();
    for (const auto& [what, frame] : kCases) {
        SCOPED_TRACE(what);
        // Each bad message gets a server frame of its own, since the run is counted in frames. The
        // client's two frames afterwards are enough to take the whole run in.
        const auto sendRun = [this, &frame](int count) {
            for (int i = 0; i < count; ++i) {
                Session().Send(frame);
                Session().EndFrame();
            }
            RunFrames(2);
        };
        // Nineteen bad frames are borne. The second run is a full twenty by itself, so it ends the
        // link whether or not good frames in between start the count again.
        sendRun(19);
        EXPECT_EQ(LinkState(), ServerLink::State::Linked);
        sendRun(20);
        EXPECT_EQ(LinkState(), ServerLink::State::Reconnecting);
        // The next case begins with nineteen bad frames that must be borne again, so the count may
        // not carry over into the new link.
        WaitUntilBack();
    }
}

TEST_F(Link, AFinalRefusalStopsTheReloginAndItsBoxLeavesTheGame) {
    EnterWorld();
    // Set only after the player is in the world, because the first login has to succeed.
    Accounts().behaviour.loginResult = LoginResult::kLocked;
    Accounts().ForgetReceived();
    Server().Disconnect(Session());
    WaitFor(OfType<KuiInformation>(), kReloginPatience);
    EXPECT_TRUE(Shows("Tài khoản bị khoá"));
    EXPECT_EQ(LinkState(), ServerLink::State::Stopped);
    // Longer than the 20 seconds between two attempts, so a relogin that was still running would
    // have sent a second packet by now.
    Advance(30'000);
    EXPECT_EQ(Accounts().ReceivedPackets().size(), 1u);

    Tap("Đồng ý");
    WaitFor(OfType<KuiSelServer>());
    EXPECT_FALSE(g_pGameWorld);
}

TEST_F(Link, EachFinalAnswerHasItsBox) {
    // The result 10 stands twice, because the wording of its box depends on whether the answer
    // carries the echo: the two texts differ by a full stop.
    const struct {
        uint32_t result;
        bool echo;
        std::string_view text;
    } kAnswers[] = {
        {3, true, "Tài khoản hoặc mật mã sai"},
        {4, true, "Tài khoản đang sử dụng"},
        {5, true, "Tài khoản hết hạn"},
        {10, true, "Đã có phiên bản mới Vui lòng cập nhật!"},
        {10, false, "Đã có phiên bản mới. Vui lòng cập nhật!"},
    };
    for (const auto& answer : kAnswers) {
        SCOPED_TRACE(answer.text);
        EnterWorld();
        // Assigns the whole structure, so that whatever is not named here falls back to its
        // default.
        Accounts().behaviour = {.loginResult = LoginResult{answer.result}, .echo = answer.echo};
        Server().Disconnect(Session());
        WaitFor(OfType<KuiInformation>(), kReloginPatience);
        EXPECT_TRUE(Shows(answer.text));
        EXPECT_EQ(LinkState(), ServerLink::State::Stopped);
        // The box leads out of the game to the server list, and the next round logs in from there,
        // so the refusal has to be lifted first.
        Accounts().behaviour = {};
        Tap("Đồng ý");
        WaitFor(OfType<KuiSelServer>());
    }
}

TEST_F(Link, AMaintenanceAnswerKeepsTrying) {
    EnterWorld();
    Accounts().behaviour.loginResult = LoginResult::kMaintenance;
    Server().Disconnect(Session());
    WaitUntil([this] { return Shows(TextWith("Máy chủ đang bảo trì")); }, kReloginPatience);
    // Takes the maintenance answer away while the relogin is still running. No tap follows: a
    // later attempt must get in by itself.
    Accounts().behaviour.loginResult.reset();
    WaitUntilBack();
}

TEST_F(Link, TheServerSendsThePlayerToAnotherGameServer) {
    EnterWorld();
    sandbox::GameServer& other = Sandbox().AddGameServer();
    Server().SwitchServer(Session(), other);
    // The hero may have no session between the two servers, so the pointer is tested before the
    // server behind it is compared.
    WaitUntil([&] { return Hero().session && &Hero().session->server == &other && Session().inWorld; });
    WaitUntilGone(OfType<KuiTransScene>());
    EXPECT_EQ(LinkState(), ServerLink::State::Linked);
    EXPECT_EQ(LocalPlayer().Body().GetMpsPos(), Hero().body.at);
}

TEST_F(Link, ASwitchThatCannotConnectEndsInARelogin) {
    EnterWorld();
    sandbox::GameServer& other = Sandbox().AddGameServer();
    other.GetListener().SetGreeting(Greeting::kReset);
    Server().SwitchServer(Session(), other);
    WaitUntil([this] { return LinkState() == ServerLink::State::Reconnecting; });
    WaitUntilBack();
    // The failed switch leaves no trace: the relogin brings the player to the first server, not to
    // the one that reset the connection.
    EXPECT_EQ(&Session().server, &Server());
}

// The frames go on while a server does not greet as it should: each try waits out the handshake's five seconds, or
// ends as the handshake's fault says, and after the third the relogin takes over.
TEST_F(Link, ASwitchToAServerThatDoesNotGreetKeepsTheFramesGoing) {
    const struct {
        const char* what;
        Greeting greeting;
        int wait;  // milliseconds, of each try
    } kCases[] = {
        {"silence", Greeting::kNothing, 5'000},
        {"a wrong protocol byte", Greeting::kWrongProtocol, 0},
        {"an unknown cipher mode", Greeting::kCipherMode, 0},
    };
    EnterWorld();
    for (const auto& [what, greeting, wait] : kCases) {
        SCOPED_TRACE(what);
        // A fresh server for each case, so that its count of held connections starts at zero.
        sandbox::GameServer& other = Sandbox().AddGameServer();
        other.GetListener().SetGreeting(greeting);
        Server().SwitchServer(Session(), other);
        const int64_t start = Now();
        RunFrames(2);
        // Only the silent case can be caught in its first try. Where the fault shows at once, two
        // frames may already have used up more than one.
        if (wait > 0) {
            EXPECT_EQ(other.GetListener().HeldCount(), 1u) << "the tries did not wait for the next frames";
            EXPECT_EQ(LinkState(), ServerLink::State::Linked);
        }
        WaitUntil([this] { return LinkState() == ServerLink::State::Reconnecting; }, kReloginPatience);
        // For silence this is 3 * 5'000 = 15'000 milliseconds, and for the two faults 0, each give
        // or take 500.
        EXPECT_NEAR(Now() - start, 3 * wait, 500);  // and a frame or two for each try
        EXPECT_EQ(other.GetListener().HeldCount(), 3u);
        // All three tries meet the unknown mode, yet exactly one message box is expected.
        if (greeting == Greeting::kCipherMode) {
            EXPECT_THAT(TakeMessageBoxes(), ElementsAre(engine::MessageBox{"Server send cliper mode error", "cliper"}));
        }
        WaitUntilBack();
    }
}

TEST_F(Link, AReloginToServersThatDoNotGreetKeepsTheFramesGoing) {
    EnterWorld();
    Accounts().GetListener().SetGreeting(Greeting::kNothing);
    Server().Disconnect(Session());
    WaitFor(TextWith("Đang tự kết nối lại..."), kReloginPatience);
    RunFrames(2);
    EXPECT_FALSE(Shows(TextWith("Kết nối máy chủ thất bại")));
    Advance(5'000);
    EXPECT_TRUE(Shows(TextWith("Kết nối máy chủ thất bại")));

    // The account server greets again and the game server falls mute, so the next attempt gets
    // past the login and hangs one stage later, with a failure text of its own.
    Accounts().GetListener().SetGreeting(Greeting::kHandshake);
    Server().GetListener().SetGreeting(Greeting::kNothing);
    // One held connection tells that the relogin has reached the game server, and the five seconds
    // of that handshake run from about here.
    WaitUntil([this] { return Server().GetListener().HeldCount() == 1; }, kReloginPatience);
    RunFrames(2);
    EXPECT_FALSE(Shows(TextWith("Kết nối server thất bại")));
    Advance(5'000);
    EXPECT_TRUE(Shows(TextWith("Kết nối server thất bại")));

    Server().GetListener().SetGreeting(Greeting::kHandshake);
    WaitUntilBack();
}

TEST_F(Link, ASwitchWithoutAnAddressKeepsThePlayerWhereHeIs) {
    EnterWorld();
    const CGameClient* client = g_pClient.get();
    Send(SwitchGameServerMessage{.key = {}, .address = {}, .port = 0});
    // The very same client object must still be there and connected: the old connection may not be
    // given up for a message that names no address.
    EXPECT_EQ(g_pClient.get(), client);
    EXPECT_TRUE(g_pClient->m_bConnected);
    EXPECT_TRUE(Shows(TextWith("Đường đi phía trước không thông")));
}

}  // namespace
