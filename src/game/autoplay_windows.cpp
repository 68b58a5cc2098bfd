/*
 * Keeps one settings window under a single tag and passes showing, loading, saving and game start
 * on to it. Both showing and loading get it through Window(), so whichever comes first makes it.
 */
#include "game/autoplay_windows.h"

#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hud.h"
#include "ui/autoplay/auto_play.h"

AutoPlayWindows::AutoPlayWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

KuiAutoPlay& AutoPlayWindows::Window() {
    if (auto* window = m_Windows.Find<KuiAutoPlay>(WindowTag::AutoPlay)) return *window;
    return m_Windows.Open<KuiAutoPlay>(WindowTag::AutoPlay, m_Shell);
}

void AutoPlayWindows::autoCallback() {
    // Asked before Window(), which would make the window and hide whether it was there.
    const bool existed = m_Windows.Find<KuiAutoPlay>(WindowTag::AutoPlay) != nullptr;
    KuiAutoPlay& window = Window();
    if (existed && window.IsVisible()) return;
    window._removeDelegate(true);
    window.setVisible(true);
}

void AutoPlayWindows::LoadPrivateSetting(const KIniFile& file) {
    KuiAutoPlay& window = Window();
    window.LoadPrivateSetting(&file);
    window._removeDelegate(false);
    window.setVisible(false);
}

void AutoPlayWindows::OnStartGame() { m_World.GetHud().Controls().autoShortKeyCallback(); }

void AutoPlayWindows::SavePrivateSetting(KIniFile& file) {
    // Saving never makes the window: without one, nothing is written to the file.
    if (auto* window = m_Windows.Find<KuiAutoPlay>(WindowTag::AutoPlay)) window->SavePrivateSetting(&file);
}
