// The friends window with its relation store, the team window, the quick-track panel and the people menu, in the main
// game scene over the core on the sample world.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "base/ini_file.h"
#include "core/npc/npc_set.h"
#include "engine/label.h"
#include "engine/rich_text.h"
#include "engine/widgets/list_view.h"
#include "game/chat/chat_routing.h"
#include "game/client_callback.h"
#include "game/hud/hud_fixture.h"
#include "game/hud/target_panel.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/team_messages.h"
#include "net/protocol/trade_messages.h"
#include "sample/npc_ids.h"
#include "support/node_search.h"
#include "support/own_process.h"
#include "support/wire.h"
#include "ui/base/button_list_popup.h"
#include "ui/social/chat_centre.h"
#include "ui/social/chat_pad.h"
#include "ui/social/quick_track.h"
#include "ui/social/team_window.h"

namespace {

using support::All;
using support::Hex;
using testing::ElementsAre;
using testing::IsEmpty;

// The server's relation messages reach the scene's windows, as they do in the game.
class SocialTest : public support::LiveHudFixture {
protected:
    // As on entering the game: the private settings, then the start.
    KuiChatCentre& EnterWithSettings(const KIniFile& settings = {}) {
        Social().LoadPrivateSetting(settings);
        Social().OnStartGame();
        auto* window = Windows().Find<KuiChatCentre>(WindowTag::ChatCentre);
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The buttons of the names, in the order shown.
    static std::vector<engine::Button*> Names(engine::Node& friends) {
        std::vector<engine::Button*> names;
        for (engine::Button* button : All<engine::Button>(friends)) {
            if (button->Name() == "TextButton") names.push_back(button);
        }
        return names;
    }

    static KuiButtonListPopup* Popup(engine::Node& root) {
        const auto popups = All<KuiButtonListPopup>(root);
        return popups.empty() ? nullptr : popups.front();
    }

    // The titles of a popup's buttons.
    static std::vector<std::string> Choices(engine::Node& root) {
        std::vector<std::string> titles;
        if (KuiButtonListPopup* popup = Popup(root)) {
            for (engine::Button* button : All<engine::Button>(*popup)) titles.push_back(button->Title().Text().str());
        }
        return titles;
    }

    static void Choose(engine::Node& root, int action) {
        KuiButtonListPopup* popup = Popup(root);
        ASSERT_NE(popup, nullptr);
        popup->onAction(action);
    }

    // The server's list of relations: group texts and (status, name) members.
    static Bytes FriendList(std::initializer_list<std::pair<GameText, std::vector<std::pair<int, GameText>>>> groups) {
        Bytes tail;
        for (const auto& [group, members] : groups) {
            tail.push_back(FRIEND_LIST_GROUP);
            tail.insert(tail.end(), group.begin(), group.end());
            tail.push_back(0);
            for (const auto& [status, name] : members) {
                tail.push_back(FRIEND_LIST_MEMBER);
                tail.push_back(static_cast<uint8_t>(status));
                tail.insert(tail.end(), name.begin(), name.end());
                tail.insert(tail.end(), {0, 0, 0, 0, 0});
            }
        }
        tail.push_back(FRIEND_LIST_END);
        return MakePacket(FriendListMessage{}, tail);
    }

    int SpawnPlayer(std::string_view name, int dx = 64) {
        const MapPoint own = Body().GetMpsPos();
        const int npc = Spawn({.settingIndex = kMalePlayerTemplate,
                               .at = {own.x + dx, own.y},
                               .kind = KIND_PLAYER,
                               .name = utf2tcvn(DisplayView(name))});
        Frame();
        return npc;
    }
};

// ---- Friends and relations

TEST_F(SocialTest, ServerRelationsFillTheGroupsOnlineFirst) {
    KuiChatCentre& friends = EnterWithSettings();
    TakeSent();
    // Kinds 1 to 3 go to the friends, kind 4 to the enemies, also under the names that lost their accents.
    Receive(FriendList({{utf2tcvn("Hảo hữu\n"), {{0, "Anh"}, {1, "Lan"}, {1, utf2tcvn("Đào")}}},
                        {"C\uFFFDu nh\uFFFDn\n", {{0, "Hung"}}}}));
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Lan", utf2tcvn("Đào"), "Anh"));
    EXPECT_TRUE(Social().IsMyFriend("Lan"));
    EXPECT_EQ(friends.FindUnitIndexByRoleNameAtServerUnit("Hung"), KuiChatCentre::kFoeGroup);
    EXPECT_EQ(All<engine::Button>(friends).size(), 3u + 3u + 1u);  // names, tabs, close

    // A friend request accepted for an enemy moves the name over and shows it online.
    g_ClientCallback.AddFriend("Hung", FRIEND_ACCEPTED);
    EXPECT_EQ(friends.FindUnitIndexByRoleNameAtServerUnit("Hung"), KuiChatCentre::kFriendGroup);
    EXPECT_TRUE(friends.IsOnline(KuiChatCentre::kFriendGroup, "Hung"));
    EXPECT_THAT(TakeSent(), IsEmpty());

    // A status for a stranger is kept, and shows once he is a friend.
    EXPECT_TRUE(friends.FriendStatus(KuiChatCentre::kFriendGroup, "Minh", FRIEND_ONLINE));
    EXPECT_EQ(friends.ShownNames().size(), 4u);
    EXPECT_TRUE(friends.AddFriendInfo(KuiChatCentre::kFriendGroup, "Minh", "x"));
    EXPECT_EQ(friends.ShownNames().front(), "Hung");
    EXPECT_EQ(friends.ShownNames().size(), 5u);
    EXPECT_FALSE(friends.AddFriendInfo(7, "Minh", ""));
    EXPECT_FALSE(friends.AddFriendInfo(KuiChatCentre::kFriendGroup, "", ""));
}

// A longer name than the server sends is cut.
TEST_F(SocialTest, ALostRelationIsNoticedByName) {
    struct Case {
        int status;
        GameText group;
        std::string name, notice;
    };
    const std::string longName = "Long" + std::string(40, 'g');
    const std::string cut = longName.substr(0, 32);
    const GameText friends = utf2tcvn("Hảo hữu\n");
    const Case cases[] = {
        {FRIEND_CUT_BY_PLAYER, friends, "Lan", "Bạn đã cắt quan hệ hảo hữu với Lan!"},
        {FRIEND_CUT_BY_OTHER, friends, "Lan", "Lan đã cắt quan hệ hảo hữu với bạn!"},
        {FRIEND_CUT_BY_OTHER, "C\uFFFDu nh\uFFFDn\n", "Lan", "Lan đã cắt quan hệ thân nhân với bạn!"},
        {FRIEND_CUT_BY_PLAYER, "", longName, "Bạn đã cắt quan hệ hảo hữu với " + cut + "!"},
    };
    EnterWithSettings();
    for (const Case& c : cases) {
        if (c.name.size() < kNameFieldSize) {
            Receive(FriendList({{c.group, {{FRIEND_ONLINE, c.name}}}}));
        } else {
            g_ClientCallback.FriendInfo(c.name, c.group, "", FRIEND_ONLINE, 0);
        }
        Forget();
        SetClientCallback(&m_callback);  // to read the notice
        g_ClientCallback.FriendStatus(c.name, c.status);
        SetClientCallback(&g_ClientCallback);
        EXPECT_THAT(SystemMessages(), ElementsAre(c.notice)) << c.notice;
    }
}

TEST_F(SocialTest, ThePlayersDeleteReachesTheServerAndTheServersDoesNotGoBack) {
    KuiChatCentre& friends = EnterWithSettings();
    Receive(FriendList(
        {{utf2tcvn("Hảo hữu\n"), {{1, "Lan"}, {1, utf2tcvn("Đào")}}}, {utf2tcvn("Cừu nhân\n"), {{1, "Hung"}}}}));
    TakeSent();

    // From the menu of a name: the delete goes out with the relation of its group, and the list follows at once.
    Names(friends).front()->onTap();  // "Lan", the first online name
    EXPECT_THAT(Choices(friends),
                ElementsAre("Nhắn tin", "Gửi thông tin", "Xem trang bị", "Tra toạ độ", "Xoá quan hệ", "Thêm bạn bè"));
    Choose(friends, 4);
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("fc 0c00 08 01000000 03 4c616e 00")));
    EXPECT_THAT(friends.ShownNames(), ElementsAre(utf2tcvn("Đào")));
    EXPECT_EQ(Popup(friends), nullptr);

