// The operations on items, money, shops and trades.
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/item/item_views.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/shell/handlers.h"
#include "net/protocol/world_messages.h"

namespace {

// Given with a cancelled trade, where no hand is chosen.
constexpr int kNoHand = -1;

// Containers without cells of the player's, the shop among them, give POS_NONE.
ItemPosKind PositionKindOf(UiContainer container) {
    switch (container) {
        case UOC_QUICK_USE: return POS_IMMEDIATE;
        case UOC_BAG: return POS_BAG;
        case UOC_TRADE_OFFER: return POS_TRADE;
        case UOC_EQUIPMENT: return POS_EQUIP;
        case UOC_STORE_BOX: return POS_REPOSITORY;
        case UOC_ENCHASE: return POS_ENCHASE;
        case UOC_RUNE: return POS_RUNE;
        default: return POS_NONE;
    }
}

// Nothing for an equipment cell that does not exist.
std::optional<ItemPos> PositionOf(const KUiObjAtContRegion& object) {
    const ItemPosKind kind = PositionKindOf(object.container);
    if (kind == POS_EQUIP) {
        // The window numbers equipment cells in its own order, carried in `row`. The range is
        // checked before that number is used in the table.
        if (object.row < 0 || object.row >= PLACE_COUNT) return std::nullopt;
        return ItemPos{kind, kPlaceOfWindowSlot[object.row], 0};
    }
    // These two are single lines of cells, so the row becomes the first coordinate: row 2 gives
    // (2, 0). In the bag, column 3 and row 1 give (3, 1).
    if (kind == POS_ENCHASE || kind == POS_RUNE) return ItemPos{kind, object.row, 0};
    return ItemPos{kind, object.column, object.row};
}

// The index of shop goods is a position in the shop, as ListShopGoods sets it, not an index into
// Item.
void Buy(const KUiObjAtRegion& goods, int count) {
    if (goods.kind == UOK_SHOP_GOODS && count > 0) {
        SendClientCmdBuy(LocalPlayer().m_BuyInfo.shopIndex, goods.index, count);
    }
}

void MoveItem(const KUiObjAtContRegion& from, const KUiObjAtContRegion& to) {
    // Dragging out of the shop buys one piece, wherever it is dropped. This comes first because a
    // shop cell has no position of the player's to move from.
    if (from.container == UOC_SHOP) return Buy(from, 1);
    const auto source = PositionOf(from);
    const auto destination = PositionOf(to);
    if (source && destination) LocalPlayer().MoveItem(*source, *destination);
}

void UseItem(const KUiObjAtContRegion& object, UiContainer destination) {
    if (!IsItemIndex(object.index)) return;
    KPlayer& player = LocalPlayer();
    const ItemPosKind target = PositionKindOf(destination);
    // A quick cell only stands for a kind of item. What gets used is a matching item from the bag,
    // at its own cell; when there is none, nothing happens.
    if (object.container == UOC_QUICK_USE) {
        const auto same = player.m_ItemList.FindSameItem(object.index);
        if (same) player.UseItem(same->index, {POS_BAG, same->cell.x, same->cell.y, target});
    } else {
        player.UseItem(object.index, {PositionKindOf(object.container), object.column, object.row, target});
    }
}

// True means that the request was sent, not that the sale went through.
bool Sell(const KUiObjAtRegion& object) {
    const KItem* item = OwnItem(object);
    if (item) SendClientCmdSell(item->m_dwID);
    return item != nullptr;
}

bool Repair(const KUiObjAtRegion& object) {
    const KItem* item = OwnItem(object);
    if (!item || !item->IsEquipment()) return false;
    // Indestructible items are tested apart because that mark is not a real durability. With a
    // maximum of 40, an item at 40 stops here without a message and one at 39 goes on to the
    // price.
    if (item->m_nDurability == kIndestructible || item->m_nDurability >= item->GetMaxDurability()) return false;
    if (LocalPlayer().m_ItemList.GetEquipmentMoney() < item->GetRepairPrice()) {
        PostSystemMessage("Bạn không có đủ tiền"_tcvn);
        return false;
    }
    SendClientCmdRepair(item->m_dwID);
    return true;
}

bool CheckBagRoom(const KUiObjAtRegion& object) {
    // Anything that is not an item needs no room, so it passes; an item record with a bad index
    // does not.
    if (object.kind != UOK_ITEM) return true;
    const KItem* item = OwnItem(object);
    if (!item) return false;
    if (LocalPlayer().m_ItemList.SearchPosition(item->m_nWidth, item->m_nHeight)) return true;
    PostSystemMessage("Khoảng trống trong túi không đủ"_tcvn, SMT_SYSTEM, SMCT_NOTICE, 1);
    return false;
}

void ExchangeMoney(MoneyMove move, int amount) {
    // Every value other than BagToStore moves money from the store to the bag.
    const bool toStore = move == MoneyMove::BagToStore;
    LocalPlayer().m_ItemList.ExchangeMoney(toStore ? ROOM_BAG : ROOM_REPOSITORY, toStore ? ROOM_REPOSITORY : ROOM_BAG,
                                           amount);
}

void AddTradeOperations(OperationHandlers& handlers) {
    // Trade and game invitations share one reply; the last argument tells them apart, false for a
    // trade and true for a game.
    handlers.On(OP_TRADE_INVITE_REPLY, [](const KUiPlayerItem& inviter, bool accept) {
        LocalPlayer().m_cTrade.ReplyInvite(inviter.index, accept, false);
    });
    handlers.On(OP_GAME_INVITE_REPLY, [](const KUiPlayerItem& inviter, bool accept) {
        LocalPlayer().m_cTrade.ReplyInvite(inviter.index, accept, true);
    });
    handlers.On(OP_TRADE_SET_MONEY, [](int amount) { LocalPlayer().TradeMoveMoney(amount); });
    handlers.On(OP_TRADE_LOCK, [] { LocalPlayer().TradeApplyLock(); });
    handlers.On(OP_TRADE_CONFIRM, [](int hand) {
        const KTrade& trade = LocalPlayer().m_cTrade;
        // A confirmation goes out only when both sides have locked their offers and the player has
        // not confirmed yet. Cancelling has no such condition.
        if (trade.m_bLocked && trade.m_bPartnerLocked && !trade.m_bConfirmed) {
            LocalPlayer().TradeDecision(TRADE_CONFIRM, hand);
        }
    });
    handlers.On(OP_TRADE_CANCEL, [] { LocalPlayer().TradeDecision(TRADE_CANCEL, kNoHand); });
}

}  // namespace

