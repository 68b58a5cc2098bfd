// The ranking window, the guild window, its text pad and the guild form, in the main game scene over the core on the
// sample world. The core answers no guild request, so the guild window is given its data here.
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "base/ini_file.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/client_callback.h"
#include "game/hud/hud_fixture.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/ladder_messages.h"
#include "ui/base/popup_layer.h"
#include "ui/base/ui_base.h"
#include "ui/misc/npc_talk.h"
#include "ui/social/rank_info.h"
#include "ui/social/tong_info.h"
#include "ui/social/tong_pads.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the core while a guild window acts, and keeps the guild requests it is given. The player's name and
// character, and the views, come from the real core.
class GuildShell final : public iCoreShell {
public:
    // Keeps a reference to the real core, which must outlive this object.
    explicit GuildShell(iCoreShell& real) : m_Real(real) {}

    // Guild operations in the order they were given. Operations and queries of the other families
    // are not recorded.
    std::vector<ShellCall<TongOperationFamily>> calls;

    // Picks the recorded calls of one code and returns copies of their arguments, oldest first.
    // ArgumentsOf gives null for a call of another code, so mixed requests can stay in one list.
    // The copies remain usable after the list is cleared.
    template <typename... Args>
    std::vector<std::tuple<Args...>> Calls(TongOperationCode<void(Args...)> code) const {
        std::vector<std::tuple<Args...>> found;
        for (const auto& call : calls) {
            if (const auto* arguments = call.ArgumentsOf(code)) found.push_back(*arguments);
        }
        return found;
    }

    // The overrides below are of two kinds. Those with an empty body or a fixed result swallow the
    // call, so the guild window cannot act on the world through them; the others pass it on to the
    // real core.
    void Breathe() override {}
    int GetProtocolSize(uint8_t) const override { return 0; }
    void NetMsgCallbackFunc(std::span<const uint8_t>) override {}
    void SendNewDataToServer(std::span<const uint8_t>) override {}
    void SetRepresentAreaSize(int, int) override {}
    void SetCallDataChangedNofify(IClientCallback*) override {}
    void GotoWhere(int, int, int) override {}
    void SetNpcCurPos() override {}
    void AutoWalkTo(int x, int y) override { m_Real.AutoWalkTo(x, y); }
    void SetManualMove() override { m_Real.SetManualMove(); }
    std::optional<FoundNpc> FindSelectNPC(int, int, int, bool) override { return {}; }
    std::optional<FoundObject> FindSelectObject(int, int, bool) override { return {}; }
    std::optional<FoundNpc> FindSpecialNPC(std::string_view name) const override { return m_Real.FindSpecialNPC(name); }
    int GetNPCRelation(int) const override { return 0; }
    bool LockSomeoneUseSkill(int, int) override { return false; }
    bool LockSomeoneAction(int) override { return false; }
    bool DropShownTarget() override { return m_Real.DropShownTarget(); }
    bool LockObjectAction(int) override { return false; }
    bool UseSkill(int, int, int, int) override { return false; }
    void ApplyInviteTeam(int) override {}
    void ApplyAddTeam(int) override {}
    void TradeApplyStart(int, bool) override {}
    bool GetTradeState() const override { return false; }
    int GetOwnValue(int) const override { return 0; }
    int GetTaskValue(int) const override { return 0; }
    bool ThrowAwayItem(int) override { return false; }
    void MoveItem(int, int, int, int, int) override {}
    std::vector<KUiShopGoods> GetSuperShop(int) const override { return {}; }
    bool ChatSpecialPlayer(const KUiPlayerItem&, std::string_view) override { return false; }
    void DrawCustom(int, int, int, int, int) override {}
    void PlayPlayerSprite(std::string_view file, int dx, int dy) override { m_Real.PlayPlayerSprite(file, dx, dy); }
    uint32_t GetLoopCount() const override { return m_Real.GetLoopCount(); }
    uint32_t GetPing() const override { return m_Real.GetPing(); }
    const KPlayer& GetPlayer() const override { return m_Real.GetPlayer(); }
    const KNpc& GetPlayerNpc() const override { return m_Real.GetPlayerNpc(); }
    const KNpc& GetNpc(int npc) const override { return m_Real.GetNpc(npc); }
    const KItem& GetItem(int item) const override { return m_Real.GetItem(item); }
    const KBuySell& GetShops() const override { return m_Real.GetShops(); }
    const KSubWorld& GetWorld() const override { return m_Real.GetWorld(); }
    const KTeam& GetTeam() const override { return m_Real.GetTeam(); }
    std::vector<KRPosition2> GetWalkingRoute() const override { return m_Real.GetWalkingRoute(); }
    KPlayerAI& GetPlayerAI() override { return m_Real.GetPlayerAI(); }
    bool& GetTeamAutoAccept() override { return m_Real.GetTeamAutoAccept(); }

private:
    // An empty std::any stands for no answer.
    std::any Dispatch(const ShellCall<OperationFamily>&) override { return {}; }
    std::any Dispatch(const ShellCall<QueryFamily>& call) override {
        // This one query is put to the real core again with the argument of the original call. Any
        // other query gets an empty result.
        if (const auto* who = call.ArgumentsOf(GD_ROLE_BASE_INFO))
            return m_Real.GetGameData(GD_ROLE_BASE_INFO, std::get<0>(*who));
        return {};
    }
    std::any Dispatch(const ShellCall<TeamOperationFamily>&) override { return {}; }
    std::any Dispatch(const ShellCall<TongOperationFamily>& call) override {
        // The request is kept but never answered, so the window's lists change only through the
        // cache file and what a test hands it.
        calls.push_back(call);
        return {};
    }

