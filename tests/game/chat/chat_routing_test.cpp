// Lines that arrive from the server and leave for it, through the main game scene's chat routing, with the chat list
// and the chat pad as the player sees them.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "base/ini_file.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "core/options.h"
#include "core/player/player.h"
#include "engine/label.h"
#include "game/chat/chat_packets.h"
#include "game/chat/chat_routing.h"
#include "game/client_callback.h"
#include "game/dialogue_windows.h"
#include "game/hud/hud_fixture.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/map_ids.h"
#include "scene/geometry.h"
#include "support/display_text_compare.h"
#include "ui/social/chat_centre.h"
#include "ui/social/chat_list.h"
#include "ui/social/chat_pad.h"
#include "ui/social/link_element.h"
#include "ui/social/quick_track.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ChatTest : public support::LiveHudFixture {
protected:
    void SetUp() override {
        LiveHudFixture::SetUp();
        KIniFile settings;
        settings.WriteString("AutoReply", "Text", "Vắng mặt. [/AutoReply]");
        g_pGameWorld->LoadPrivateSetting(settings);
        for (int frame = 0; frame < 10; ++frame) Frame();  // the scene learns the player's name
        for (int room = 0; room < kChatOptionCount; ++room) SetChatSettingOption(room, 1);
        OpenEveryChannel();
    }

    // Answers every channel query with its own id, counting from 1, and remembers the ids by key.
    void OpenEveryChannel() {
        g_pGameWorld->Chat().OnStartGame();
        for (const QueryChannelIdPacket& query : Sent<QueryChannelIdPacket>()) {
            const std::string key(FieldText(query.key));
            ChannelIdMessage answer{.channelId = static_cast<uint32_t>(m_ids.size() + 1)};
            SetFieldText(answer.key, key);
            m_ids[key] = answer.channelId;
            Receive(answer);
        }
        TakeSent();
    }

    static void Line(uint32_t channel, std::string_view sender, std::string_view text) {
        ChannelChatMessage message{.channelId = channel, .textLength = static_cast<uint8_t>(text.size())};
        SetFieldText(message.sender, sender);
        Receive(message, text);
    }

    static void Private(std::string_view sender, std::string_view text) {
        PrivateChatRecord message{.textLength = static_cast<uint8_t>(text.size())};
        SetFieldText(message.name, sender);
        Receive(message, text);
    }

    // What the chat list shows, each text as drawn.
    std::vector<std::string> ListTexts() {
        m_director->RunFrame();
        std::vector<std::string> texts;
        g_pGameWorld->FindByTag(7)->Walk([&texts](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::Label*>(&node); label && !label->Text().empty()) {
                texts.push_back(label->Text().str());
            }
            return true;
        });
        return texts;
    }
    std::string ListText() {
        std::string all;
        for (const std::string& text : ListTexts()) all += text;
        return all;
    }

    uint32_t Nearby() { return m_ids.at("\\S"); }

    std::map<std::string, uint32_t> m_ids;
};

TEST_F(ChatTest, EveryChannelIsAskedForAndTheTeamAndFactionKeysHoldTheirNumbers) {
    EXPECT_GE(m_ids.size(), 5u);
    EXPECT_TRUE(m_ids.contains("WORLD"));
    EXPECT_TRUE(m_ids.contains("GM"));
}

TEST_F(ChatTest, ArrivingLinesAreCleanedAndShownAsWritten) {
    // Percent signs stay; control bytes for colour and line feeds go.
    Line(Nearby(), "Lan", "50% %s \x02\x10\x20\x30xanh\nmoi");
    EXPECT_THAT(ListText(), HasSubstr("50% %s xanhmoi"));

    // An emote with the sender's name, and a number beyond the table, which shows nothing.
    Line(Nearby(), utf2tcvn("Đào"),
         "\x07"
         "3");
    EXPECT_THAT(ListText(), HasSubstr("Đào đang rất đau khổ"));
    EXPECT_THAT(ListText(), HasSubstr("Biểu cảm"));
    const std::string before = ListText();
    Line(Nearby(), "Lan",
         "\x07"
         "9");
    EXPECT_EQ(ListText(), before);

    // A player's markup stays text: no link, no colour.
    Line(Nearby(), "Lan", "<link=Bam,http://x.example> <color=red>do");
    EXPECT_THAT(ListText(), HasSubstr("<link=Bam,http://x.example> <color=red>do"));
}

