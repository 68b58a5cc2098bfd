// The ranking window against the sandbox's ladders, and the guild window, which nothing in the game can open, shown
// with a guild prepared by hand.
#include <gmock/gmock.h>

#include <string>

#include "base/ini_file.h"
#include "engine/clock.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/game_world.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/protocol/ladder_messages.h"
#include "sample/npc_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/talk.h"
#include "support/scenario.h"
#include "ui/misc/npc_talk.h"
#include "ui/social/rank_info.h"
#include "ui/social/tong_info.h"
#include "ui/social/tong_pads.h"

namespace {

using testing::ElementsAre;

class RankAndTong : public support::Scenario {};

TEST_F(RankAndTong, TheEldersRankingsListTheLaddersRows) {
    EnterGame();
    Server().Get<sandbox::Talk>().Greet(Session(), sample::kNpcElder);
    RunFrames(2);
    Tap("Bảng xếp hạng");
    WaitFor(OfType<KuiRankInfo>());
    EXPECT_TRUE(Shows("Selvar bảng"));
    EXPECT_TRUE(Shows("Danh vọng"));
    // The whole server's ladder comes with the window, unasked; its numbers are levels, as the ladders' unit says.
    WaitUntil([this] { return Find<KuiRankInfo>().RankList().ItemCount() == 10; });
    EXPECT_TRUE(Shows("Lý Thanh Vân"));
    EXPECT_TRUE(Shows("95"));
    EXPECT_TRUE(Received<QueryLadderPacket>().empty());
    Screenshot("ranking-opened");

    // Of the second ladder every other row is empty, and is left out.
    Tap("Giáp sĩ");
    WaitFor("Ngô Gia Bảo");
    EXPECT_EQ(Find<KuiRankInfo>().RankList().ItemCount(), 5);
    Tap("Tổng hợp");
    WaitUntil([this] { return Find<KuiRankInfo>().RankList().ItemCount() == 10; });
    EXPECT_TRUE(Shows("80"));
    Screenshot("ranking");

    std::vector<uint32_t> asked;
    for (const QueryLadderPacket& query : Received<QueryLadderPacket>()) asked.push_back(uint32_t{query.ladderId});
    EXPECT_THAT(asked, ElementsAre(2u, 1u));

    Tap(Pic("ui/popup/popup-close-btn.png"));
    EXPECT_FALSE(Shows<KuiRankInfo>());
}

TEST_F(RankAndTong, WithoutAGuildTheGuildButtonHelpsAndAPreparedGuildShowsItsMembers) {
    EnterWorld();
    g_pGameWorld->Social().OpenTong();
    WaitFor(TextWith("Gia nhập Lãnh địa mới có thể xem tin tức Lãnh Địa."));
    Screenshot("guild-help");
    g_pGameWorld->Windows().Close(WindowTag::NpcTalk);
    RunFrames(2);

    // What a source of guild data would leave in the cache.
    const GameText guild = utf2tcvn("Bang Rồng");
    KIniFile cache;
    const std::string members = guild + "_Member";
    constexpr std::string_view kMembers[] = {"Lý Thanh", "Mai Lan", "Đinh Lực", "Ngô Gia Bảo"};
    cache.WriteInteger(members, "Count", static_cast<int>(std::size(kMembers)));
    for (size_t i = 0; i < std::size(kMembers); ++i) {
        cache.WriteString(members, std::to_string(i) + "_Name", utf2tcvn(DisplayView(kMembers[i])));
        cache.WriteInteger(members, std::to_string(i) + "_AddTime",
                           static_cast<int>(engine::clock::WallSeconds() - 86400 * 5 * static_cast<int>(i)));
    }
    cache.WriteString(members, "0_AgName", utf2tcvn("Hộ pháp"));
    ASSERT_TRUE(cache.Save(KuiTongInfo::CacheFilePath()));

    auto& tong = g_pGameWorld->Windows().Open<KuiTongInfo>(WindowTag::Tong, g_pGameWorld->Shell());
    tong.SetTongInfo({.name = guild, .recruiting = true, .memberCount = 4}, KuiTongInfo::kLeaderFigure);
    RunFrames(2);
    Tap(Spr("\\Spr\\Ui3\\帮派\\帮派－帮众.spr"_gbk));
    WaitFor("3.Đinh Lực[Vô hiệu]");
    Tap("3.Đinh Lực[Vô hiệu]");
    EXPECT_TRUE(Shows("Đinh Lực"));
    EXPECT_TRUE(Shows(" 10 ngày "));
    Screenshot("guild");

    // Appointing opens the form with the member's name, and a rank closes it.
    Tap("Bổ nhiệm");
    WaitFor(OfType<KuiTongSheet>());
    Tap("Đội trưởng");
    Tap(Spr("\\Spr\\Ui3\\帮派\\帮派创建-确定.spr"_gbk));
    EXPECT_FALSE(Shows<KuiTongSheet>());

    // A new notice is asked about first; kept back, it still shows.
    Fill(*tong.NoticeBox(), "Tối nay công thành");
    WaitFor("Thay đổi công cáo Bang hội");
    Tap("Hủy bỏ");
    EXPECT_TRUE(Shows("Tối nay công thành"));

    // A new title is typed in the pad.
    Tap("Đổi hiệu");
    WaitFor(OfType<KuiTongGetString>());
    Fill(*Find<KuiTongGetString>().Box(), "Phó bang");
    Tap(Spr("\\Spr\\Ui3\\特殊对话条\\输入文字条－确定.spr"_gbk));
    EXPECT_FALSE(Shows<KuiTongGetString>());

    Tap(Spr("\\Spr\\Ui3\\帮会界面\\Close.spr"_gbk));
    EXPECT_FALSE(Shows<KuiTongInfo>());
}

}  // namespace
