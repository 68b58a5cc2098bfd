#include "ui/misc/information.h"

#include <utility>

#include "base/encoded_text.h"
#include "core/core_shell.h"

namespace {

constexpr TextLook kChoiceText{22, {37, 113, 186}};
constexpr float kLeftChoiceX = 74;
constexpr float kRightChoiceX = 297;
constexpr float kChoiceY = 11;
constexpr ButtonLook kAcknowledgeButton{"ui/textbg_1.png", "ui/textbg_2.png"};
// Ahead of any window that opens while the box waits.
constexpr int kChoicePriority = engine::kWidgetTouchPriority - 1;

DisplayText WithoutMarkup(std::string_view text) {
    return tcvn2utf8(TClearStyleInEncodedText(TEncodeText(TReplaceText(text, "<enter>", "\n"))));
}

}  // namespace

KuiInformation::KuiInformation(iCoreShell& shell, std::string_view text, int kind, KUiPlayerItem player)
    : KuiWindow(TouchPolicy::Modal),
      m_Shell(shell),
      m_Box(AddBackground("ui/confirm_box/bg-box.png")),
      m_nKind(kind),
      m_Player(std::move(player)) {
    AddLabel(m_Box, {.text = WithoutMarkup(text),
                     .at = {30, m_Box.Height() - 14},
                     .anchor = kTopLeft,
                     .look = OutlinedText(18),
                     .box = {m_Box.Width() - 60, 0},
                     .align = Align::Center});

    switch (kind) {
        case SMCT_DEATH: AddChoice("Về thành dưỡng sức", m_Box.Width() / 2 - 50, SMCT_DEATH, true); break;
        case SMCT_DEATH_CHOICE:
            AddChoice("Về thành", kLeftChoiceX, SMCT_DEATH, true);
            AddChoice("Hồi sinh", kRightChoiceX, SMCT_DEATH_CHOICE, true);
            break;
        case kPlainInformation: {
            auto& button = AddButton(m_Box,
                                     {.title = "Đồng ý",
                                      .at = {m_Box.Width() / 2, 50},
                                      .anchor = kCenter,
                                      .look = kAcknowledgeButton,
                                      .titleLook = kChoiceText},
                                     [this] { closePopLayer(kConfirmChoice); });
            button.SetScale(1.5f);
            button.SetTouchPriority(kChoicePriority);
            break;
        }
        default: AddChoice("Đồng ý", kLeftChoiceX, kind, true); AddChoice("Từ chối", kRightChoiceX, kind, false);
    }
}

void KuiInformation::AddChoice(DisplayView title, float x, int request, bool accept) {
    auto& choice =
        m_Box.Add<engine::TextView>({.at = {x, kChoiceY}, .anchor = kBottomLeft}, title, kChoiceText.Style());
    choice.EnableTouch(kChoicePriority);
    choice.onTap = [this, request, accept] {
        Reply(request, accept);
        closePopLayer(accept ? kConfirmChoice : kCancelChoice);
    };
}

void KuiInformation::Reply(int request, bool accept) const {
    switch (request) {
        case SMCT_DEATH: return m_Shell.OperationRequest(OP_REVIVE, REVIVE_IN_TOWN);
        case SMCT_DEATH_CHOICE: return m_Shell.OperationRequest(OP_REVIVE, REVIVE_IN_PLACE);
        case SMCT_TEAM_INVITE: return m_Shell.TeamOperation(TEAMOP_REPLY_INVITE, m_Player, accept);
        case SMCT_TEAM_APPLY: return m_Shell.TeamOperation(TEAMOP_REPLY_APPLY, m_Player, accept);
        case SMCT_FRIEND_INVITE: return m_Shell.OperationRequest(OP_FRIEND_REPLY, m_Player.name, accept);
        case SMCT_TRADE_INVITE: return m_Shell.OperationRequest(OP_TRADE_INVITE_REPLY, m_Player, accept);
        case SMCT_GAME_INVITE: return m_Shell.OperationRequest(OP_GAME_INVITE_REPLY, m_Player, accept);
        case SMCT_TONG_INVITE: return m_Shell.TongOperation(TONGOP_REPLY_INVITE, m_Player, accept);
    }
}