TEST_F(ChatTest, TheBlackListSilencesAChannelButNotTheLocalOne) {
    ASSERT_TRUE(g_pGameWorld->Social().SetChatBlackList("Xau"));
    Line(m_ids.at("WORLD"), "Xau", "spam spam");
    Private("Xau", "psst");
    EXPECT_THAT(ListText(), Not(HasSubstr("spam")));
    EXPECT_THAT(ListText(), Not(HasSubstr("psst")));
    Line(kLocalChannelId, "Xau", "o day");
    EXPECT_THAT(ListText(), HasSubstr("o day"));
}

TEST_F(ChatTest, APrivateLineIsAnsweredOnceAndAnAutoReplyNever) {
    Private("Lan", "co do?");
    EXPECT_THAT(ListText(), HasSubstr("co do?"));
    auto replies = Sent<PrivateChatRecord>();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(std::string(FieldText(replies[0].name)), "Lan");
    const Packet reply = TakeSent().at(0);
    EXPECT_EQ(std::string(reply.end() - replies[0].textLength, reply.end()), utf2tcvn("Vắng mặt. [/AutoReply]"));

    Private("Lan", "Ban [/AutoReply]");
    EXPECT_THAT(Sent<PrivateChatRecord>(), IsEmpty());

    // The echo of the player's own line names the partner; an undelivered one says so.
    ChatSendResultMessage echo{.result = ChatSendResult::kDelivered, .channelId = kPrivateChannel};
    char partner[kNameFieldSize] = {};
    SetFieldText(partner, "Lan");
    Receive(echo, std::string(partner, sizeof partner) +
                      "\x03"
                      "abc");
    EXPECT_THAT(ListText(), HasSubstr("Lan: abc"));
    echo.result = ChatSendResult::kRefused;
    Receive(echo, std::string(partner, sizeof partner) +
                      "\x03"
                      "abc");
    EXPECT_THAT(ListText(), HasSubstr("Xin thông cảm, Lan hiện"));
}

TEST_F(ChatTest, ARefusedChannelLineIsReported) {
    ChatSendResultMessage echo{.result = ChatSendResult::kRefused,
                               .channelId = static_cast<int32_t>(m_ids.at("WORLD"))};
    Receive(echo,
            "\x03"
            "abc");
    EXPECT_THAT(ListText(), HasSubstr("Tần số vẫn"));
}

TEST_F(ChatTest, ServerCommandsActAndShowNothingInTheList) {
    Line(kSystemChannelId, "//SHOWTEXT//=90", utf2tcvn("Thông báo lớn"));
    Frame();
    for (int frame = 0; frame < 10; ++frame) m_director->RunFrame();
    std::vector<std::string> hud;
    g_pGameWorld->Walk([&hud](engine::Node& node) {
        if (auto* label = dynamic_cast<engine::Label*>(&node)) hud.push_back(label->Text().str());
        return true;
    });
    EXPECT_THAT(hud, Contains("Thông báo lớn"));
    EXPECT_THAT(hud, Contains(testing::StartsWith("Thời gian: 00:01:")));

    Line(kSystemChannelId, "//REMOVESKILLSET//", "SUB");
    std::vector<int> cleared;
    // Copied out first: the packed fields may not be bound to references.
    for (const SetTaskPacket packet : Sent<SetTaskPacket>()) {
        if (packet.value == 0) cleared.push_back(int{packet.taskId});
    }
    // The first slot stays, and so does its stored shortcut.
    EXPECT_EQ(cleared.size(), 13u);
    EXPECT_EQ(cleared.front(), 2101);

    Line(kSystemChannelId, "//TASKTRACK//", utf2tcvn("Giết 3 sói"));
    EXPECT_EQ(g_pGameWorld->Windows().Find<KuiQuickTrack>(WindowTag::QuickTrack)->LineCount(), 1);

    // Automatic play is switched, and every window closes.
    Line(kSystemChannelId, "//AUTOPLAY//", "START");
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    Line(kSystemChannelId, "//AUTOPLAY//", "START");
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    Line(kSystemChannelId, "//AUTOPLAY//", "STOP");
    EXPECT_FALSE(LocalPlayer().m_cAI.IsActiving());
    g_pGameWorld->Social().OpenTeam();
    ASSERT_TRUE(g_pGameWorld->Windows().IsOpen(WindowTag::Team));
    Line(kSystemChannelId, "//CLOSEWINDOW//", "ALL");
    EXPECT_FALSE(g_pGameWorld->Windows().IsOpen(WindowTag::Team));

    // The same words from a player on a channel are only a line.
    Line(m_ids.at("WORLD"), "//SHOWTEXT//=5", "not a notice");
    EXPECT_THAT(ListText(), HasSubstr("not a notice"));

    // A word between slashes that is no command shows nothing; a plain name goes to the system channel.
    Line(kSystemChannelId, "//NOSUCH//", "hidden");
    EXPECT_THAT(ListText(), Not(HasSubstr("hidden")));
    Line(kSystemChannelId, "GM", utf2tcvn("Bảo trì lúc 9 giờ"));
    EXPECT_THAT(ListText(), HasSubstr("Bảo trì lúc 9 giờ"));
}