// The kind must be tested as well as the index: a shop position could pass for an item index and
// lead to an unrelated item. The result points into Item, so use it at once.
const KItem* OwnItem(const KUiObjAtRegion& object) {
    return object.kind == UOK_ITEM && IsItemIndex(object.index) ? &Item[object.index] : nullptr;
}

void AddItemOperations(OperationHandlers& handlers) {
    AddTradeOperations(handlers);

    handlers.On(OP_EXCHANGE_MONEY, ExchangeMoney);
    handlers.On(OP_MOVE_ITEM, MoveItem);
    handlers.On(OP_USE_ITEM, UseItem);
    handlers.On(OP_SHOP_BUY, Buy);
    handlers.On(OP_SHOP_SELL, Sell);
    handlers.On(OP_ITEM_REPAIR, Repair);
    handlers.On(OP_CHECK_BAG_ROOM, CheckBagRoom);
    handlers.On(OP_ITEM_NOTIFY, [](const KUiObjAtRegion& object) {
        if (const KItem* item = OwnItem(object)) SendClientCmdNotify(NOTIFY_ITEM, static_cast<int>(item->m_dwID));
    });
    handlers.On(OP_SPLIT_ITEM, [](const KUiObjAtRegion& object, int pieces) {
        const KItem* item = OwnItem(object);
        // At least one piece has to stay behind: a stack of 10 can give off 1 to 9, and a single
        // piece cannot be split.
        if (item && pieces > 0 && pieces < item->GetPieceCount()) SendClientCmdSeperate(item->m_dwID, pieces);
    });
    handlers.On(OP_BIND_ITEM, [](const KUiObjAtRegion& object, int mode) {
        // Item is read only after the player's list has found the index, so a bad one is never
        // used on the array.
        if (LocalPlayer().m_ItemList.FindSame(object.index)) SendClientCmdBind(Item[object.index].m_dwID, mode);
    });
    handlers.On(OP_SORT_ITEMS, [](SortedRoom room) {
        LocalPlayer().m_ItemList.InitSortOutItem(room == SortedRoom::Bag ? POS_BAG : POS_REPOSITORY);
    });

    handlers.On(OP_SET_QUICK_ITEM, [](int slot, int genre, int detail, int particular, int level) {
        return g_cImeItem.Create(slot, genre, detail, particular, level);
    });

    handlers.On(OP_VIEW_EQUIP, [](const GameText& name) { g_cEquipItem.ApplyViewEquip(name); });
    handlers.On(OP_CLEAR_STALL_VIEW, [] { g_cStoreItem.DeleteAll(); });
    handlers.On(OP_CHEST_CLEAR, [] { g_cTextItem.Clear(); });
}
