/*
 * Keeps two independent displays. UpdateImmediaText sets the standing notice and the end of its
 * countdown, while Refresh writes the time left and matches the icon of requests to the number of
 * waiting notices. The countdown has no timer of its own and moves on only when Refresh is called.
 */
#include "game/hud/notice_board.h"

#include "base/encoded_text.h"
#include "base/format.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/sprite.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/system_messages.h"
#include "game/window_stack.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr float kTextSize = 14;
constexpr Size kImmediateBox{640, 136};
constexpr float kNoticeCountSize = 18;
constexpr uint8_t kPulseOpacity = 88;
constexpr Vec2 kNoticeShown{-70, 0};

}  // namespace

NoticeBoard::NoticeBoard(KGameWorld& world)
    : m_World(world),
      m_TimerLabel(AddLabel(*this, {.at = {60, VisibleSize().height - 140}, .look = OutlinedText(kTextSize)})),
      m_ImmediateText(AddLabel(
          *this, {.at = {60, VisibleSize().height - 280}, .look = OutlinedText(kTextSize), .box = kImmediateBox})) {
    auto& menu = Add<engine::Menu>({.at = {VisibleSize().width / 2 - 80, 160}});
    auto& item =
        menu.Add<engine::PictureItem>({.at = {2 * menu.Width(), 0}, .anchor = kBottomLeft},
                                      engine::ButtonPictures{"ui/tools/icon-loi-moi.png", "ui/tools/icon-loi-moi.png"});
    item.onTap = [&world] {
        if (!world.Windows().IsTouchBlocked()) world.Messages().noticeCallback();
    };
    AddPicture(item, "ui/tools/bg-noti.png", {33, 35});
    m_pNoticeCount = &AddLabel(item, {.at = {41, 41}, .look = OutlinedText(kNoticeCountSize)});
    m_pNoticeCount->SetName("noticenum");
    // One pulse lasts 1.5 seconds. It is started once here, so Refresh need only show or hide the
    // icon.
    item.RunAction(engine::action::RepeatForever(engine::action::Sequence(
        {engine::action::FadeTo(0.5f, kPulseOpacity), engine::action::FadeTo(1, engine::kOpaque)})));
    item.SetVisible(false);
    m_pNoticeItem = &item;
}

// The text is replaced whatever `seconds` is, and an empty one clears the label. The style is
// stripped from the encoded form, so encoding has to come first and the conversion to UTF-8 last.
void NoticeBoard::UpdateImmediaText(const GameText& text, int seconds) {
    if (seconds > 0) {
        m_nTimerStart = engine::clock::WallSeconds();
        m_nTimerEnd = m_nTimerStart + seconds;
    } else if (seconds == 0) {
        m_nTimerStart = m_nTimerEnd = 0;
        m_TimerLabel.SetText({});
    }
    // Colours and pictures have no place in a plain label.
    m_ImmediateText.SetText(text.empty() ? DisplayText() : tcvn2utf8(TClearStyleInEncodedText(TEncodeText(text))));
}

void NoticeBoard::Refresh() {
    const size_t count = m_World.Messages().NoticeCount();
    if (count > 0) {
        if (!m_pNoticeItem->IsVisible()) {
            m_pNoticeItem->SetVisible(true);
            // The position is set only when the icon changes from hidden to shown, not on each
            // refresh.
            m_pNoticeItem->SetPosition(kNoticeShown);
        }
        m_pNoticeCount->SetText(std::to_string(count));
    } else if (m_pNoticeItem->IsVisible()) {
        m_pNoticeItem->SetVisible(false);
        m_pNoticeItem->SetPosition({2 * VisibleSize().width, 0});
    }

    // The end stays fixed while the start is moved up to the present below, so the difference
    // shrinks by the real time passed, however irregular the refreshes are. Both are 0 when no
    // countdown runs.
    const int64_t left = m_nTimerEnd - m_nTimerStart;
    if (left > 0) {
        // With 3725 seconds left, the hours are 3725 / 3600 = 1, the minutes 62 - 60 = 2 and the
        // seconds 5, shown as 01:02:05.
        m_TimerLabel.SetText(Format("Thời gian: %02d:%02d:%02d", static_cast<int>(left / 3600),
                                    static_cast<int>(left / 60 - left / 3600 * 60), static_cast<int>(left % 60)));
        m_nTimerStart = engine::clock::WallSeconds();
    }
}