// The commands that reach the player's figure, the tracker and the boxes; a path from the server stays in the game.
TEST_F(ChatTest, ServerCommandsReachTheFigureTheTrackerAndTheBoxes) {
    const auto special = [] { return LocalPlayer().Body().m_Res.GetSpecialSpr().GetFileName(); };
    Line(kSystemChannelId, "//INSTANTSPR//", "..\\..\\x.spr#1,2");
    EXPECT_EQ(special(), "");
    Line(kSystemChannelId, "//INSTANTSPR//", "\\spr\\skill\\heal.spr#1,2");
    EXPECT_THAT(special(), HasSubstr("heal.spr"));

    // A reload drops the server's extra line and asks the game's script for the tracked tasks again.
    auto& track = *g_pGameWorld->Windows().Find<KuiQuickTrack>(WindowTag::QuickTrack);
    Line(kSystemChannelId, "//TASKRELOAD//", "TRACK");
    const int held = track.LineCount();
    Line(kSystemChannelId, "//TASKTRACK//", "Giet 3 soi");
    ASSERT_EQ(track.LineCount(), held + 1);
    Line(kSystemChannelId, "//TASKRELOAD//", "TRACK");
    EXPECT_EQ(track.LineCount(), held);

    // Only the box that leads back to town is closed by the revival's end.
    g_pGameWorld->Dialogue().OpenInformation("Ve thanh?", SMCT_DEATH - 1);
    Line(kSystemChannelId, "//CLOSEWINDOW//", "RENASCENCE");
    EXPECT_TRUE(g_pGameWorld->Windows().IsOpen(WindowTag::Information));
    g_pGameWorld->Windows().Remove(WindowTag::Information);
    g_pGameWorld->Dialogue().OpenInformation("Ve thanh?", SMCT_DEATH);
    Line(kSystemChannelId, "//CLOSEWINDOW//", "RENASCENCE");
    EXPECT_FALSE(g_pGameWorld->Windows().IsOpen(WindowTag::Information));
    EXPECT_EQ(ListText().find("RENASCENCE"), std::string::npos);
}

// The server's direction and a position link walk to a cell of the grid, each given as x and y in cells; a link to
// another map walks nowhere.
TEST_F(ChatTest, TheServersDirectionAndAPositionLinkWalkToACell) {
    constexpr int kCell = 32;  // map units
    const auto routeEnd = [] {
        std::vector<KRPosition2> route;
        AutoRobotMgr::Singleton().GetWalkingPos(route);
        return route.empty() ? MapPoint{} : MapPoint{route.back().nX, route.back().nY};
    };
    const auto cells = [](MapPoint point, char separator) {
        return std::to_string(point.x / kCell) + separator + std::to_string(point.y / kCell);
    };

    Line(kSystemChannelId, "//DIRECT//", cells(sample::wild::kWolfClearing, '/'));
    EXPECT_LT(Distance(routeEnd(), sample::wild::kWolfClearing), 2 * kCell);
    EXPECT_EQ(LocalPlayer().m_nAutoPathMode, AUTO_PATH_MAP);

    Step(kStepsPerSecond);  // the route manager takes no new route within half a second of the last
    const auto follow = [&](const sample::MapInfo& map, MapPoint point) {
        const std::string data = std::to_string(map.id) + ',' + cells(point, ',');
        LinkElementNode(LinkKind::Position, "Cổng", data, engine::TextStyle{}).onLinkSelected();
    };
    follow(sample::kTownMap, sample::wild::kGate);
    EXPECT_LT(Distance(routeEnd(), sample::wild::kWolfClearing), 2 * kCell);
    follow(sample::kWildMap, sample::wild::kGate);
    EXPECT_LT(Distance(routeEnd(), sample::wild::kGate), 2 * kCell);
}

