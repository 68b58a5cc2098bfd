// Friends, the team and the people menu, with the scripted players on the square.
#include <gmock/gmock.h>

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/widgets/edit_box.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/team_messages.h"
#include "sample/item_ids.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/item/item_desc.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/sys_message.h"
#include "ui/social/chat_centre.h"
#include "ui/social/chat_pad.h"
#include "ui/social/emoji.h"
#include "ui/social/link_element.h"
#include "ui/social/quick_track.h"
#include "ui/social/team_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Social : public support::Scenario {
protected:
    void Enter() {
        EnterWorld();
        Advance(500);
    }

    // The player's index in Npc of a scripted player on the square.
    int PlayerNamed(std::string_view name) {
        const GameText wanted = utf2tcvn(DisplayView(name));
        for (int npc = 1; npc < static_cast<int>(Npc.size()); ++npc) {
            if (Npc[npc].m_nIndex != 0 && Npc[npc].IsKindPlayer() && Npc[npc].m_strName == wanted) return npc;
        }
        return 0;
    }

    // Through the people menu of Trang, who takes anyone into her team.
    void JoinTrang(Caller caller = Caller::current()) {
        const int captain = PlayerNamed("Trang");
        ASSERT_NE(captain, 0);
        const size_t applied = Received<ApplyAddTeamPacket>().size();
        LocalPlayer().Body().m_Target.selected = captain;
        WaitFor(Pic("ui/selnpc2.png"), kPatience, caller);
        Tap(Pic("ui/selnpc2.png"));
        Tap(support::Target("Tổ đội").In(Find(Pic("ui/button_list_frame.png"))));
        ASSERT_EQ(Received<ApplyAddTeamPacket>().size(), applied + 1);
        WaitFor(TextWith("gia nhập tổ đội của Trang"), kPatience, caller);
        WaitUntil([] { return LocalPlayer().m_cTeam.m_bInTeam; }, kPatience, caller);
    }

    // Opens the control bar's page that holds the button, if it is not shown.
    void TapControl(std::string_view caption) {
        if (!Shows(caption)) Tap(Pic("ui/game_play/control/chuyen-trang.png"));
        Tap(caption);
    }
};

// A new character has no relations. Phong, who answers its first private line, asks to be its friend, once; accepted,
// he is on the list, online.
TEST_F(Social, ANewCharacterStartsWithoutRelationsAndIsBefriendedOnce) {
    Enter();
    TapControl("Hảo hữu");
    WaitFor(OfType<KuiChatCentre>());
    auto& friends = Find<KuiChatCentre>();
    Advance(1000);
    EXPECT_THAT(friends.ShownNames(), IsEmpty());
    Tap("Thù");
    EXPECT_THAT(friends.ShownNames(), IsEmpty());
    Tap(Pic("ui/common/btn_close.png").In(friends));

    // A private line typed into the chat pad.
    const auto whisper = [this](std::string_view name) {
        auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
        if (!pad.IsVisible()) Tap(Pic("ui/mini_chat/btn_chat.png"));
        Fill(OfType<engine::EditBox>().In(pad), "/" + std::string(name) + " Chào bạn");
        Tap(Pic("ui/chat_box/btn_send.png"));
        WaitFor(TextWith(std::string(name) + ": Chào bạn!"));
        Tap(Pic("ui/common/btn_close.png").In(pad));
    };
    whisper("Phong");
    WaitFor(Pic("ui/tools/icon-loi-moi.png"));
    Screenshot("friend-request");
    Tap(Pic("ui/tools/icon-loi-moi.png"));
    EXPECT_TRUE(Shows(TextWith("Phong xin phép gia nhập bằng hữu")));
    Tap("Đồng ý");
    WaitFor(TextWith("Thêm Phong vào danh sách bằng hữu thành công"));
    ASSERT_EQ(Received<FriendNameRecord>().size(), 1u);
    EXPECT_EQ(int{Received<FriendNameRecord>().front().kind}, EXTFRIEND_ANSWER);
    EXPECT_TRUE(Hero().relations.friends.contains("Phong"_tcvn));

    // Khoa answers too, but asks nothing: the town has asked once.
    whisper("Khoa");
    Advance(2000);
    EXPECT_FALSE(Shows(Pic("ui/tools/icon-loi-moi.png")));

    TapControl("Hảo hữu");
    Tap("Hảo Hữu");
    WaitUntil([&friends] { return friends.ShownNames().size() == 1; });
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Phong"));
    EXPECT_TRUE(friends.IsOnline(KuiChatCentre::kFriendGroup, "Phong"));
}