    EXPECT_TRUE(friends.DeleteFriend(KuiChatCentre::kFoeGroup, "Hung"));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("fc 0d00 08 04000000 04 48756e67 00")));
    EXPECT_FALSE(friends.DeleteFriend(KuiChatCentre::kFoeGroup, "Hung"));

    // The server ends a relation: the name goes, and nothing is sent back.
    const GameText dao = utf2tcvn("Đào");
    Receive(FriendRelationMessage{.relation = FRIEND_RELATION_NONE, .value = 0, .nameLength = uint8_t(dao.size())},
            dao + '\0');
    EXPECT_THAT(friends.ShownNames(), IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(SocialTest, AccentedNamesGoToChatAsStored) {
    KuiChatCentre& friends = EnterWithSettings();
    TakeSent();
    const GameText dao = utf2tcvn("Đào");
    Receive(FriendList({{utf2tcvn("Hảo hữu\n"), {{1, dao}}}}));
    Names(friends).front()->onTap();
    Choose(friends, 0);
    auto* pad = Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->IsVisible());
    EXPECT_EQ(pad->InputText(), "/Đào ");

    // The request for a friend goes out for a name that is not one yet, with its bytes as stored.
    friends.SelectGroup(KuiChatCentre::kFoeGroup);
    friends.AddFriendInfo(KuiChatCentre::kFoeGroup, dao + "x", "");
    Names(friends).front()->onTap();
    Choose(friends, 5);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GameText(sent[0].begin() + 9, sent[0].end() - 1), dao + "x");
}

