// The queries about items, money, shops and trades.
#include <algorithm>

#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/item/item_views.h"
#include "core/item/magic_desc.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/shell/handlers.h"

namespace {

const KItemList& Items() { return LocalPlayer().m_ItemList; }

KUiObjAtRegion Describe(UiObjectKind kind, int index, int column, int row) {
    // A bad or empty index still gives a record with its cell, so the window knows which cell is
    // empty.
    if (!IsItemIndex(index)) return {.column = column, .row = row};
    return {kind, index, column, row, Item[index].m_nWidth, Item[index].m_nHeight};
}

std::vector<KUiObjAtRegion> ListItemsAt(ItemPosKind place) {
    std::vector<KUiObjAtRegion> records;
    for (const PlayerItem& entry : Items().Items()) {
        if (entry.nPlace == place) records.push_back(Describe(UOK_ITEM, entry.nIdx, entry.nX, entry.nY));
    }
    return records;
}

// One loop for the player's own equipment and for that of a viewed player. Records are stored by
// place, while `row` carries the window's cell, the number that PositionOf turns back into a
// place.
template <typename ItemAtPlace>
KUiEquipment ListEquipment(UiObjectKind kind, ItemAtPlace itemAt) {
    KUiEquipment records;
    for (int place = 0; place < PLACE_COUNT; ++place) {
        records[place] = Describe(kind, itemAt(place), 0, kWindowSlotOfPlace[place]);
    }
    return records;
}

std::vector<KUiObjAtRegion> ListStallItems() {
    std::vector<KUiObjAtRegion> records;
    for (int column = 0; column < KStoreItem::kColumns; ++column) {
        for (int row = 0; row < KStoreItem::kRows; ++row) {
            // The cells are stored row by row although the loop goes down the columns. With 6
            // columns, column 3 of row 2 is entry 2 * 6 + 3 = 15. Empty cells hold 0 and are left
            // out.
            const int index = g_cStoreItem.m_Items[row * KStoreItem::kColumns + column];
            if (index != 0) records.push_back(Describe(UOK_ITEM, index, column, row));
        }
    }
    return records;
}

std::vector<KUiObjAtRegion> ListChestItems() {
    std::vector<KUiObjAtRegion> records;
    // Chest items have no cells, so all carry 0, 0. Entries without an item are kept as empty
    // records, which keeps the order in step with m_Items.
    for (const int index : g_cTextItem.m_Items) records.push_back(Describe(UOK_ITEM, index, 0, 0));
    return records;
}

// The position counts within the shop that is open now. Callers test the result for null.
const KItem* ShopGoods(int position) {
    return BuySell.GetItem(BuySell.GetItemIndex(LocalPlayer().m_BuyInfo.shopIndex, position));
}

const KItem* OwnItemOrGoods(const KUiObjAtRegion& object) {
    return object.kind == UOK_SHOP_GOODS ? ShopGoods(object.index) : OwnItem(object);
}

// A shop price of 0 means that the item has none of its own, so its general price counts.
int BasePrice(const KItem& item) { return item.m_nShopPrice != 0 ? item.m_nShopPrice : item.m_nPrice; }

// The open shop's percentage of the list price.
int64_t BuyPrice(const KItem& item) { return int64_t{BasePrice(item)} * LocalPlayer().m_BuyInfo.pricePercent / 100; }

KUiItemBuySelInfo PriceRecord(const KItem& item, int tradePrice) {
    return {item.m_szName, BasePrice(item), tradePrice, LocalPlayer().m_BuyInfo.moneyKind};
}

std::optional<KUiItemBuySelInfo> GetPrice(const KUiObjAtContRegion& object) {
    const KItem* item = OwnItemOrGoods(object);
    // No price is given while item operations are locked.
    if (!item || Items().IsLockOperation()) return std::nullopt;
    // The container decides the direction: outside the shop it is what the player would get,
    // inside it what the player would pay.
    if (object.container != UOC_SHOP) return PriceRecord(*item, item->GetSellPrice());
    // The record holds an int, so a price of 2,400,000,000 shows as 2,147,483,647. GetGoodsPrice
    // passes on the full value.
    return PriceRecord(*item, static_cast<int>(std::clamp<int64_t>(BuyPrice(*item), INT32_MIN, INT32_MAX)));
}

std::optional<KUiGoodsPrice> GetGoodsPrice(int shop, int position) {
    const KItem* item = BuySell.GetItem(BuySell.GetItemIndex(shop, position));
    if (!item) return std::nullopt;
    return KUiGoodsPrice{BuyPrice(*item), LocalPlayer().m_BuyInfo.moneyKind};
}

std::optional<KUiItemBuySelInfo> GetRepairInfo(const KUiObjAtContRegion& object) {
    const KItem* item = OwnItem(object);
    if (!item || object.container == UOC_SHOP || !item->CanRepair()) return std::nullopt;
    return PriceRecord(*item, item->GetRepairPrice());
}

// True only for equipment that the player cannot wear; other items and missing ones give false.
// Without a cell the item is judged in general, with one for that place, and a cell out of range
// gives false.
bool CannotEquip(const KUiObjAtRegion& object, std::optional<int> cell) {
    const KItem* item = OwnItemOrGoods(object);
    if (!item || !item->IsEquipment()) return false;
    if (!cell) return !Items().CanEquip(*item);
    return *cell >= 0 && *cell < PLACE_COUNT && !Items().CanEquip(*item, kPlaceOfWindowSlot[*cell]);
}

bool GetTradeFlag(TradeFlag flag) {
    const KTrade& trade = LocalPlayer().m_cTrade;
    switch (flag) {
        case TradeFlag::OwnLocked: return trade.m_bLocked;
        case TradeFlag::OwnConfirmed: return trade.m_bConfirmed;
        case TradeFlag::PartnerLocked: return trade.m_bPartnerLocked;
        case TradeFlag::PartnerConfirmed: return trade.m_bPartnerConfirmed;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

}  // namespace

std::vector<KUiShopGoods> ListShopGoods(int perPage) {
    // A negative page size counts as 1, while 0 puts all goods on page 0.
    if (perPage < 0) perPage = 1;
    std::vector<KUiShopGoods> goods;
    for (int position = 0; position < BuySell.GetSlotCount(); ++position) {
        const KItem* item = ShopGoods(position);
        if (!item) continue;
        // The page comes from the goods listed so far, so empty slots take up no room on it: with
        // 3 a page, seven goods get pages 0, 0, 0, 1, 1, 1 and 2. The record keeps the slot
        // number, which Buy needs.
        const int page = perPage == 0 ? 0 : static_cast<int>(goods.size()) / perPage;
        goods.push_back({{UOK_SHOP_GOODS, position, 0, 0, item->m_nWidth, item->m_nHeight}, page});
    }
    return goods;
}

void AddItemQueries(QueryHandlers& handlers) {
    handlers.On(GD_BAG_MONEY, [] { return Items().GetRoomMoney(ROOM_BAG); });
    handlers.On(GD_STORE_MONEY, [] { return Items().GetRoomMoney(ROOM_REPOSITORY); });
    handlers.On(GD_BAG_EXPAND, [] { return LocalPlayer().m_nEquipExpand; });
    handlers.On(GD_STORE_EXPAND, [] { return LocalPlayer().m_nExpandBox; });

    handlers.On(GD_BAG_ITEMS, [] { return ListItemsAt(POS_BAG); });
    handlers.On(GD_STORE_ITEMS, [] { return ListItemsAt(POS_REPOSITORY); });
    handlers.On(GD_EQUIPMENTS,
                [] { return ListEquipment(UOK_ITEM, [](int place) { return Items().GetEquipment(place); }); });
    handlers.On(GD_PARADE_EQUIPMENTS,
                [] { return ListEquipment(UOK_VIEWED_ITEM, [](int place) { return g_cEquipItem.m_Items[place]; }); });
    handlers.On(GD_STALL_ITEMS, ListStallItems);
    handlers.On(GD_CHEST_ITEMS, ListChestItems);
    // The same list as GetSuperShop gives, with the page size coming from the caller.
    handlers.On(GD_SHOP_ITEMS, ListShopGoods);

    handlers.On(GD_IMMEDIATE_ITEMS, [] {
        const KPlayer& player = LocalPlayer();
        // The left skill is kept by the player, the aura by the player's body.
        return KUiImmediateInfo{g_cImeItem.m_Items, player.m_nLeftSkillID, player.Body().m_nAuraSkillId};
    });
    handlers.On(GD_SAME_ITEM_COUNT, [](int slot) { return Items().GetSameDetailItemNum(slot); });

    handlers.On(GD_ITEM_PRICE, GetPrice);
    handlers.On(GD_GOODS_PRICE, GetGoodsPrice);
    handlers.On(GD_ITEM_REPAIR_INFO, GetRepairInfo);
    handlers.On(GD_ITEM_CANNOT_EQUIP, CannotEquip);
    handlers.On(GD_TRADE_STATE, GetTradeFlag);
    handlers.On(GD_MAGIC_DESC, [](const KMagicAttrib& attribute) { return g_MagicDesc.GetDesc(attribute); });
}