    iCoreShell& m_Real;
};

class RankAndTongTest : public support::LiveHudFixture {
protected:
    void SetUp() override {
        LiveHudFixture::SetUp();
        g_UiBase.Init();  // the user's folders
    }

    static KuiRankInfo* Rank() { return Windows().Find<KuiRankInfo>(WindowTag::Rank); }

    // Returns the ladder ids asked for since the last reading and empties the record, so each
    // check covers just the step before it.
    std::vector<uint32_t> Queries() {
        std::vector<uint32_t> ladders;
        for (const QueryLadderPacket& query : Sent<QueryLadderPacket>()) ladders.push_back(uint32_t{query.ladderId});
        TakeSent();
        return ladders;
    }

    // A server command travels as a chat line on channel UINT32_MAX, with the command in the
    // sender field and the argument as its text. The length is one byte, so the argument may not
    // be longer than 255 bytes.
    static void ServerCommand(std::string_view command, std::string_view argument) {
        ChannelChatMessage line{.channelId = UINT32_MAX, .textLength = static_cast<uint8_t>(argument.size())};
        SetFieldText(line.sender, command);
        Receive(line, argument);
    }

    // Ten rows, of which those of empty names are empty.
    static void ReceiveRows(int ladderId, std::vector<DisplayView> names) {
        // The rows start out zeroed, and at most as many names may be given as the message has
        // rows. An empty name still uses up its row and its value: of three names with the second
        // empty, the third carries 998.
        LadderResultMessage message{.ladderId = static_cast<int16_t>(ladderId), .unused = {}, .rows = {}};
        for (size_t i = 0; i < names.size(); ++i) {
            SetFieldText(message.rows[i].text, utf2tcvn(names[i]));
            message.rows[i].value = static_cast<int32_t>(1000 - i);
        }
        Receive(message);
    }

    static std::vector<std::string> Shown(const engine::ListView& list, int labelTag) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.ItemCount(); ++i) {
            // A row without the label gives "?" instead of being skipped, so the result keeps one
            // text for each row and a missing label shows up in the comparison.
            const auto* label = list.Item(i)->FindByTag<engine::Label>(labelTag);
            texts.push_back(label ? label->Text().str() : "?");
        }
        return texts;
    }
};

