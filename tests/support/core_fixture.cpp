/*
 * Feeds the core hand-made server messages and catches its answers in memory. Messages enter
 * through Receive; packets the core sends land in m_sent by way of RecordingClient, and its
 * notifications land in m_callback. SetUp makes the core and connects both, EnterWorld then puts
 * the player on a map, and Step moves the clock and the core forward together. Tests read the
 * records between steps and empty them with Forget.
 */
#include "support/core_fixture.h"

#include <memory>
#include <string>

#include "base/byte_writer.h"
#include "base/format.h"
#include "base/timer.h"
#include "core/core.h"
#include "core/npc/npc_set.h"
#include "engine/clock.h"
#include "engine/message_box.h"
#include "net/game_client.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/npc_ids.h"
#include "scene/scene_place.h"

namespace support {
namespace {

// Writes into the fixture's own m_sent by reference, so it must be gone before the fixture is.
// TearDown sees to that.
class RecordingClient : public CGameClient {
public:
    explicit RecordingClient(std::vector<Packet>& sent) : CGameClient(true), m_sent(sent) {}

    bool SendPackToServer(std::span<const uint8_t> payload) override {
        // Copies the bytes, as the span only borrows them for the call.
        m_sent.emplace_back(payload.begin(), payload.end());
        return true;
    }

private:
    std::vector<Packet>& m_sent;
};

// Announce takes this for negative setting indexes, which can't be looked up in sample::kNpcs.
constexpr sample::NpcInfo kPlayerBody{"Player", {}, KIND_PLAYER, CAMP_NOVICE, 0, 5, 10, 20};

}  // namespace

// Friend calls are kept as text in one list, so that a test can compare their arguments and their
// order at once.
void RecordingCallback::AddFriend(const GameText& name, int result) {
    friendCalls.push_back(t_sprintf("AddFriend(%s, %d)", name, result));
}

void RecordingCallback::RemovePeople(const GameText& name) {
    friendCalls.push_back(t_sprintf("RemovePeople(%s)", name));
}

void RecordingCallback::AddPeople(const GameText& group, const GameText& name, int value) {
    friendCalls.push_back(t_sprintf("AddPeople(%s, %s, %d)", group, name, value));
}

void RecordingCallback::FriendInfo(const GameText& name, const GameText& group, const GameText& info, int status,
                                   int value) {
    friendCalls.push_back(t_sprintf("FriendInfo(%s, %s, %s, %d, %d)", name, group, info, status, value));
}

void RecordingCallback::FriendInvite(const GameText& name) {
    friendCalls.push_back(t_sprintf("FriendInvite(%s)", name));
}

void RecordingCallback::FinishFriendList() { friendCalls.emplace_back("FinishFriendList()"); }

void RecordingCallback::FriendStatus(const GameText& name, int status) {
    friendCalls.push_back(t_sprintf("FriendStatus(%s, %d)", name, status));
}

void RecordingCallback::DeleteFriend(const GameText& name) {
    friendCalls.push_back(t_sprintf("DeleteFriend(%s)", name));
}

void CoreFixture::SetUp() {
    // On failure the rest of SetUp and the test body are skipped, but TearDown still runs.
    ASSERT_EQ(g_pCoreShell, nullptr) << "An earlier test left its core behind.";
    // Comes before the core is made, so that real time doesn't pass for it while it starts.
    engine::clock::Freeze();

    g_pCoreShell = CoreGetShell();
    g_pCoreShell->SetRepresentAreaSize(1280, 720);
    g_pCoreShell->SetCallDataChangedNofify(&m_callback);
    g_pClient = std::make_unique<RecordingClient>(m_sent);
}

void CoreFixture::TearDown() {
    // The client goes after the core, so it is still there should the release send something.
    g_ReleaseCore();
    g_pCoreShell = nullptr;
    g_pClient.reset();
    SetClientCallback(nullptr);
    for (const auto& box : engine::PendingMessageBoxes()) ADD_FAILURE() << box.title << ": " << box.text;
}

// The order matters: first the world, then the player's character, then the player's own data,
// which names that character by kPlayerId, and last the end message.
void CoreFixture::EnterWorld(const sample::MapInfo& map, MapPoint at, int playerClass, int level) {
    SyncWorldMessage world{.worldId = map.id, .regionId = RegionIdAt(at.x, at.y), .mapId = map.id};
    SetFieldText(world.mapName, utf2tcvn(DisplayView(map.name)));
    Receive(world);
    Announce(kPlayerId, {.settingIndex = kMalePlayerTemplate,
                         .at = at,
                         .name = GameText(kPlayerName),
                         .level = level,
                         .playerClass = playerClass});
    // Level and class travel as one byte here, so they must stay within 0 to 255: a level of 300
    // would arrive as 44.
    Receive(SyncCurPlayerMessage{.npcId = kPlayerId,
                                 .level = static_cast<uint8_t>(level),
                                 .series = static_cast<uint8_t>(playerClass),
                                 .lifeMax = 1000,
                                 .staminaMax = 1000,
                                 .manaMax = 1000,
                                 .strength = 50,
                                 .dexterity = 50,
                                 .vitality = 50,
                                 .energy = 50,
                                 .weightMax = 1000,
                                 .nextLevelExperience = 1000,
                                 .faction = KPlayerFaction::kNone,
                                 .firstFaction = KPlayerFaction::kNone});
    Receive(SyncCurNormalDataMessage{.life = 1000, .mana = 1000});
    Receive(SyncEndMessage{});
    // A failure leaves only this method; the calling test goes on unless it checks for it.
    ASSERT_TRUE(Body().IsOnMap());

    // Taken before Forget, so that what this first step notifies or sends is dropped too.
    Step();
    Forget();
}

// The id is used up even when the result is 0, so a later character never gets it again.
int CoreFixture::Spawn(const NpcSpawn& spawn) { return Announce(m_nextNpcId++, spawn); }

// Fills what the spawn leaves open (kind, camp, name) from the template, and takes the speeds from
// there in any case. Life is also the maximum, so characters start unhurt. An index that
// sample::kNpcs lacks makes at throw.
int CoreFixture::Announce(uint32_t id, const NpcSpawn& spawn) {
    const sample::NpcInfo& info = spawn.settingIndex < 0 ? kPlayerBody : sample::kNpcs.at(spawn.settingIndex);
    Receive(SyncNpcMessage{.npcId = id,
                           .level = static_cast<uint16_t>(spawn.level),
                           .settingIndex = static_cast<int16_t>(spawn.settingIndex),
                           .camp = spawn.camp.value_or(info.camp),
                           .playerClass = static_cast<uint8_t>(spawn.playerClass),
                           .life = spawn.life,
                           .lifeMax = spawn.life,
                           .walkSpeed = static_cast<uint8_t>(info.walkSpeed),
                           .runSpeed = static_cast<uint8_t>(info.runSpeed),
                           .kind = spawn.kind.value_or(info.kind),
                           .x = spawn.at.x,
                           .y = spawn.at.y},
            spawn.name.empty() ? utf2tcvn(DisplayView(info.name)) : spawn.name);
    return NpcSet.SearchID(id);
}

void CoreFixture::Step(int steps) {
    // Subtracting rounded totals keeps the rounding from adding up. At 3 steps a second, the steps
    // would last 333333, 333333 and 333334 microseconds, exactly a second together. As m_steps
    // runs on between calls, three calls of Step() give the same times as Step(3).
    const auto microsecondsAfter = [](int64_t count) { return count * 1'000'000 / kStepsPerSecond; };
    for (int i = 0; i < steps; ++i, ++m_steps) {
        engine::clock::AdvanceMicroseconds(microsecondsAfter(m_steps + 1) - microsecondsAfter(m_steps));
        IR_UpdateTime();
        if (m_keepNpcsSynced) {
            // Index 0 both starts the walk and marks its end. The stamps come after the clock has
            // moved and before Breathe, so that the core finds them fresh.
            for (int npc = NpcSet.GetNextIdx(0); npc != 0; npc = NpcSet.GetNextIdx(npc)) Npc[npc].StampSync();
        }
        g_pCoreShell->Breathe();
        g_ScenePlace.WaitUntilLoaded();  // or the loader's pace would decide where the obstacles are
    }
}

std::vector<int> CoreFixture::NotifiedCodes() const {
    std::vector<int> codes;
    // Keeps the order and the repeats, so a code notified twice is listed twice.
    for (const CoreNotification& notification : m_callback.notifications) codes.push_back(notification.Number());
    return codes;
}

std::vector<std::string> CoreFixture::SystemMessages() const {
    std::vector<std::string> texts;
    // Each call is a tuple of one argument, which the binding unpacks.
    for (const auto& [message] : Notified(NTF_SYSTEM_MESSAGE)) texts.push_back(tcvn2utf8(message.text).str());
    return texts;
}

// Clears the records only: the core, the clock and the step count carry on.
void CoreFixture::Forget() {
    m_callback.notifications.clear();
    m_callback.friendCalls.clear();
    m_sent.clear();
}

}  // namespace support
