// Owns the settings window of automatic play.
#pragma once

#include "game/window_family.h"

class AutoPlayWindows final : public WindowFamily {
public:
    AutoPlayWindows(KGameWorld& world, WindowStack& windows);

    // Shows it.
    void autoCallback();
};