// ---- Ranking

TEST_F(RankAndTongTest, TheServersCommandOpensOnTheFirstTabAndOnlyAnotherChoiceAsks) {
    // Opening by command leaves page 0 and tab 0 chosen without any query. From there a query goes
    // out when the choice changes, and tab n asks for ladder n + 1, so tab 1 asks for 2.
    ServerCommand("//OPENWINDOW//", "RANKINFO");
    KuiRankInfo* rank = Rank();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->CurrentPage(), 0);
    EXPECT_EQ(rank->CurrentTab(), 0);
    EXPECT_THAT(Queries(), IsEmpty());

    rank->ChooseTab(1);
    EXPECT_THAT(Queries(), ElementsAre(2u));
    rank->ChooseTab(1);
    EXPECT_THAT(Queries(), IsEmpty());

    // The ladders do not depend on the page: a new page asks for its first tab's, ladder 1.
    rank->ChoosePage(2);
    EXPECT_EQ(rank->CurrentTab(), 0);
    EXPECT_THAT(Queries(), ElementsAre(1u));
    std::vector<std::string> headings;
    rank->Walk([&headings](engine::Node& node) {
        // Tags 20 to 26 are the column headings. Hidden ones are left out, so the check covers
        // just the columns that page 2 uses.
        if (node.Tag() >= 20 && node.Tag() <= 26 && node.IsVisible()) headings.push_back(node.ShownText());
        return true;
    });
    EXPECT_THAT(headings, ElementsAre("Hạng", "Tên", "Cấp độ", "Hệ phái", "Công lực", "Lãnh địa"));

    // Page 3 has no tab to show, yet its first is chosen.
    rank->ChoosePage(3);
    // Tags 10 to 13 are the tab buttons. None is visible on this page, yet ladder 1 is still asked
    // for, so the query does not hang on a visible button.
    int shownTabs = 0;
    rank->Walk([&shownTabs](engine::Node& node) {
        if (node.Tag() >= 10 && node.Tag() <= 13 && node.IsVisible()) ++shownTabs;
        return true;
    });
    EXPECT_EQ(shownTabs, 0);
    EXPECT_EQ(rank->CurrentTab(), 0);
    EXPECT_THAT(Queries(), ElementsAre(1u));
}

TEST_F(RankAndTongTest, RowsAreListedOnceAndInOrderWhileEmptyOnesAreOnlyCounted) {
    Social().OpenRankInfo();
    KuiRankInfo& rank = *Rank();
    rank.ChooseTab(2);
    ASSERT_THAT(Queries(), ElementsAre(3u));

    ReceiveRows(3, {"Lý Thanh Vân", "", "Đinh Lực"});
    Frame();
    // A second message for the same ladder is added below the first rather than replacing it. The
    // rank label counts listed rows, so the name from the third row of the first message is ranked
    // 2 and the new one 3. The value 1000 comes back at the end, which shows that rows keep their
    // order of arrival and are not sorted by value.
    ReceiveRows(3, {"Mai Lan"});
    Frame();
    EXPECT_THAT(Shown(rank.RankList(), 3), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Shown(rank.RankList(), 2), ElementsAre("Lý Thanh Vân", "Đinh Lực", "Mai Lan"));
    EXPECT_THAT(Shown(rank.RankList(), 4), ElementsAre("1000", "998", "1000"));

    // Every arrival counts all ten rows, empty or not.
    KIniFile cache;
    // The file is read back from disk, so the count must have been saved by the window already. It
    // is 20 after two messages, although three rows are listed.
    ASSERT_TRUE(cache.Load(KuiRankInfo::CacheFilePath()));
    EXPECT_EQ(cache.GetInteger("3", "Count"), 2 * kLadderRowCount);

    // Another tab empties the list.
    rank.ChooseTab(0);
    Frame();
    EXPECT_EQ(rank.RankList().ItemCount(), 0);
}

