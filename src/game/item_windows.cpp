#include "game/item_windows.h"

ItemWindows::ItemWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

void ItemWindows::OpenBag() {}
