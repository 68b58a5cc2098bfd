// Hands out the slots of the item pool, and holds the scales of item prices.
#pragma once

#include <cstdint>

#include "base/link_array.h"
#include "core/item/item_kinds.h"

struct KItemScales {
    int nBuySellScale = 4;        // a shop pays the price divided by this
    int nItemPriceScale = 50;     // percent of the price that a full repair is based on
    int nMagicPriceScale = 16;    // 0 makes repairs free
    int nWarningBaseline = 10;    // the player is warned at the maximum durability divided by this
    int nBaseEquipRepair = 1;     // repair multiplier for a worn item
    int nSpecialEquipRepair = 3;  // repair multiplier for a broken item
};

class KItemSet {
public:
    // Frees every slot and reads the scales.
    void Init();

    // The slot that Add takes next; 0 when the pool is full.
    int FindFree() const;
    // Generates an item and returns its slot; 0 when the pool is full. `magicLevels` may be null.
    int Add(int nature, int genre, int level, int luck, int detail, int particular, const MagicLevels* magicLevels,
            uint32_t version, uint32_t seed);
    // The newest item with this server id, or 0.
    int SearchID(uint32_t id) const;
    // Does nothing for a slot that is not in use.
    void Remove(int index);

    KItemScales m_Scales;

private:
    KLinkArray m_FreeIdx;
    KLinkArray m_UseIdx;
};

extern KItemSet ItemSet;
