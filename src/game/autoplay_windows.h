// Owns the settings window of automatic play, which is made once, hidden, and then only shown and hidden.
#pragma once

#include "game/window_family.h"

class KuiAutoPlay;

class AutoPlayWindows final : public WindowFamily {
public:
    AutoPlayWindows(KGameWorld& world, WindowStack& windows);

    // The control bar's settings button: shows the window, making it first if need be.
    void autoCallback();

    // Makes the window if need be, fills it, and hides it.
    void LoadPrivateSetting(const KIniFile& file) override;
    // The settings may have switched automatic play on.
    void OnStartGame() override;
    void SavePrivateSetting(KIniFile& file) override;

private:
    KuiAutoPlay& Window();
};
