// Starts the core on the sample world without a window, and plays the parts of the server and the user interface.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/byte_reader.h"
#include "base/game_text.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "net/protocol/packet.h"
#include "sample/map_ids.h"
#include "support/display_text_compare.h"
#include "support/home.h"
#include "support/put_back.h"

namespace support {

// Keeps what the core tells the user interface.
class RecordingCallback : public IClientCallback {
public:
    void CoreDataChanged(const CoreNotification& notification) override { notifications.push_back(notification); }

    void AddFriend(const GameText& name, int result) override;
    void RemovePeople(const GameText& name) override;
    void AddPeople(const GameText& group, const GameText& name, int value) override;
    void FriendInfo(const GameText& name, const GameText& group, const GameText& info, int status, int value) override;
    void FriendInvite(const GameText& name) override;
    void FinishFriendList() override;
    void FriendStatus(const GameText& name, int status) override;
    void DeleteFriend(const GameText& name) override;

    std::vector<CoreNotification> notifications;
    std::vector<GameText> friendCalls;  // as "AddFriend(Lan, 1)"
};

// A character as the server announces it.
struct NpcSpawn {
    int settingIndex = 0;  // a sample::NpcId, or kMalePlayerTemplate, kFemalePlayerTemplate
    MapPoint at = sample::town::kSpawn;
    std::optional<NPCKIND> kind{};  // by default the template's
    std::optional<NPCCAMP> camp{};
    GameText name{};
    int level = 10;
    int playerClass = 0;
    int life = 1000;
};

// The core is made for each test and released after it, with what the release keeps (the options, the step count, the
// clock's second) put back, so that a test runs the same in a process of its own, as under CTest, or after others in
// one. The clock is frozen. A test fails if it leaves a message box behind. For tables of its own, a fixture mounts a
// pack in its constructor.
class CoreFixture : public SampleTest {
public:
    static constexpr uint32_t kPlayerId = 7;
    static constexpr std::string_view kPlayerName = "Tester";

    void SetUp() override;
    void TearDown() override;

    // ---- The world

    // Goes through the server's messages for entering a map, then forgets what was notified and sent. The player has
    // no skills, items or money and is not in fight mode. May be called again, for a change of map.
    void EnterWorld(const sample::MapInfo& map = sample::kTownMap, MapPoint at = sample::town::kSpawn,
                    int playerClass = 0, int level = 10);
    // Gives its index in Npc, or 0 outside the loaded regions. Server ids count from 100.
    int Spawn(const NpcSpawn& spawn);
    static KNpc& Body() { return LocalPlayer().Body(); }

    // Logic steps, with the clocks moving along. Unless m_keepNpcsSynced is cleared, characters are spared the removal
    // that follows the server's silence about them.
    void Step(int steps = 1);

    // ---- The server

    static void Receive(ByteView message) { g_pCoreShell->NetMsgCallbackFunc(message); }
    template <ProtocolRecord Record>
    static void Receive(const Record& record, std::string_view tail = {}) {
        Receive(MakePacket(record, tail));
    }

    // The packets since the last call, oldest first.
    std::vector<Packet> TakeSent() { return std::exchange(m_sent, {}); }
    // Those of one kind, without taking them.
    template <ProtocolRecord Record>
    std::vector<Record> Sent() const {
        std::vector<Record> records;
        for (const Packet& packet : m_sent) {
            if (packet.front() == Record{}.protocol) records.push_back(ByteReader(packet).ReadPadded<Record>());
        }
        return records;
    }

    // ---- The user interface

    // The arguments of each notification of one code, oldest first.
    template <typename... Args>
    std::vector<std::tuple<Args...>> Notified(NotificationCode<void(Args...)> code) const {
        std::vector<std::tuple<Args...>> calls;
        for (const CoreNotification& notification : m_callback.notifications) {
            if (const auto* arguments = notification.ArgumentsOf(code)) calls.push_back(*arguments);
        }
        return calls;
    }
    std::vector<int> NotifiedCodes() const;
    // The texts of the system messages, as UTF-8.
    std::vector<std::string> SystemMessages() const;

    // Drops everything recorded so far.
    void Forget();

    RecordingCallback m_callback;
    std::vector<Packet> m_sent;
    bool m_keepNpcsSynced = true;

private:
    int Announce(uint32_t id, const NpcSpawn& spawn);

    PutBack m_options = CoreOptionsAsTheyAre();
    uint32_t m_nextNpcId = 100;
    int64_t m_steps = 0;
    PutBack m_clock = ClockOnAWholeSecondAtTheEnd();
    PutBack m_stepCounts = StepCountsAsTheyAre();
};

}  // namespace support