TEST_F(SocialTest, TheBlackListIsKeptInTheSettingsInNameOrder) {
    Frame();  // the scene learns the player's name
    KIniFile settings;
    settings.Parse("[BlackList]\r\nCount=5\r\n0=Zed\r\n1=Tester\r\n3=Anh\r\n4=Lan\r\n");
    KuiChatCentre& friends = EnterWithSettings(settings);
    TakeSent();
    EXPECT_TRUE(friends.IsInBlackName("Zed"));
    EXPECT_TRUE(Social().Friends()->IsInBlackName("Anh"));
    EXPECT_FALSE(friends.IsInBlackName("Tester"));  // oneself is never blocked
    EXPECT_FALSE(Social().SetChatBlackList("Tester"));

    // The black-list tab offers the removal alone.
    friends.SelectGroup(KuiChatCentre::kBlackGroup);
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Anh", "Lan", "Zed"));
    Names(friends)[1]->onTap();
    EXPECT_THAT(Choices(friends), ElementsAre("Xoá quan hệ"));
    Choose(friends, 4);
    EXPECT_FALSE(friends.IsInBlackName("Lan"));
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Anh", "Zed"));
    EXPECT_THAT(TakeSent(), IsEmpty());

    KIniFile saved;
    saved.WriteString("BlackList", "2", "Old");
    Social().SavePrivateSetting(saved);
    EXPECT_EQ(saved.GetString("BlackList", "0"), "Anh");
    EXPECT_EQ(saved.GetString("BlackList", "1"), "Zed");
    EXPECT_EQ(saved.GetInteger("BlackList", "Count"), 2);
    EXPECT_FALSE(saved.Find("BlackList", "2"));
}

