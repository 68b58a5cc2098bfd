/*
 * Stacks one button per entry in a frame that is either a given picture or drawn to size, and
 * passes the id of a tapped button to onAction. The constructor puts the frame at a provisional
 * place; SetPopupPos then moves it. With no buttons there is no frame, and SetPopupPos does
 * nothing.
 */
#include "ui/base/button_list_popup.h"

#include "ui/base/rounded_mask.h"

namespace {

constexpr float kMargin = 8;
constexpr float kButtonSpacing = 18;  // as the frame is sized; the buttons themselves keep kButtonPitch
constexpr float kFirstButtonDrop = 36;
constexpr float kButtonPitch = 64;
constexpr float kScreenMargin = 20;

}  // namespace

KuiButtonListPopup::KuiButtonListPopup(std::span<const BtnActionInfo> buttons, std::string_view framePicture,
                                       const ButtonLook& look)
    : KuiWindow(TouchPolicy::Dismiss) {
    if (buttons.empty()) return;

    m_pFrame = &addPopupFrame(framePicture, engine::Picture(look.normal).GetSize(), buttons.size());
    m_pFrame->Place({.at = VisibleSize().At(kTopCenter), .anchor = kTopLeft});
    SetBackground(*m_pFrame);

    Vec2 at{m_pFrame->Width() / 2, m_pFrame->Height() - kFirstButtonDrop};
    for (const BtnActionInfo& button : buttons) {
        AddButton(*m_pFrame, {.title = button.label, .at = at, .anchor = kCenter, .look = look, .tag = button.id},
                  [this](int id) {
                      // Looked up at the tap, so the owner can set onAction after construction.
                      if (onAction) onAction(id);
                  });
        at.y -= kButtonPitch;
    }
}

engine::Node& KuiButtonListPopup::addPopupFrame(std::string_view picture, Size buttonSize, size_t buttonCount) {
    if (!picture.empty()) return Add<engine::Sprite>(picture);

    const auto count = static_cast<float>(buttonCount);
    // Three buttons of 150 by 60 give a width of 150 + 16 = 166 and a height of 180 + 36 + 16 =
    // 232.
    const Size size{buttonSize.width + 2 * kMargin,
                    count * buttonSize.height + (count - 1) * kButtonSpacing + 2 * kMargin};
    auto& frame = Add<engine::Node>();
    frame.SetSize(size);
    frame.Adopt(KuiRoundedRectNodeUtil::CreateRoundedRectMaskNode(size, 10, 1, 10))
        .Add<engine::GradientLayer>(Color{76, 62, 85}, Color{40, 18, 4}, size);
    return frame;
}

void KuiButtonListPopup::SetPopupPos(Vec2 point) {
    if (!m_pFrame) return;
    const Size screen = VisibleSize();
    // The position is the frame's top-left corner and y grows upwards, so the frame reaches down
    // to y minus its height. On a screen 1136 wide, a frame of 160 by 200 asked for at (1050, 100)
    // goes to (956, 220).
    Vec2 at{point.x < 0 ? kScreenMargin : point.x, point.y > screen.height ? screen.height - kScreenMargin : point.y};
    if (point.x + m_pFrame->Width() > screen.width) at.x = screen.width - m_pFrame->Width() - kScreenMargin;
    if (point.y < m_pFrame->Height()) at.y = m_pFrame->Height() + kScreenMargin;
    m_pFrame->SetPosition(at);
}
