// Opens and feeds the bag, the detail popups, the storage chest and the NPC shop.
#pragma once

#include "game/window_family.h"

class ItemWindows final : public WindowFamily {
public:
    ItemWindows(KGameWorld& world, WindowStack& windows);

    // The bag with its equipment page, unless it is open.
    void OpenBag();
    // The detail popup for a chat link. The item is given back to the pool as soon as this returns.
    void OpenLinkedItemDesc(int item);
};
