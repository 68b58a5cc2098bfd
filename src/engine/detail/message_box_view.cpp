/*
 * Draws the oldest pending message box as a shaded screen with a centred panel, which holds a
 * title bar, the text and one button. The director calls Refresh in its draw pass, just before it
 * visits the view, and the children are rebuilt from nothing when the box or the visible size has
 * changed. A tap on the panel dismisses the box and refreshes at once, so the next one in the
 * queue takes its place.
 */
#include "engine/detail/message_box_view.h"

#include <algorithm>
#include <limits>

#include "engine/label.h"

namespace engine {
namespace {

constexpr float kPanelWidth = 560;
constexpr float kMargin = 20;
constexpr float kTitleHeight = 48;
constexpr Size kButtonSize{140, 44};

constexpr Rgba kShade{0, 0, 0, 150};
constexpr Color kPanelColor{38, 42, 52};
constexpr Color kAccentColor{62, 96, 150};

constexpr TextStyle kHeadingStyle{.size = 22, .outline = kNoOutline};
constexpr TextStyle kTextStyle{.size = 20, .outline = kNoOutline, .box = {kPanelWidth - 2 * kMargin, 0}};

}  // namespace

// Handlers are offered a touch in ascending order of priority, so the lowest int puts this view
// ahead of the scene's.
MessageBoxView::MessageBoxView() { EnableTouch(std::numeric_limits<int>::min()); }

void MessageBoxView::Refresh() {
    const auto pending = PendingMessageBoxes();
    const auto first = pending.empty() ? std::nullopt : std::optional(pending.front());
    if (first == m_shown && GetSize() == VisibleSize()) return;
    m_shown = first;
    SetSize(VisibleSize());
    RemoveAllChildren();
    if (m_shown) Build(*m_shown);
}

void MessageBoxView::Build(const MessageBox& box) {
    const float furniture = kTitleHeight + kButtonSize.height + 3 * kMargin;
    TextStyle textStyle = kTextStyle;
    // Long text is cut to what the view's height leaves. The furniture is 48 + 44 + 3 * 20 = 152,
    // so a view 720 high gives the text at most 568.
    textStyle.box.height = std::min(MeasureText(box.text, kTextStyle).height, Height() - furniture);
    const Size size{kPanelWidth, textStyle.box.height + furniture};

    Add<ColorLayer>(kShade);
    auto& panel = Add<ColorLayer>({.at = GetSize().Center() - size.Center()}, kPanelColor, size);
    auto& bar =
        panel.Add<ColorLayer>({.at = {0, size.height - kTitleHeight}}, kAccentColor, Size(size.width, kTitleHeight));
    bar.Add<Label>({.at = {kMargin, kTitleHeight / 2}, .anchor = kMiddleLeft}, box.title, kHeadingStyle);
    panel.Add<Label>({.at = {kMargin, kButtonSize.height + 2 * kMargin}, .anchor = kBottomLeft}, box.text, textStyle);
    auto& button =
        panel.Add<ColorLayer>({.at = {(size.width - kButtonSize.width) / 2, kMargin}}, kAccentColor, kButtonSize);
    button.Add<Label>({.at = kButtonSize.Center()}, DisplayView("OK"), kHeadingStyle);
    m_panel = panel;
}

void MessageBoxView::OnTouchEnded(const Touch& touch) {
    if (!m_panel || !m_panel->HitTest(touch.position)) return;
    DismissMessageBox();
    // Until m_shown is renewed, OnTouchBegan would go on claiming touches for the dismissed box.
    Refresh();
}

}  // namespace engine
