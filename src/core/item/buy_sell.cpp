/*
 * Builds the goods and shop lists and answers which goods a shop slot offers. Init makes one item
 * per goods row and, per shop row, a list of positions among those items. GetItemIndex gives such
 * a position and GetItem accepts it even when negative, so the two can be chained. Opening a shop
 * stores its record in the local player before the windows are told.
 */
#include "core/item/buy_sell.h"

#include "base/tab_file.h"
#include "core/client_callback.h"
#include "core/item/item_generator.h"
#include "core/player/player.h"
#include "engine/clock.h"

KBuySell BuySell;

namespace {

enum GoodsColumn {
    kNature = 2,
    kGenre,
    kDetail,
    kParticular,
    kLevel,
    kShopPrice,
    kScriptParam,
    kShopValue,
    kTimeLimit
};

// The cell holds a limit kind or a lifetime in seconds.
void SetTimeLimit(KItem& item, int cell) {
    if (cell >= TIME_LIMIT_BOUND && cell <= TIME_LIMIT_NONE) {
        item.m_nTimeLimitKind = cell;
    } else {
        item.m_nTimeLimitKind = TIME_LIMIT_EXPIRES;
        // The lifetime runs from the moment the table is read.
        item.m_nExpireTime = static_cast<int>(engine::clock::WallSeconds() + cell);
    }
}

KItem MakeGoods(const KTabFile& table, int row) {
    const auto cell = [&](GoodsColumn column, int fallback = 0) { return table.GetInteger(row, column, fallback); };

    KItem item;
    const int nature = cell(kNature, -1);
    ItemGen.Generate(nature, cell(kGenre, -1), cell(kDetail, -1), cell(kParticular, -1), cell(kLevel), nullptr, 0,
                     item);
    // Nature, shop price, script parameter, shop value and time limit are set after Generate,
    // because assigning a table record to an item resets them.
    item.m_nNature = nature;
    if (const int price = cell(kShopPrice)) item.m_nShopPrice = price;
    item.m_nScriptParam = cell(kScriptParam);
    item.m_nShopValue = cell(kShopValue);
    SetTimeLimit(item, cell(kTimeLimit));
    return item;
}

// The cells count goods from 1, yet a 0 names the first goods too.
std::vector<int> ReadShop(const KTabFile& table, int row) {
    std::vector<int> slots;
    for (int column = 1; column <= table.GetWidth(); ++column) {
        const int cell = table.GetInteger(row, column, -1);
        // A cell of 3 becomes position 2, and a negative cell stays an empty slot. Each row yields
        // one entry per table column, so GetSlotCount can measure the first shop for all.
        slots.push_back(cell > 0 ? cell - 1 : cell);
    }
    return slots;
}

}  // namespace

bool KBuySell::Init() {
    m_Goods.clear();
    m_Shops.clear();
    KTabFile shops, goods;
    if (!shops.Load("\\settings\\buysell.txt") || !goods.Load("\\settings\\goods.txt")) return false;
    if (goods.GetHeight() < 2 || goods.GetWidth() < 2) return false;

    // Row 2 becomes goods 0. Shop cells refer to these positions, so a skipped row would shift all
    // later goods.
    for (int row = 2; row <= goods.GetHeight(); ++row) m_Goods.push_back(MakeGoods(goods, row));
    for (int row = 2; row <= shops.GetHeight(); ++row) m_Shops.push_back(ReadShop(shops, row));
    return GetSlotCount() > 0;
}

const KItem* KBuySell::GetItem(int goods) const {
    return goods >= 0 && goods < std::ssize(m_Goods) ? &m_Goods[goods] : nullptr;
}

int KBuySell::GetItemIndex(int shop, int slot) const {
    return shop >= 0 && shop < GetShopCount() && slot >= 0 && slot < GetSlotCount() ? m_Shops[shop][slot] : -1;
}

void KBuySell::OpenSale(const BuySellInfo& info) {
    LocalPlayer().m_BuyInfo = info;
    CoreDataChanged(NTF_OPEN_NPC_SHOP, info);
}

void KBuySell::OpenSuperSale(const BuySellInfo& info) {
    LocalPlayer().m_BuyInfo = info;
    CoreDataChanged(NTF_OPEN_SUPER_SHOP, info);
}
