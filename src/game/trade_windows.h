// Opens and feeds the trade, another player's equipment and stall, the cash shop, composing, the lottery and hand-ins.
#pragma once

#include "game/window_family.h"

class TradeWindows final : public WindowFamily {
public:
    TradeWindows(KGameWorld& world, WindowStack& windows);
};