// Relations kept in the world: those on the square are shown online, whatever they were when listed, and a friend
// is cut through the window.
TEST_F(Social, FriendsArriveAndOneIsDeleted) {
    EnterWorld({.prepare = [](sandbox::Character& hero) {
        hero.relations = {.met = true,
                          .friends = {{"Phong", true}, {"Nguyệt"_tcvn, true}, {"Khoa", false}, {"Lan", true}},
                          .enemies = {{"Trang", false}}};
    }});
    Advance(500);
    TapControl("Hảo hữu");
    WaitFor(OfType<KuiChatCentre>());
    auto& friends = Find<KuiChatCentre>();
    WaitUntil([&friends] { return friends.ShownNames().size() == 4; });
    // Those online come first; the accented name keeps its letters; Lan is nowhere in the world.
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Khoa", utf2tcvn("Nguyệt"), "Phong", "Lan"));
    EXPECT_TRUE(Shows("Nguyệt"));
    Screenshot("friends");

    Tap("Khoa");
    Tap("Xoá quan hệ");
    WaitUntil([&friends] { return friends.ShownNames().size() == 3; });
    ASSERT_EQ(Received<FriendNameRecord>().size(), 1u);
    EXPECT_EQ(int{Received<FriendNameRecord>().front().kind}, EXTFRIEND_DELETE);
    EXPECT_FALSE(Shows(support::Target("Khoa").In(friends)));
    EXPECT_FALSE(Hero().relations.friends.contains("Khoa"));

    Tap("Thù");
    EXPECT_THAT(friends.ShownNames(), ElementsAre("Trang"));
    EXPECT_TRUE(friends.IsOnline(KuiChatCentre::kFoeGroup, "Trang"));
}

TEST_F(Social, TheTeamIsFormedHandedOverAndLeft) {
    Enter();
    TapControl("Tổ đội");
    WaitFor(OfType<KuiTeam>());
    auto& team = Find<KuiTeam>();
    ASSERT_GE(team.Nearby().size(), 2u);

    Tap(support::Target("Phong").In(team));
    Tap("Mời vào đội");
    WaitUntil([&team] { return team.Members().size() == 2; });
    // The new member comes with its level.
    EXPECT_THAT(team.Members(), testing::Contains(testing::Field(&KUiPlayerItem::level, 12)));
    Tap(support::Target("Nguyệt").In(team));
    Tap("Mời vào đội");
    WaitUntil([&team] { return team.Members().size() == 3; });
    EXPECT_TRUE(team.Team().isCaptain);
    EXPECT_TRUE(Shows("Giải tán"));

    // The captain picks up alone from now on; the window follows the server, with the levels it has sent meanwhile.
    Advance(1000);
    Tap(Pic("ui/checkbox/checkbox-uncheck.png").Nth(1));
    WaitUntil([&team] { return team.Team().mode == 1; });
    EXPECT_TRUE(Shows(support::Target("18").In(team)));
    // The system strip lies over the windows while its lines last: the window is seen once they have gone.
    WaitUntilGone(OfType<KuiSysMessage>());
    Screenshot("team");

    // The member box's name heading and pick-up row, where the window's layout puts them.
    engine::Node& box = Find(Pic("ui/team/team-left-box-bg.png"));
    const Rect inBox = box.WorldBounds();
    const Rect heading = Find(support::Target("Tên").In(box)).WorldBounds();
    EXPECT_EQ(heading.Right(), inBox.Right() - 134);
    EXPECT_EQ(heading.Top(), inBox.Top() - 52);
    EXPECT_EQ(heading.width, inBox.width - 130);
    for (const support::Target& part :
         {support::Target("Cơ chế nhặt"), OfType<engine::CheckBox>(), support::Target("Đội trưởng")}) {
        EXPECT_EQ(Find(part.In(box)).WorldBounds().y, inBox.y + 26) << part.Description();
    }

    // Kick Phong, then hand the team over to Nguyệt.
    Tap(support::Target("Phong").Nth(0).In(team));
    Tap("Trục xuất");
    WaitUntil([&team] { return team.Members().size() == 2; });
    Tap(support::Target("Nguyệt").Nth(0).In(team));
    Tap("Nhường");
    WaitUntil([&team] { return !team.Team().isCaptain; });
    EXPECT_TRUE(Shows("Rời đội"));

    // The panel at the left shows the team once it has settled.
    Tap(Pic("ui/popup/popup-close-btn.png"));
    WaitUntilGone(OfType<KuiTeam>());
    Tap(Pic("ui/team/btn_team_nornal.png"));
    auto& track = Find<KuiQuickTrack>();
    WaitUntil([&track] { return track.LineCount() == 2; });
    Screenshot("quick-track");

    EXPECT_THAT(Texts(&track), testing::IsSupersetOf({"Nguyệt", "Lữ Khách", "18"}));

    TapControl("Tổ đội");
    WaitFor(OfType<KuiTeam>());
    Tap("Rời đội");
    WaitUntil([this] { return Find<KuiTeam>().Members().empty(); });
    WaitUntil([&track] { return track.LineCount() == 0; });
    EXPECT_TRUE(Shows("Tạo đội"));
}

