// The sandbox's game server as a bare client sees it.
#include "sandbox/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/byte_writer.h"

#include "engine/clock.h"
#include "net/game_client.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/message_sizes.h"
#include "net/protocol/npc_messages.h"
#include "sample/deployment.h"
#include "sample/item_ids.h"
#include "sample/quest_ids.h"
#include "sandbox/game/items.h"
#include "support/lockstep.h"
#include "support/message_walk.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAddress = "127.0.0.1";

class SandboxGame : public testing::Test {
protected:
    SandboxGame() { SetDeployment(sample::DeploymentFor()); }

    sandbox::Character& NewCharacter(const GameText& name) {
        return *box.GetState().CreateCharacter(box.GetState().AddAccount(name, "secret"), name, false, 0);
    }

    void LogIn(CGameClient& client, const LoginKey& key) {
        ASSERT_TRUE(support::ConnectInStep(box, client, kAddress, box.Game().GetListener().Port()));
        client.SendPackToServer(MakePacket(GameLoginPacket{.key = key}));
    }

    // The protocol numbers of what the client receives over so much time.
    std::vector<int> Exchange(CGameClient& client, int milliseconds = 0) {
        engine::clock::Advance(milliseconds);
        support::StepSandbox(box, client);
        std::vector<int> numbers;
        for (ByteView frame; !(frame = client.GetPackFromServer()).empty();) {
            WalkMessages(frame, [&](ByteView message) { numbers.push_back(message.front()); });
        }
        return numbers;
    }

    // The lines of the channels that the client receives over so much time, with the game seconds since the start,
    // the sender and the text, in the order they came.
    struct ChannelLine {
        int64_t second;
        uint32_t channelId;
        std::string sender, text;
    };
    std::vector<ChannelLine> ChannelLines(CGameClient& client, int milliseconds) {
        engine::clock::Advance(milliseconds);
        m_elapsed += milliseconds;
        support::StepSandbox(box, client);
        std::vector<ChannelLine> lines;
        for (ByteView frame; !(frame = client.GetPackFromServer()).empty();) {
            WalkMessages(frame, [&](ByteView message) {
                ByteReader reader(message);
                const auto line = reader.Read<ChannelChatMessage>();
                if (!line || line->kind != EXTCHAT_CHANNEL) return;
                const auto text = reader.ReadText(line->textLength);
                lines.push_back({m_elapsed / 1000, line->channelId, std::string(FieldText(line->sender)),
                                 std::string(text.value_or(""))});
            });
        }
        return lines;
    }
    int64_t m_elapsed = 0;  // milliseconds

    static sandbox::Sandbox StartFrozen() {
        engine::clock::Freeze();
        return sandbox::Sandbox(kAddress);
    }

    sandbox::Sandbox box = StartFrozen();
    CGameClient first{true}, second{true};
};

TEST_F(SandboxGame, AdmitsAKeyOnceAndEntersTheWorldInOrder) {
    sandbox::Character& lan = NewCharacter("Lan");
    lan.taskValues[9] = 1;
    const LoginKey key = box.GetState().IssueKey(lan);
    LogIn(first, key);
    // The townspeople in view are described between the player's own entry and its end. A beginner holds its weapon,
    // and its skill pad is a task value.
    const std::vector<int> entry = Exchange(first);
    ASSERT_GE(entry.size(), 12u);
    EXPECT_THAT(std::vector(entry.begin(), entry.begin() + 11),
                ElementsAre(73, 76, 68, 69, 109, 150, 150, 70, 74, 75, 77));
    EXPECT_EQ(entry.back(), 67);

    LogIn(second, key);
    EXPECT_THAT(Exchange(second), IsEmpty());
    EXPECT_FALSE(second.m_bConnected);
    EXPECT_TRUE(first.m_bConnected);
}

TEST_F(SandboxGame, PlayersSeeEachOtherComeMoveAndGo) {
    box.Game().StartRecording();
    LogIn(first, box.GetState().IssueKey(NewCharacter("Lan")));
    Exchange(first);
    sandbox::Character& minh = NewCharacter("Minh");
    LogIn(second, box.GetState().IssueKey(minh));
    Exchange(second);
    EXPECT_THAT(Exchange(first, 100), Contains(S2C_SYNC_NPC));

    const MapPoint goal{minh.body.at.x + 100, minh.body.at.y};
    second.SendPackToServer(MakePacket(SyncEndPacket{}));
    second.SendPackToServer(MakePacket(RunPacket{.x = goal.x, .y = goal.y}));
    Exchange(second);
    EXPECT_THAT(Exchange(first, 1000), Contains(S2C_NET_COMMAND_RUN));
    EXPECT_EQ(minh.body.at, goal);
    EXPECT_EQ(box.Game().Received<RunPacket>().size(), 1u);

    second.Cleanup();
    Exchange(second);
    EXPECT_EQ(minh.session, nullptr);
    EXPECT_THAT(Exchange(first, 100), Contains(S2C_NET_COMMAND_REMOVE_NPC));
}

