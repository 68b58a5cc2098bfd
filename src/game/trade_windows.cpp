#include "game/trade_windows.h"

TradeWindows::TradeWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}