TEST_F(RankAndTongTest, TheServersLadderListReplacesTheWindowWithOneThatAsks) {
    Social().OpenRankInfo();
    // Moving to page 1 makes the later page 0 a sign that the window is a new one. The query this
    // sends is dropped, so that the check at the end sees only what the new window asks.
    Rank()->ChoosePage(1);
    TakeSent();
    LadderListMessage list{.length = 0, .count = 2};
    const int32_t ids[] = {7, 8};
    // The ids follow the fixed part of the message as raw 32-bit integers, two of them to match
    // the count.
    Receive(MakePacket(list, std::string_view(reinterpret_cast<const char*>(ids), sizeof(ids))));
    KuiRankInfo* rank = Rank();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->CurrentPage(), 0);
    // The list is a static member, shared by all windows of this type, so the test sets a lower
    // bound and not an exact size.
    EXPECT_GE(KuiRankInfo::m_IndexData.size(), 2u);
    // Tab 3 still asks for ladder 4: the ids 7 and 8 that were received do not change which ladder
    // a tab stands for.
    rank->ChooseTab(3);
    EXPECT_THAT(Queries(), ElementsAre(4u));
}

// ---- The guild window

TEST_F(RankAndTongTest, APlayerWithoutAGuildIsToldHowToJoinOne) {
    // The real core's player has no guild here, so the talk box opens in place of the guild
    // window.
    Social().OpenTong();
    EXPECT_EQ(Windows().Find(WindowTag::Tong), nullptr);
    auto* talk = Windows().Find<KuiNpcTalk>(WindowTag::NpcTalk);
    ASSERT_NE(talk, nullptr);
    // Each of its three lines is a row of its own; rows go down the box.
    std::map<float, std::string, std::greater<>> rows;
    // One line of text may be made of several labels. Those at the same height are joined in the
    // order of the walk, and std::greater puts the largest y, the top row, first.
    talk->Walk([&rows](engine::Node& node) {
        if (dynamic_cast<const engine::Label*>(&node)) rows[node.Position().y] += node.ShownText();
        return true;
    });
    std::vector<std::string> shown;
    for (const auto& [y, row] : rows) shown.push_back(row);
    EXPECT_THAT(shown, testing::ElementsAre("1.Đến Selvar đài gặp Cơ Xương nếu muốn lập quốc.",
                                            "2.Xin gia nhập Lãnh địa hãy tìm gặp Lãnh Chúa hoặc Đại Thần.",
                                            "3.Gia nhập Lãnh địa mới có thể xem tin tức Lãnh Địa."));
}

// Opens the guild window over a GuildShell, with a cache file prepared for two guilds. The file
// has to be saved before the window is used, since its tabs read their lists from there.
class TongTest : public RankAndTongTest {
protected:
    static constexpr DisplayView kGuild = "Bang Rồng";