TEST_F(SocialTest, TheFirstEntryAsksForTwoListsAndLaterOnesForOne) {
    // The friends window's turn of requests goes on across the entries of a process, and this must be its first.
    if (!support::InOwnProcess()) return;
    KuiChatCentre& friends = EnterWithSettings();
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("fc 0500 03 ff 01"), Hex("fc 0500 03 ff 01")));
    friends.FriendStatus(KuiChatCentre::kFriendGroup, "Lan", FRIEND_ONLINE);
    friends.AddFriendInfo(KuiChatCentre::kFriendGroup, "Lan", "");
    Social().OnStartGame();
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("fc 0500 03 ff 01")));
    EXPECT_FALSE(friends.IsOnline(KuiChatCentre::kFriendGroup, "Lan"));  // until the server says otherwise
}

// ---- The team window

TEST_F(SocialTest, OutsideATeamInvitingCreatesOneFirst) {
    const int lan = SpawnPlayer("Lan");
    Social().OpenTeam();
    auto* team = Windows().Find<KuiTeam>(WindowTag::Team);
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->Nearby().size(), 1u);
    EXPECT_EQ(team->Nearby()[0].index, lan);

    auto* nearby = All<engine::ListView>(*team).at(1);
    nearby->onSelect(0);
    EXPECT_THAT(Choices(*team), ElementsAre("Mời vào đội", "Xem thông tin", "Tán gẫu"));
    // The popup hangs from the corner of the row's button, which is the row's own, below the row and clear of its
    // level.
    const Rect row = nearby->Item(0)->WorldBounds();
    const Rect frame = All<engine::Button>(*Popup(*team)).front()->Parent()->WorldBounds();
    EXPECT_EQ(frame.x, row.x);
    EXPECT_EQ(frame.Top(), row.y);
    Choose(*team, 21);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Hex("4f"));
    EXPECT_EQ(sent[1], MakePacket(TeamInviteAddPacket{.npcId = Npc[lan].GetID()}));
    EXPECT_EQ(Popup(*team), nullptr);
}

TEST_F(SocialTest, TheCaptainPicksMembersAndAMemberDoesNot) {
    SpawnPlayer("Lan");
    const auto teamOf = [](uint32_t captain, std::initializer_list<std::pair<int32_t, std::string_view>> others) {
        SelfTeamInfoMessage message{
            .captainId = static_cast<int32_t>(captain), .memberIds = {}, .names = {}, .teamId = 3};
        SetFieldText(message.names[0], captain == kPlayerId ? kPlayerName : "Boss");
        int slot = 0;
        for (const auto& [id, name] : others) {
            message.memberIds[slot] = id;
            SetFieldText(message.names[++slot], name);
        }
        return message;
    };
    Receive(teamOf(kPlayerId, {{201, "Lan"}, {202, "Minh"}}));
    Social().OpenTeam();
    auto& team = *Windows().Find<KuiTeam>(WindowTag::Team);
    EXPECT_TRUE(team.Team().isCaptain);
    ASSERT_EQ(team.Members().size(), 3u);
    const auto buttons = [&team] {
        std::vector<std::string> shown;
        for (engine::Button* button : All<engine::Button>(team)) {
            if (button->IsVisible()) shown.push_back(button->Title().Text().str());
        }
        return shown;
    };
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Giải tán", "Làm mới"}));
    EXPECT_THAT(buttons(), testing::Not(testing::Contains("Nhường")));

    auto* members = All<engine::ListView>(team).at(0);
    members->onSelect(0);  // the captain himself
    EXPECT_THAT(buttons(), testing::Not(testing::Contains("Trục xuất")));
    members->onSelect(2);
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Nhường", "Trục xuất"}));
    TakeSent();
    for (engine::Button* button : All<engine::Button>(team)) {
        if (button->Title().Text() == "Trục xuất") button->onTap();
    }
    EXPECT_THAT(TakeSent(), ElementsAre(MakePacket(TeamKickMemberPacket{.npcId = 202})));

    // The server makes someone else captain: the window follows, and a member neither picks nor invites.
    Receive(teamOf(300, {{kPlayerId, kPlayerName}}));
    g_pGameWorld->CoreDataChanged(CoreNotification(NTF_TEAM_CHANGED, team.Team()));
    EXPECT_FALSE(team.Team().isCaptain);
    members->onSelect(1);
    EXPECT_THAT(buttons(), testing::Contains("Rời đội"));
    EXPECT_THAT(buttons(), testing::Not(testing::Contains("Trục xuất")));
    All<engine::ListView>(team).at(1)->onSelect(0);
    EXPECT_THAT(Choices(team), ElementsAre("Xem thông tin", "Tán gẫu"));
}

