// The goods of the NPC shops and the item mall, which the client knows in advance.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item/item.h"

// The shop that the server opened.
struct BuySellInfo {
    int32_t nShopIdx = -1;
    int32_t nMoneyKind = 0;       // 0 money, 1 item-mall coins, 4 to 8 point currencies
    int32_t nPricePercent = 100;  // of an item's shop price
    int32_t nParam[3] = {-1, 0, 0};
};
static_assert(sizeof(BuySellInfo) == 24);

class KBuySell {
public:
    // Generates one item for each row of the goods table, drawing from the item generator's random sequence.
    bool Init();

    // Null for an index that names no goods.
    const KItem* GetItem(int goods) const;
    // Negative where the shop has no goods.
    int GetItemIndex(int shop, int slot) const;
    int GetShopCount() const { return static_cast<int>(m_Shops.size()); }
    int GetSlotCount() const { return m_Shops.empty() ? 0 : static_cast<int>(m_Shops.front().size()); }

    // Both make this the local player's open shop and tell the windows.
    void OpenSale(const BuySellInfo& info) const;
    void OpenSuperSale(const BuySellInfo& info) const;

private:
    std::vector<KItem> m_Goods;
    std::vector<std::vector<int>> m_Shops;
};

extern KBuySell BuySell;