    void SetUp() override {
        RankAndTongTest::SetUp();
        // The join times below are reckoned from this clock, so it is moved before they are
        // written; moving it afterwards would change the number of days shown.
        engine::clock::Advance(1'000'000'000);
        KIniFile cache;
        const std::string members = utf2tcvn(kGuild) + "_Member";
        // A section is named after the guild and the list, and its entries have keys that begin
        // with their index. The count says 3 while only entries 0 and 1 are written, which tests
        // how a gap is shown.
        cache.WriteInteger(members, "Count", 3);
        cache.WriteString(members, "0_Name", utf2tcvn("Lý Thanh"));
        cache.WriteString(members, "0_AgName", utf2tcvn("Hộ pháp"));
        // 3 * 86400 seconds is three full days, shown later as " 3 ngày ". Entry 1 lies 60 seconds
        // ahead of the clock instead.
        cache.WriteInteger(members, "0_AddTime", static_cast<int>(engine::clock::WallSeconds() - 3 * 86400));
        cache.WriteString(members, "1_Name", "Hoa123456789");
        cache.WriteInteger(members, "1_AddTime", static_cast<int>(engine::clock::WallSeconds() + 60));
        // Entry 2 is missing.
        cache.WriteInteger(utf2tcvn(kGuild) + "_Manager", "Count", 0);
        // A negative count in another guild's section, for the test that switches to that guild.
        cache.WriteInteger("Bang Hổ_Member"_tcvn, "Count", -1);
        ASSERT_TRUE(cache.Save(KuiTongInfo::CacheFilePath()));

        m_pShell = std::make_unique<GuildShell>(*g_pCoreShell);
        m_pTong = &Windows().Open<KuiTongInfo>(WindowTag::Tong, *m_pShell);
        // The name decides which cache sections are read. A figure of 0 is not the leader's, and
        // an elder count of 0 means that there are no elders to ask for.
        m_pTong->SetTongInfo({.name = utf2tcvn(kGuild), .recruiting = true, .elderCount = 0}, 0);
    }

    // Records the guild requests from here on.
    GuildShell& WatchRequests() const {
        // Forgets what the window asked for earlier, so that later counts start from zero. The
        // shell goes on recording, and the returned reference sees new calls as they come.
        m_pShell->calls.clear();
        return *m_pShell;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        const engine::ListView& list = *m_pTong->MemberList();
        for (int i = 0; i < list.ItemCount(); ++i) {
            titles.push_back(list.Item(i)->FindByName<engine::Button>("TextButton")->Title().Text().str());
        }
        return titles;
    }

    // Null when no question is open, which the tests use as the sign that nothing was asked.
    PopupLayer* Popup() const { return m_pTong->FindByTag<PopupLayer>(KuiTongInfo::kPopupTag); }

    std::string PopupText() const {
        std::string text;
        if (PopupLayer* popup = Popup()) {
            // Every node adds its text and a "|", so the texts of neighbouring nodes cannot run
            // together and match by accident. Without a popup the result is empty.
            popup->Walk([&text](engine::Node& node) {
                text += node.ShownText() + "|";
                return true;
            });
        }
        return text;
    }

    std::unique_ptr<GuildShell> m_pShell;
    KuiTongInfo* m_pTong = nullptr;
};

TEST_F(TongTest, TabsReadTheCacheAndAskTheCoreForWhatItLacks) {
    GuildShell& shell = WatchRequests();
    // The first press finds three entries in the cache and sends no request, as the total of one
    // after the next two tabs shows. The missing entry is still listed, with an empty name, and an
    // empty title is shown as "Vô hiệu".
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    EXPECT_EQ(m_pTong->ShownKind(), enumTONG_MEMBER);
    EXPECT_THAT(Titles(), ElementsAre("1.Lý Thanh[Hộ pháp]", "2.Hoa123456789[Vô hiệu]", "3.[Vô hiệu]"));

    // A section that holds nothing is asked for; the elders are not, for the guild counts none.
    m_pTong->buttonCallBackFunc(KuiTongInfo::kManagerTab);
    m_pTong->buttonCallBackFunc(KuiTongInfo::kDirectorTab);
    // Of the two tabs just pressed only the managers' asked: its section has a count of 0, while
    // the elders are ruled out by the guild's own figure.
    ASSERT_EQ(shell.Calls(TONGOP_REQUEST_DATA).size(), 1u);
    const KUiGameObjectWithName request = std::get<0>(shell.Calls(TONGOP_REQUEST_DATA)[0]);
    EXPECT_EQ(request.name, utf2tcvn(kGuild));
    EXPECT_EQ(request.kind, enumTONG_MANAGER);

    // The tab of a list that holds entries drops them, erases the cache's section and asks again.
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    EXPECT_THAT(m_pTong->List(enumTONG_MEMBER), IsEmpty());
    ASSERT_EQ(shell.Calls(TONGOP_REQUEST_DATA).size(), 2u);
    EXPECT_EQ(std::get<0>(shell.Calls(TONGOP_REQUEST_DATA)[1]).kind, enumTONG_MEMBER);
    KIniFile cache;
    // The file is loaded afresh to show that the section is gone from disk and not just from the
    // window's memory.
    ASSERT_TRUE(cache.Load(KuiTongInfo::CacheFilePath()));
    EXPECT_FALSE(cache.Find(utf2tcvn(kGuild) + "_Member", "Count"));

    // A negative count gives nothing, and nothing is asked.
    m_pTong->SetTongInfo({.name = "Bang Hổ"_tcvn}, 0);
    m_pTong->buttonCallBackFunc(KuiTongInfo::kManagerTab);
    // The other tab is pressed first and its calls are dropped, so that anything recorded
    // afterwards comes from the member tab alone. Unlike a count of 0, a count of -1 does not lead
    // to a request.
    shell.calls.clear();
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    EXPECT_THAT(m_pTong->List(enumTONG_MEMBER), IsEmpty());
    EXPECT_THAT(shell.calls, IsEmpty());
}

TEST_F(TongTest, AMembersDetailsShowTheShortNameTheDaysAndThePoints) {
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    KPilgarlicItem rich{.name = "Hoa12345678", .contribution = 120034, .joinTime = engine::clock::WallSeconds()};
    // The new member goes behind the three cached ones, which gives it index 3 in the cases below.
    m_pTong->AddMembers(enumTONG_MEMBER, {&rich, 1});
    ASSERT_EQ(m_pTong->MemberList()->ItemCount(), 4);

    struct Case {
        int index;
        std::string name, time, contribution;
    };
    const Case cases[] = {
        {0, "Lý Thanh", " 3 ngày ", " 0 điểm "},
        {1, "Hoa123456789...", "Mới gia nhập", " 0 điểm "},  // 12 bytes, and joined ahead of the clock
        {3, "Hoa12345678", "Mới gia nhập", " 12V 34 điểm "},
    };
    // Each pick refills the same three labels. A name of 12 bytes gets the dots and one of 11 is
    // shown whole. Points are split at 10,000: 120034 is 12 * 10000 + 34, hence "12V 34". Joining
    // at this very moment and joining in the future both read as newly joined.
    for (const auto& [index, name, time, contribution] : cases) {
        m_pTong->selectedItemEvent(index);
        EXPECT_EQ(m_pTong->DetailName()->Text(), name) << index;
        EXPECT_EQ(m_pTong->DetailTime()->Text(), time) << index;
        EXPECT_EQ(m_pTong->DetailContribution()->Text(), contribution) << index;
    }
}

TEST_F(TongTest, MemberActionsNameTheirTargetAndAreSentOnlyWhenConfirmed) {
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    GuildShell& shell = WatchRequests();

    // Before any pick the first entry is named, in the question and in the request.
    m_pTong->oktouchEvent(KuiTongInfo::kExpel, engine::TouchPhase::Ended);
    EXPECT_THAT(PopupText(), testing::HasSubstr("Bạn xác nhận trục xuất Lý Thanh phải không?"));
    // The list is disabled while the question is open, so the picked member cannot change under
    // it, and closing the question enables it again.
    EXPECT_FALSE(m_pTong->MemberList()->IsEnabled());
    Popup()->closePopLayer(1);
    EXPECT_TRUE(m_pTong->MemberList()->IsEnabled());

    // Leaving names the player; a cancelled hand-over sends nothing.
    m_pTong->oktouchEvent(KuiTongInfo::kLeave, engine::TouchPhase::Ended);
    // Any of the positive numbers used in these tests, 1, 4 and 7, confirms; 0 and -1 cancel.
    Popup()->closePopLayer(4);
    m_pTong->selectedItemEvent(1);
    m_pTong->oktouchEvent(KuiTongInfo::kHandOver, engine::TouchPhase::Ended);
    EXPECT_THAT(PopupText(), testing::HasSubstr("nhường chức Bang chủ cho Hoa123456789"));
    Popup()->closePopLayer(0);

    // The title pad: cancelled, nothing; confirmed, the typed title for the picked member.
    m_pTong->oktouchEvent(KuiTongInfo::kRetitle, engine::TouchPhase::Ended);
    auto* pad = m_pTong->FindByTag<KuiTongGetString>(KuiTongInfo::kStringPadTag);
    ASSERT_NE(pad, nullptr);
    pad->Box()->SetText("Phó bang");
    pad->Cancel();
    m_pTong->oktouchEvent(KuiTongInfo::kRetitle, engine::TouchPhase::Ended);
    // The pad is looked up again because the earlier pointer belongs to the one that was
    // cancelled.
    pad = m_pTong->FindByTag<KuiTongGetString>(KuiTongInfo::kStringPadTag);
    ASSERT_NE(pad, nullptr);
    pad->Box()->SetText("Phó bang");
    pad->Confirm();
    m_pTong->oktouchEvent(KuiTongInfo::kOther, engine::TouchPhase::Ended);

    const auto actions = shell.Calls(TONGOP_MEMBER_ACTION);
    // Six presses leave four requests: the hand-over and the first title were cancelled. The last
    // button sends at once, with no question to confirm.
    ASSERT_EQ(actions.size(), 4u);
    const KTongActionParam expel = std::get<0>(actions[0]);
    EXPECT_EQ(expel.action, 0);
    EXPECT_EQ(expel.scope, enumTONG_MEMBER);
    EXPECT_EQ(expel.targetName, utf2tcvn("Lý Thanh"));
    const KTongActionParam leave = std::get<0>(actions[1]);
    EXPECT_EQ(leave.action, 3);
    // Leaving is not aimed at the entry in the list, so it carries -1 as the actor and the
    // player's own name as the target.
    EXPECT_EQ(leave.actor, -1);
    EXPECT_EQ(leave.targetName, m_pTong->OwnName());
    const KTongActionParam title = std::get<0>(actions[2]);
    EXPECT_EQ(title.action, 7);
    EXPECT_EQ(title.text, utf2tcvn("Phó bang"));
    // The member picked before the cancelled hand-over is still the target here, so cancelling
    // does not undo the pick.
    EXPECT_EQ(title.targetName, "Hoa123456789");
    const KTongActionParam other = std::get<0>(actions[3]);
    EXPECT_EQ(other.action, 13);
    // The title typed just before must not be carried into the next request.
    EXPECT_EQ(other.text, "");
}

TEST_F(TongTest, TheNoticeAsksBeforeItIsSentAndTheRecruitButtonIsTheLeaders) {
    m_pTong->buttonCallBackFunc(KuiTongInfo::kMemberTab);
    GuildShell& shell = WatchRequests();
    engine::EditBox& box = *m_pTong->NoticeBox();

    // The same text asks nothing; the box is emptied either way.
    box.SetText("");
    // The guild was set up without a notice, so an empty text counts as unchanged and no question
    // opens.
    m_pTong->editBoxEditingDidEnd();
    EXPECT_EQ(Popup(), nullptr);

    box.SetText("Tối nay công thành");
    m_pTong->editBoxEditingDidEnd();
    // The box is already empty while the question is open, so the text sent on confirming has to
    // come from a copy that the window keeps.
    EXPECT_EQ(box.Text(), "");
    ASSERT_NE(Popup(), nullptr);
    Popup()->closePopLayer(7);
    ASSERT_EQ(shell.Calls(TONGOP_SET_NOTICE).size(), 1u);
    EXPECT_EQ(std::get<0>(shell.Calls(TONGOP_SET_NOTICE)[0]), utf2tcvn("Tối nay công thành"));

    // Cancelled, the label keeps the text and the shown list is asked for again.
    box.SetText("Nghỉ");
    m_pTong->editBoxEditingDidEnd();
    Popup()->closePopLayer(-1);
    EXPECT_EQ(m_pTong->NoticeLabel()->Text(), "Nghỉ");
    // Still the one notice from before; the cancelled text was not sent, and the single data
    // request is the one for the shown list.
    EXPECT_EQ(shell.Calls(TONGOP_SET_NOTICE).size(), 1u);
    EXPECT_EQ(shell.Calls(TONGOP_REQUEST_DATA).size(), 1u);

    m_pTong->buttonCallBackFunc(KuiTongInfo::kRecruit);
    EXPECT_THAT(shell.Calls(TONGOP_SET_OPTION), IsEmpty());
    // The figure is 0 here, so the press sends nothing and the button goes on showing that the
    // guild recruits.
    EXPECT_TRUE(m_pTong->RecruitButton()->IsHighlighted());
    m_pTong->SetTongInfo({.name = utf2tcvn(kGuild), .recruiting = true}, KuiTongInfo::kLeaderFigure);
    m_pTong->buttonCallBackFunc(KuiTongInfo::kRecruit);
    ASSERT_EQ(shell.Calls(TONGOP_SET_OPTION).size(), 1u);
    // With the leader's figure the same press asks for the opposite of the present state:
    // recruiting is true, so false is sent.
    EXPECT_FALSE(std::get<0>(shell.Calls(TONGOP_SET_OPTION)[0]));
}

// ---- The guild form

TEST_F(RankAndTongTest, TheFoundingFormWantsACampAndANameAndTheAppointingOneARank) {
    SetClientCallback(&m_callback);
    Social().CoreDataChanged(CoreNotification(NTF_OPEN_TONG_CREATE));
    auto* sheet = Windows().Find<KuiTongSheet>(WindowTag::TongSheet);
    ASSERT_NE(sheet, nullptr);

    sheet->Box()->SetText("Rồng Xanh");
    // A name is typed but no camp is chosen, so confirming gives the first of the two messages and
    // the form stays open.
    sheet->buttonCallBackFunc(KuiTongSheet::kConfirmTag);
    sheet->oktouchEvent(2, engine::TouchPhase::Ended);
    sheet->oktouchEvent(1, engine::TouchPhase::Ended);
    // The second choice replaces the first and takes over the yellow title. Choice() is not the
    // button's index: button 1 stands for 3.
    EXPECT_EQ(sheet->Choice(), 3);
    EXPECT_EQ(sheet->ChoiceButton(1)->Title().GetColor(), (Color{255, 255, 0}));
    EXPECT_EQ(sheet->ChoiceButton(2)->Title().GetColor(), (Color{255, 255, 255}));
    sheet->Box()->SetText("");
    // Now the camp is there and the name is missing, which gives the second message.
    sheet->buttonCallBackFunc(KuiTongSheet::kConfirmTag);
    EXPECT_THAT(SystemMessages(), ElementsAre("Xin mời chọn phe phái", "Xin mời nhập tên bang"));
    EXPECT_TRUE(Windows().IsOpen(WindowTag::TongSheet));

    KuiTongSheet& appoint = Windows().Open<KuiTongSheet>(
        WindowTag::TongSheet, RESULT_TYPE_APPOINT, DisplayView("Bổ nhiệm"), DisplayView("Mai Lan"), enumTONG_MEMBER, 0);
    // The name to appoint is fixed by the caller, so the box cannot be edited, and the rank is all
    // that is left to choose.
    EXPECT_FALSE(appoint.Box()->IsEnabled());
    // Without a rank the form refuses and stays open; once button 0 has set one, the same press
    // closes it.
    appoint.buttonCallBackFunc(KuiTongSheet::kConfirmTag);
    EXPECT_TRUE(Windows().IsOpen(WindowTag::TongSheet));
    appoint.oktouchEvent(0, engine::TouchPhase::Ended);
    EXPECT_EQ(appoint.Choice(), enumTONG_DIRECTOR);
    appoint.buttonCallBackFunc(KuiTongSheet::kConfirmTag);
    EXPECT_FALSE(Windows().IsOpen(WindowTag::TongSheet));
}

}  // namespace
