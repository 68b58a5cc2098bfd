#include "game/autoplay_windows.h"

AutoPlayWindows::AutoPlayWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

void AutoPlayWindows::autoCallback() {}