TEST_F(Social, ThePeopleMenuStartsAPrivateLineToAnAccentedName) {
    Enter();
    const int moon = PlayerNamed("Nguyệt");
    ASSERT_NE(moon, 0);
    LocalPlayer().Body().m_Target.selected = moon;
    WaitFor(Pic("ui/selnpc2.png"));
    Tap(Pic("ui/selnpc2.png"));
    WaitFor("Oẳn tù tì");
    Screenshot("people-menu");
    const Rect menu = Find(Pic("ui/button_list_frame.png")).WorldBounds();
    EXPECT_EQ(menu.Origin().x, 500);
    EXPECT_EQ(menu.Top(), VisibleSize().height - 80);

    Tap("Nhắn tin");
    auto& pad = Find<KuiPlayerFun>();
    EXPECT_TRUE(pad.IsVisible());
    EXPECT_EQ(pad.InputText(), "/Nguyệt ");
    Tap(OfType<engine::EditBox>().In(pad));
    Type("Chào bạn");
    // A face from the grid goes in as its short code.
    Tap(Pic("ui/chat_box/btn_menu.png"));
    Tap(Pic("ui/chat_box/button-emoji.png"));
    const EmojiItem& face = Emoji::getEmojList()->front();
    Tap(Spr(face.spritePath));
    EXPECT_EQ(pad.InputText(), "/Nguyệt Chào bạn " + face.shortCode);
    Tap(Pic("ui/chat_box/btn_send.png"));
    WaitUntil([this] { return !Received<PrivateChatRecord>().empty(); });
    const PrivateChatRecord sent = Received<PrivateChatRecord>().front();
    EXPECT_EQ(GameText(FieldText(sent.name)), utf2tcvn("Nguyệt"));
    // The echo, then the auto-reply, which is not answered.
    WaitFor(TextWith("Chào bạn"));
    WaitFor(TextWith("lát nữa nhé"));
    Advance(1000);
    EXPECT_EQ(Received<PrivateChatRecord>().size(), 1u);
    Tap(Pic("ui/chat_box/button-emoji.png"));
    Tap(Pic("ui/chat_box/btn_menu.png"));
    Screenshot("chat-pad");
}

// Trang leads a team that takes anyone: "Tổ đội" in the people menu applies, and the player is in her team.
TEST_F(Social, ThePeopleMenuJoinsTheTeamOfACaptainWhoRecruits) {
    Enter();
    JoinTrang();
    EXPECT_FALSE(LocalPlayer().m_cTeam.IsCaptain());

    TapControl("Tổ đội");
    WaitFor(OfType<KuiTeam>());
    auto& team = Find<KuiTeam>();
    WaitUntil([&team] { return team.Members().size() == 2; });
    EXPECT_THAT(team.Members(), testing::Contains(testing::Field(&KUiPlayerItem::level, 25)));
    EXPECT_TRUE(Shows("Rời đội"));
    Screenshot("team-joined");
}

// Logging out leaves the team: the player comes back without one, and may join again.
TEST_F(Social, ANewLoginComesWithoutTheTeam) {
    Enter();
    JoinTrang();
    Restart();
    Enter();
    EXPECT_FALSE(LocalPlayer().m_cTeam.m_bInTeam);
    TapControl("Tổ đội");
    WaitFor(OfType<KuiTeam>());
    EXPECT_TRUE(Find<KuiTeam>().Members().empty());
    EXPECT_FALSE(Shows("Rời đội"));
    Tap(Pic("ui/popup/popup-close-btn.png"));
    WaitUntilGone(OfType<KuiTeam>());
    JoinTrang();
}

TEST_F(Social, APrivateLineLinksAnItemThatOpensWhenTapped) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        ASSERT_TRUE(sandbox::PutItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_HELM)), {POS_BAG, 0, 0}));
    }});
    WaitUntilGone(OfType<KuiTransScene>());
    const uint32_t helm = sandbox::FindItem(Hero(), sample::Gear(EQUIP_HELM))->id;
    const std::string square = "item_" + std::to_string(helm) + "_color";

    // Phong is to get it: the people menu readies the line, the item's popup adds the link.
    LocalPlayer().Body().m_Target.selected = PlayerNamed("Phong");
    WaitFor(Pic("ui/selnpc2.png"));
    Tap(Pic("ui/selnpc2.png"));
    Tap("Nhắn tin");
    Tap(Pic("ui/game_play/control/tui-do.png"));
    Tap({square, [square](const engine::Node& node) { return node.Name() == square; }});
    Tap("Quảng bá");
    auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
    EXPECT_TRUE(pad.IsVisible());
    EXPECT_THAT(pad.InputText().str(), testing::StartsWith("/Phong <"));
    Tap(Pic("ui/chat_box/btn_send.png"));
    WaitUntil([this] { return !Received<PrivateChatRecord>().empty(); });
    EXPECT_EQ(Received<PrivateChatRecord>().front().itemData[0], '!');

    // The echo shows the link; a tap on it shows the item.
    WaitFor(OfType<LinkElementNode>().In(pad));
    Tap(OfType<LinkElementNode>().In(pad));
    WaitFor(OfType<KuiDesc>());
}

}  // namespace