TEST_F(SandboxGame, CanGoSilentAndThenTakeTheSameCharacterBack) {
    sandbox::Character& lan = NewCharacter("Lan");
    LogIn(first, box.GetState().IssueKey(lan));
    Exchange(first);
    lan.session->connection.SetSilent(true);
    EXPECT_THAT(Exchange(first, 10'000), IsEmpty());
    EXPECT_TRUE(first.m_bConnected);

    LogIn(second, box.GetState().IssueKey(lan));
    EXPECT_THAT(Exchange(second), Contains(S2C_SYNC_END));
    Exchange(first);
    EXPECT_FALSE(first.m_bConnected);

    box.Game().DropConnections();
    box.Game().GetListener().SetGreeting(sandbox::Listener::Greeting::kReset);
    Exchange(second);
    EXPECT_FALSE(second.m_bConnected);
    EXPECT_FALSE(support::ConnectInStep(box, second, kAddress, box.Game().GetListener().Port()));
}

// The scripted players talk on the world channel and to those around them: a line every few minutes, none of them
// twice within the hour, from all four; the server's own notices come on the system channel, as announcements.
TEST_F(SandboxGame, TheTownTalksMinutesApartWithoutRepeatingItselfWithinTheHour) {
    LogIn(first, box.GetState().IssueKey(NewCharacter("Lan")));
    Exchange(first);
    first.SendPackToServer(MakePacket(SyncEndPacket{}));
    for (const std::string_view key : {"WORLD", "\\S"}) {
        QueryChannelIdPacket query{};
        SetFieldText(query.key, key);
        first.SendPackToServer(MakePacket(query));
    }
    Exchange(first);
    // The sandbox numbers channels from 1 in the order they are asked for.
    for (const uint32_t channelId : {1u, 2u}) {
        first.SendPackToServer(MakePacket(SubscribeChannelPacket{.channelId = channelId, .subscribe = 1}));
    }

    std::vector<ChannelLine> talk, notices;
    for (int half = 0; half < 120; ++half) {
        for (ChannelLine& line : ChannelLines(first, 30'000)) {
            (line.channelId == kSystemChannelId ? notices : talk).push_back(std::move(line));
        }
    }
    ASSERT_GE(talk.size(), 12u);
    std::map<std::string, int> said, speakers;
    for (size_t i = 0; i < talk.size(); ++i) {
        SCOPED_TRACE(talk[i].text);
        EXPECT_EQ(++said[talk[i].text], 1);
        ++speakers[talk[i].sender];
        if (i > 0) {
            EXPECT_GE(talk[i].second - talk[i - 1].second, 120);
        }
    }
    EXPECT_EQ(speakers.size(), 4u);
    EXPECT_GE(notices.size(), 6u);
    for (const ChannelLine& notice : notices) EXPECT_EQ(notice.sender, std::string("Hệ thống"_tcvn));
}

// The elder's call for help goes to those who have not done his quest; the other notices go to everyone.
TEST_F(SandboxGame, TheWelcomeNoticeGoesOnlyToThoseWhoHaveNotDoneTheQuest) {
    sandbox::Character& minh = NewCharacter("Minh");
    minh.taskValues[sample::kQuestTask] = sample::kQuestDone;
    LogIn(first, box.GetState().IssueKey(NewCharacter("Lan")));
    LogIn(second, box.GetState().IssueKey(minh));
    std::map<const CGameClient*, std::vector<std::string>> notices;
    for (CGameClient* client : {&first, &second}) {
        Exchange(*client);
        client->SendPackToServer(MakePacket(SyncEndPacket{}));
    }
    // The first two notices, at minutes 2 and 7.
    for (int half = 0; half < 15; ++half) {
        for (CGameClient* client : {&first, &second}) {
            for (ChannelLine& line : ChannelLines(*client, client == &first ? 30'000 : 0)) {
                if (line.channelId == kSystemChannelId) notices[client].push_back(tcvn2utf8(GameText(line.text)).str());
            }
        }
    }
    const auto welcome = testing::HasSubstr("Trưởng Làng đang cần người giúp");
    EXPECT_THAT(notices[&first], ElementsAre(welcome, testing::Not(welcome)));
    EXPECT_THAT(notices[&second], ElementsAre(testing::Not(welcome)));
}

// The smith mends a worn piece for the price that the client showed, and nothing for a broken one, which the client
// does not offer to mend.
TEST_F(SandboxGame, MendsAWornPieceAndNotABrokenOne) {
    sandbox::Character& lan = NewCharacter("Lan");
    lan.bagMoney = 10'000;
    const sample::ItemKind armor = sample::Gear(EQUIP_ARMOR);
    sandbox::Item worn = sandbox::MakeItem(armor), broken = sandbox::MakeItem(armor);
    worn.durability = sample::kGearDurability / 2;
    broken.durability = 0;
    const uint32_t wornId = sandbox::PutItem(lan, worn, {POS_BAG, 0, 0})->id;
    const uint32_t brokenId = sandbox::PutItem(lan, broken, {POS_BAG, 2, 0})->id;
    LogIn(first, box.GetState().IssueKey(lan));
    Exchange(first);

    first.SendPackToServer(MakePacket(RepairPacket{.itemId = brokenId}));
    Exchange(first);
    EXPECT_EQ(sandbox::FindItem(lan, brokenId)->durability, 0);
    EXPECT_EQ(lan.bagMoney, 10'000);

    first.SendPackToServer(MakePacket(RepairPacket{.itemId = wornId}));
    Exchange(first);
    EXPECT_EQ(sandbox::FindItem(lan, wornId)->durability, sample::kGearDurability);
    EXPECT_EQ(lan.bagMoney, 10'000 - sample::ItemPrice(armor) / 2 / 2);
}

TEST(SandboxListener, RefusesAPublicAddressAndAPortInUse) {
    EXPECT_THROW(sandbox::Listener("0.0.0.0", 0), std::runtime_error);
    const sandbox::Listener taken(kAddress, 0);
    EXPECT_THROW(sandbox::Listener(kAddress, taken.Port()), std::runtime_error);
}

}  // namespace