// ---- The quick-track panel

// A line that wraps keeps all its rows, link included, inside its own item: none hangs over the next line.
TEST_F(SocialTest, AWrappedTrackLineStaysInsideItsItem) {
    auto* track = Windows().Find<KuiQuickTrack>(WindowTag::QuickTrack);
    ASSERT_NE(track, nullptr);
    track->UpdateTask(utf2tcvn("Chiếc áo ấm mùa đông: Gặp <npcpos=Trưởng Làng,1,10,20> ở làng"));
    track->UpdateTask(utf2tcvn("Rèn luyện: Đạt cấp 10"));
    m_director->RunFrame();
    auto* list = All<engine::ListView>(*track).at(0);
    ASSERT_EQ(list->ItemCount(), 2);
    const auto texts = All<engine::RichText>(*list->Item(0));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts[0]->RowCount(), 1);
    const engine::Rect first = list->Item(0)->WorldBounds();
    const engine::Rect second = list->Item(1)->WorldBounds();
    for (engine::Node* node : All<engine::Node>(*texts[0])) {
        if (node == texts[0]) continue;
        const engine::Rect bounds = node->WorldBounds();
        EXPECT_TRUE(first.Contains(bounds.Origin()) && first.Contains({bounds.Right(), bounds.Top()}))
            << node->ShownText();
        EXPECT_FALSE(second.Intersects(bounds)) << node->ShownText();
    }
}

TEST_F(SocialTest, TheTrackTakesLinesAndTheTeamTabShowsTheTeamOnceSettled) {
    auto* track = Windows().Find<KuiQuickTrack>(WindowTag::QuickTrack);
    ASSERT_NE(track, nullptr);
    g_pGameWorld->CoreDataChanged(CoreNotification(NTF_TASK_TRACK, utf2tcvn("<color=yellow>Tìm<color> gỗ")));
    g_pGameWorld->CoreDataChanged(CoreNotification(NTF_TASK_TRACK, GameText("2/5")));
    EXPECT_EQ(track->LineCount(), 2);
    track->UpdateTask(GameText());
    EXPECT_EQ(track->LineCount(), 0);

    SelfTeamInfoMessage message{.captainId = int32_t{kPlayerId}, .memberIds = {201}, .names = {}, .teamId = 3};
    SetFieldText(message.names[0], kPlayerName);
    SetFieldText(message.names[1], "Lan");
    Receive(message);
    auto boxes = All<engine::CheckBox>(*track);
    ASSERT_EQ(boxes.size(), 2u);
    boxes[0]->SetChecked(true);
    boxes[0]->onChange(true);  // the team tab
    EXPECT_EQ(track->GetMode(), KuiQuickTrack::Mode::Team);
    for (int frame = 0; frame < 99; ++frame) m_director->RunFrame();
    EXPECT_EQ(track->LineCount(), 0);  // not settled yet
    m_director->RunFrame();
    m_director->RunFrame();
    ASSERT_EQ(track->LineCount(), 2);
    const auto names = All<engine::Label>(*track);
    const auto captain = std::ranges::find_if(names, [](auto* label) { return label->Text() == "Tester"; });
    ASSERT_NE(captain, names.end());
    EXPECT_EQ((*captain)->GetColor(), (engine::Color{255, 255, 0}));
    // Task lines are not taken meanwhile.
    track->UpdateTask(GameText("x"));
    EXPECT_EQ(track->LineCount(), 2);

    // Leaving empties it at once; tapping the ticked tab folds the list away.
    Receive(LeaveTeamMessage{.npcId = kPlayerId});
    m_director->RunFrame();
    EXPECT_EQ(track->LineCount(), 0);
    boxes[0]->SetChecked(false);
    boxes[0]->onChange(false);
    EXPECT_FALSE(track->IsListShown());
}

