// The ranking window, the guild window and the guild form.
#include <utility>
#include <vector>

#include "base/encoded_text.h"
#include "core/core_shell.h"
#include "game/dialogue_windows.h"
#include "game/game_world.h"
#include "game/social_windows.h"
#include "ui/social/rank_info.h"
#include "ui/social/tong_info.h"
#include "ui/social/tong_pads.h"

namespace {

// What a player without a guild is told.
constexpr DisplayView kTongHelp =
    "1.Đến Selvar đài gặp Cơ Xương nếu muốn lập quốc.\n2.Xin gia nhập Lãnh địa hãy tìm gặp Lãnh Chúa hoặc Đại "
    "Thần.\n3.Gia nhập Lãnh địa mới có thể xem tin tức Lãnh Địa.";

}  // namespace

// Called once from the constructor, after the people windows have been set up.
void SocialWindows::SubscribeRankAndTong() {
    m_Handlers.On(NTF_RANK_INDEX, [this](const std::vector<KRankIndex>& ladders) {
        // The index itself brings the window up. It is opened with false, without the default data
        // that OpenRankInfo asks for, because the list that has just arrived fills it.
        m_Windows.Open<KuiRankInfo>(WindowTag::Rank, m_Shell, false).NewIndexArrive(ladders, true);
    });
    m_Handlers.On(NTF_RANK_DATA, [this](int ladderId, const std::vector<KRankMessage>& rows) {
        // Rows fill a ranking window that is already open; they never open one, so rows that come
        // after it was closed are dropped.
        if (auto* window = m_Windows.Find<KuiRankInfo>(WindowTag::Rank)) window->NewRankArrive(ladderId, rows);
    });
    m_Handlers.On(NTF_OPEN_TONG_CREATE, [this] { OpenTongCreateSheet(); });
}

void SocialWindows::OpenRankInfo() { m_Windows.Open<KuiRankInfo>(WindowTag::Rank, m_Shell, true); }

void SocialWindows::ladderCallBackFunc() { m_Shell.OperationRequest(OP_LADDER_OPEN); }

void SocialWindows::OpenTong() {
    if (m_Windows.IsOpen(WindowTag::Tong)) return;
    // The guild record doubles as the test for membership: no record means no guild, and the help
    // is shown instead.
    if (const auto info = m_Shell.TongOperation(TONGOP_GET_INFO)) {
        m_Windows.Open<KuiTongInfo>(WindowTag::Tong, m_Shell).SetTongInfo(*info, 0);
        return;
    }
    // The help is written in UTF-8 here and is converted to TCVN before it is encoded for the
    // dialogue.
    m_World.Dialogue().CreatNpcTalk({{.text = TEncodeText(utf2tcvn(kTongHelp))}}, true);
}

void SocialWindows::OpenTongCreateSheet() {
    m_Windows.Open<KuiTongSheet>(WindowTag::TongSheet, RESULT_TYPE_CREATE, DisplayView("Thành lập Lãnh địa"),
                                 DisplayView(), 0, 0);
}
