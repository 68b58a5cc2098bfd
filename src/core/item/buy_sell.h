// The goods of the NPC shops and the item mall, which the client knows in advance.
#pragma once

#include <vector>

#include "core/item/item.h"
#include "net/protocol/shared_records.h"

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
    void OpenSale(const BuySellInfo& info);
    void OpenSuperSale(const BuySellInfo& info);

private:
    std::vector<KItem> m_Goods;
    std::vector<std::vector<int>> m_Shops;
};

extern KBuySell BuySell;
