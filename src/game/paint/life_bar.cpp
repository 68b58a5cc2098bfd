/*
 * Builds the frame, bar and level label once, then follows the character through Refresh. The bar
 * has no picture until the first Refresh, whose comparison with the initial -1 values makes it
 * load one.
 */
#include "game/paint/life_bar.h"

#include <string>
#include <utility>

#include "base/format.h"
#include "core/npc/npc.h"

namespace {

constexpr engine::Vec2 kBarPosition{-14, -2};
constexpr engine::TextStyle kLevelStyle{.size = 12, .box = {50, 30}, .align = engine::Align::Center};

enum BarColor { kHealthy = 0, kHurt = 1, kCritical = 2 };

// More than 3 PK points give the critical colour at any life. Otherwise 24 percent is critical, 25
// to 49 hurt, and 50 or more healthy.
BarColor ColorOf(int percent, int pkValue) {
    constexpr int kMostPkValueUnmarked = 3;
    if (pkValue > kMostPkValueUnmarked || percent < 25) return kCritical;
    return percent < 50 ? kHurt : kHealthy;
}

}  // namespace

LifeBar::LifeBar(const KNpc& npc) : m_nLevel(npc.m_nLevel) {
    const auto& frame = Add<engine::Sprite>(Format("ui/life/lifebar_%d.png", npc.m_nLifeBarType));
    m_pBar = &Add<engine::ProgressBar>({.at = kBarPosition, .anchor = engine::kBottomLeft});
    m_pLevel = &Add<engine::Label>(DisplayNumber(m_nLevel), kLevelStyle);
    m_pLevel->SetPosition({m_pLevel->Width() / 4 - frame.Width() / 2, 1 - m_pLevel->Height() / 4});
}

void LifeBar::Refresh(const KNpc& npc) {
    const int percent = npc.GetLifePercent();
    const int color = ColorOf(percent, npc.GetPlayerInfo().pkValue);
    // The picture's path depends on both values, so it is formatted and set only when one of them
    // changes.
    if (color != m_nColor || npc.m_nLifeBarType != m_nStyle) {
        m_nColor = color;
        m_nStyle = npc.m_nLifeBarType;
        m_pBar->SetPicture(Format("ui/life/%d-%d.png", m_nStyle, m_nColor));
    }
    m_pBar->SetPercent(static_cast<float>(percent));
    if (npc.IsKindPlayer() && std::exchange(m_nLevel, npc.m_nLevel) != npc.m_nLevel) {
        m_pLevel->SetText(DisplayNumber(m_nLevel));
    }
}
