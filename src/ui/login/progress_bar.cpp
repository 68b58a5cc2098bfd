#include "ui/login/progress_bar.h"

#include <utility>

#include "core/core_shell.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr Color kCaptionColor{255, 255, 0};
constexpr float kCaptionSize = 12;
constexpr Size kCaptionBox{150, 24};
constexpr float kCaptionDrop = 16;  // from the top of the background
constexpr Vec2 kBarCorner{10, 7};
constexpr float kFirstPercent = 1;

}  // namespace

KuiProgressBar::KuiProgressBar(const GameText& caption, uint32_t steps, std::function<void()> onClose)
    : m_OnClose(std::move(onClose)) {
    auto& background = Add<engine::Sprite>({.at = VisibleSize().Center()}, "ui/progressbar_back.png");
    ScheduleUpdate();
    if (!g_pCoreShell) return;

    m_uDuration = steps;
    m_uEndFrame = steps + g_pCoreShell->GetLoopCount();
    AddLabel(background, {.text = tcvn2utf8(caption),
                          .at = {background.Width() / 2, background.Height() - kCaptionDrop},
                          .anchor = kCenter,
                          .look = OutlinedText(kCaptionSize, kCaptionColor),
                          .box = kCaptionBox,
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center});
    m_pBar = &background.Add<engine::ProgressBar>({.at = kBarCorner, .anchor = kBottomLeft, .z = 1},
                                                  "ui/progressbar_bit.png");
    m_pBar->SetPercent(kFirstPercent);
}

float KuiProgressBar::Percent() const { return m_pBar ? m_pBar->Percent() : 0; }

void KuiProgressBar::Update(float) {
    if (!g_pCoreShell) return;
    const uint32_t now = g_pCoreShell->GetLoopCount();
    if (m_pBar && now < m_uEndFrame) {
        const uint32_t remaining = (m_uEndFrame - now) * 100 / m_uDuration;
        if (remaining > 0) return m_pBar->SetPercent(static_cast<float>(100 - remaining));
    }
    closePopLayer();
}

void KuiProgressBar::closePopLayer() {
    UnscheduleUpdate();
    if (auto close = std::exchange(m_OnClose, nullptr)) close();
    RemoveFromParent();
}