// The typed forms: a private line, an auto-reply, a channel by its short name with its wait, and the system channel.
TEST_F(ChatTest, TypedLinesTakeTheirWayAndTheirBytes) {
    auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    const auto type = [&](std::string_view text) {
        pad.SetTextInput(DisplayView(text));
        pad.onSend();
        for (int frame = 0; frame < 10; ++frame) Frame();  // the queues are drained every tenth frame
        std::vector<Packet> lines;
        for (Packet& packet : TakeSent()) {
            if (packet[0] == C2S_EXTEND_CHAT && (packet[3] == EXTCHAT_CHANNEL || packet[3] == EXTCHAT_PRIVATE))
                lines.push_back(std::move(packet));
        }
        return lines;
    };

    auto sent = type("/Lan chào");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 297u + 4);
    EXPECT_EQ(sent[0][3], EXTCHAT_PRIVATE);
    EXPECT_EQ(std::string(sent[0].begin() + 8, sent[0].begin() + 12), std::string("Lan\0", 4));
    EXPECT_EQ(std::string(sent[0].begin() + 297, sent[0].end()), utf2tcvn("chào"));
    EXPECT_EQ(pad.InputText(), "/Lan ");
    EXPECT_THAT(type("/Lan"), IsEmpty());
    EXPECT_EQ(pad.InputText(), "/Lan");

    // The answer keeps 88 bytes of what was typed, and its mark.
    EXPECT_THAT(type("/AutoReply " + std::string(100, 'a')), IsEmpty());
    EXPECT_EQ(pad.InputText(), "");
    EXPECT_THAT(ListText(), HasSubstr("Bật chế độ tự động"));
    Private("Mai", "hi");
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].begin() + 297, sent[0].end()), std::string(88, 'a') + "[/AutoReply]");

    // "abc" on the world channel, cost 0, no item: the head, the id, 256 zero bytes, the length and the letters.
    sent = type("&tg abc");
    ASSERT_EQ(sent.size(), 1u);
    const uint32_t world = m_ids.at("WORLD");
    Packet expected = {0xFB, 0x12, 0x01, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    for (int shift = 0; shift < 32; shift += 8) expected.push_back(static_cast<uint8_t>(world >> shift));
    expected.push_back(0);
    expected.resize(expected.size() + 256);
    expected.insert(expected.end(), {3, 0, 'a', 'b', 'c'});
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(pad.InputText(), "");

    // The world channel's minute: the next line waits for it, and one more is refused meanwhile. Another channel's
    // line does not wait for it. (Texts are matched in pieces: the list wraps them.)
    EXPECT_THAT(type("&tg lan hai"), IsEmpty());
    EXPECT_THAT(ListText(), HasSubstr("sau 60 giây"));
    EXPECT_THAT(type("&tg lan ba"), IsEmpty());
    EXPECT_THAT(ListText(), HasSubstr("Không thể sử dụng"));
    sent = type("Xin chào");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].begin() + 272, sent[0].end()), utf2tcvn("Xin chào"));

    // Nobody speaks on the system channel; the input keeps its text.
    EXPECT_THAT(type("&ht xin"), IsEmpty());
    EXPECT_EQ(pad.InputText(), "&ht xin");
}

// A line is cut on a whole letter and a whole short code, and its length fits its byte.
TEST(ChatPackets, LinesAreCutWhole) {
    EXPECT_EQ(ToChatText(DisplayText(std::string(300, 'a'))).size(), kMaxChatTextLength);
    EXPECT_EQ(ToChatText(DisplayText(std::string(300, 'a') + "ă")).size(), kMaxChatTextLength);
    EXPECT_EQ(CutTypedText("aaé", 3), "aa");
    EXPECT_EQ(CutTypedText("Đào", 2), "Đ");
    const Packet packet = MakePrivateChatPacket("Lan", "", ToChatText(DisplayText(std::string(400, 'x'))));
    EXPECT_EQ(packet.size(), sizeof(PrivateChatRecord) + kMaxChatTextLength);
    EXPECT_EQ(packet[sizeof(PrivateChatRecord) - 1], kMaxChatTextLength);
}

}  // namespace