// ---- The people menu

TEST_F(SocialTest, ThePeopleMenuOffersWhatTheTargetAllows) {
    const int lan = SpawnPlayer("Lan");
    Body().m_Target.selected = lan;
    for (int frame = 0; frame < 10; ++frame) Frame();
    TargetPanel& panel = TheHud().Target();
    ASSERT_EQ(panel.ShownNpc(), lan);

    // Not while the map's touch is held.
    Windows().EnableTouch(false);
    Social().actionlistCallback();
    EXPECT_EQ(Popup(panel), nullptr);
    Windows().EnableTouch(true);

    Social().actionlistCallback();
    EXPECT_THAT(Choices(panel),
                ElementsAre("Nhắn tin", "Xem thông tin", "Theo sau", "Tổ đội", "Giao dịch", "Oẳn tù tì"));
    Social().actionlistCallback();  // a second tap closes it
    EXPECT_EQ(Popup(panel), nullptr);

    // Beside a stall there is no dealing.
    NpcPlayerInfo info = Npc[lan].GetPlayerInfo();
    info.stallTitle = "Shop";
    Npc[lan].SetPlayerInfo(info);
    EXPECT_THAT(Social().PeopleMenuEntries(lan), ElementsAre(0, 1, 3));
    info.stallTitle.clear();
    Npc[lan].SetPlayerInfo(info);

    Npc[lan].SetMenuState(1);  // his team takes applications
    Social().actionlistCallback();
    TakeSent();
    Choose(panel, 3);
    EXPECT_THAT(TakeSent(), ElementsAre(MakePacket(ApplyAddTeamPacket{.npcId = Npc[lan].GetID()})));
    EXPECT_EQ(Popup(panel), nullptr);

    Social().actionlistCallback();
    Choose(panel, 0);
    EXPECT_EQ(Windows().Find<KuiPlayerFun>(WindowTag::ChatPad)->InputText(), "/Lan ");
}

TEST_F(SocialTest, TheSecondaryMenuActsOnTheSecondarySelection) {
    const int lan = SpawnPlayer("Lan");
    const int minh = SpawnPlayer("Minh", -64);
    Body().m_Target.selected = lan;
    for (int frame = 0; frame < 10; ++frame) Frame();
    Social().SetSecondarySelection(minh);
    Social().actionlistCallbackSub();
    TakeSent();
    Choose(TheHud().Target(), 4);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Copied out first: the packed fields may not be bound to references.
    const uint32_t asked = ByteReader(sent[0]).ReadPadded<TradeApplyStartPacket>().npcId;
    EXPECT_EQ(asked, Npc[minh].GetID());
}

TEST_F(SocialTest, ATargetThatIsNoPlayerGetsNoMenu) {
    const MapPoint own = Body().GetMpsPos();
    const int monster = Spawn({.settingIndex = sample::kNpcWolf, .at = {own.x + 64, own.y}});
    Body().m_Target.selected = monster;
    for (int frame = 0; frame < 10; ++frame) Frame();
    ASSERT_EQ(TheHud().Target().ShownNpc(), monster);
    EXPECT_THAT(Social().PeopleMenuEntries(monster), IsEmpty());
    Social().actionlistCallback();
    EXPECT_EQ(Popup(TheHud().Target()), nullptr);
    EXPECT_FALSE(TheHud().Target().IsShown());
}

}  // namespace
