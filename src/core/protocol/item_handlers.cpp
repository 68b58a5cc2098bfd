// The player's items and money, the equipment of others, shops and the store box.
#include <algorithm>
#include <bit>
#include <cstddef>

#include "base/format.h"
#include "base/game_text.h"
#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/core.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/item/item_views.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "net/protocol/item_messages.h"

namespace {

// How long an item stays marked as new, in game steps: ten seconds.
constexpr int kNewMarkSteps = 10 * kStepsPerSecond;

// What s2cSyncItem does for an action besides storing the values. The table below is indexed by
// the number of the action, so its rows must keep the order of the enumeration.
struct ItemSyncSteps {
    bool create = false, markAsNew = false, announce = false;
};

// By ItemSyncAction.
constexpr ItemSyncSteps kItemSyncSteps[] = {
    {},
    {.create = true},
    {.create = true, .markAsNew = true},
    {.create = true, .markAsNew = true, .announce = true},
    {.markAsNew = true, .announce = true},
    {.markAsNew = true},
};

MagicLevels MagicLevelsOf(const SyncItemMessage& message) {
    MagicLevels levels;
    // The size of the item's array sets the number of levels copied, so the message must hold at
    // least that many.
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = message.magicLevels[i];
    return levels;
}

// Gives the index in ItemSet, which the caller has to test before use.
int CreateItem(const SyncItemMessage& message) {
    const MagicLevels levels = MagicLevelsOf(message);
    return ItemSet.Add(message.nature, message.genre, message.level, message.luck, message.detail, message.particular,
                       &levels, message.version, message.seed);
}

// Serves new and existing items alike, so an update overwrites all of these values and not just
// the changed ones.
void StoreItemValues(KItem& item, const SyncItemMessage& message) {
    item.m_dwID = message.itemId;
    item.m_nMagicLevels = MagicLevelsOf(message);
    item.m_uRandomSeed = message.seed;
    item.m_uVersion = message.version;
    item.m_nLuck = message.luck;
    item.m_nNature = message.nature;
    item.m_nGenre = message.genre;
    item.m_nDetailType = message.detail;
    item.m_nParticular = message.particular;
    item.m_nLevel = message.level;
    item.m_nStackCount = message.stackCount;
    item.m_nServerValue = message.serverValue;
    item.m_nTimeLimitKind = message.timeLimitKind;
    item.m_nExpireTime = message.expiry;
    // These three flags count as set for positive values only; zero and negative ones clear them.
    item.m_bNoSell = message.noSale > 0;
    item.m_bNoTrade = message.noTrade > 0;
    item.m_bNoDrop = message.noDrop > 0;
    item.m_nScriptParam = message.scriptParam;
    // The cast keeps the byte unsigned: -1 is stored as 255.
    item.m_nServerByte = static_cast<uint8_t>(message.serverByte);
    item.SetDurability(message.durability);
    item.SetEnhance(message.enhanceKind, message.enhanceLevel);
    // Copies the bits as they are. It compiles only while both types have the same size and are
    // trivially copyable, so a change to one must be made to the other.
    item.m_aryInlay = std::bit_cast<decltype(item.m_aryInlay)>(message.inlays);
}

void s2cSyncItem(const SyncItemMessage& message) {
    // Together with the next line this bounds the table index: actions above kUpdateAsNew are
    // ignored, those below kUpdate are treated as kAdd.
    if (message.action > ItemSyncAction::kUpdateAsNew) return;
    const ItemSyncAction action = message.action < ItemSyncAction::kUpdate ? ItemSyncAction::kAdd : message.action;
    const ItemSyncSteps& steps = kItemSyncSteps[static_cast<int>(action)];

    // An update needs an item that is already held under the server's id; if there is none, the
    // test below ends the work.
    const int index = steps.create ? CreateItem(message) : ItemSet.SearchID(message.itemId);
    if (!IsItemIndex(index)) return;
    KItem& item = Item[index];
    StoreItemValues(item, message);

    // Marked first, because adding it makes the windows draw it.
    if (steps.markAsNew) item.m_nNewUntilFrame = static_cast<int>(g_SubWorldSet.m_nLoopCount + kNewMarkSteps);
    KPlayer& player = LocalPlayer();
    if (steps.create && !player.m_ItemList.Add(index, message.cell.place, message.cell.x, message.cell.y)) {
        // The item list did not take the item, so it is removed from ItemSet again, where nothing
        // would own it. The return also skips the announcement.
        return ItemSet.Remove(index);
    }
    if (steps.announce) {
        const uint32_t colour = ObjSet.GetNameColor(item.GetQuality());
        PostSystemMessage(t_sprintf("Bạn nhận được <color=%d>%s<color>"_tcvn, colour, item.m_szName), SMT_PLAYER,
                          SMCT_TOP_MESSAGE);
    }
    // Runs after the item has been stored and placed, so the recipe is looked up with it.
    if (message.cell.place == POS_ENCHASE) player.m_ItemList.GetEnchaseRecipe();
    // Items that arrive before the player is in the game do not ask for a reload.
    if (m_bIsPlayerInGame) player.m_bReloadTasks = true;
}

void s2cRemoveItem(const RemoveItemMessage& message) {
    KItemList& items = LocalPlayer().m_ItemList;
    // Index 0 means not found, so an unknown id removes nothing.
    if (const int index = items.SearchID(message.itemId)) items.Remove(index);
}

ItemPos PositionOf(ItemCell cell) { return {cell.place, cell.x, cell.y}; }

void s2cMoveItem(const MoveItemMessage& message) {
    LocalPlayer().m_ItemList.ExchangeItem(PositionOf(message.from), PositionOf(message.to));
}

void s2cItemAutoMove(const ItemAutoMoveMessage& message) {
    LocalPlayer().m_ItemList.AutoMoveItem(PositionOf(message.from), PositionOf(message.to));
}

void s2cSetNextTimeUse(const NextTimeUseMessage& message) { LocalPlayer().m_ItemList.SetNextTimeUse(message.timer); }

// The message brings a change, not a new value. The outcome is one of three: a broken item, a
// warning that it soon will be, or silence.
void ItemChangeDurability(const ItemDurabilityMessage& message) {
    const int index = ItemSet.SearchID(message.itemId);
    if (!IsItemIndex(index)) return;
    KItem& item = Item[index];
    // This value is a mark and not an amount, so it must be left before the sum and the limit at 0
    // would turn it into an ordinary number.
    if (item.m_nDurability == kIndestructible) return;
    // Never below 0: durability 3 with a change of -5 becomes 0.
    item.SetDurability(std::max(WrappingAdd(item.m_nDurability, message.change), 0));

    if (item.IsBroken()) {
        // The kind of item is tested first, so that GetEquipPlace is asked about equipment only. A
        // broken weapon also has its damage worked out anew, before the player's current data are
        // updated.
        if (item.IsEquipment() && KItemList::GetEquipPlace(item.m_nDetailType) == PLACE_WEAPON) {
            LocalPlayer().SetNpcPhysicsDamage();
        }
        LocalPlayer().UpdateCurData();
        // The return keeps the warning below from following the report of the break.
        return PostSystemMessage(t_sprintf("Trang bị %s đã bị hỏng rồi"_tcvn, item.m_szName));
    }
    // The limit is the maximum divided by the baseline: with 100 and 10 the warning comes at 10 or
    // less, at each message. A baseline of 0 would divide by zero, so the limit is then 0.
    const int scale = ItemSet.m_Scales.nWarningBaseline;
    if (item.m_nDurability <= (scale == 0 ? 0 : item.GetMaxDurability() / scale)) {
        PostSystemMessage(t_sprintf("Trang bị %s sắp hỏng hãy đến thợ rèn để sửa chửa lại"_tcvn, item.m_szName));
    }
}

// The record is copied because it lies misaligned in the message.
void OpenShop(const OpenShopMessage& message) { BuySell.OpenSale(BuySellInfo(message.info)); }

void OpenSuperShop(const OpenSuperShopMessage& message) { BuySell.OpenSuperSale(BuySellInfo(message.info)); }

void OpenOtherBox(const OpenOtherBoxMessage&) { CoreDataChanged(NTF_OPEN_STORE_BOX); }

}  // namespace

// Handlers that take a record are entered without an id. The last three get the raw reader and
// leave the reading to another object, so their ids are given here.
void AddItemHandlers(KProtocolProcess& table) {
    table.On(s2cSyncItem);
    table.On(s2cRemoveItem);
    table.On(s2cMoveItem);
    table.On(s2cItemAutoMove);
    table.On(s2cSetNextTimeUse);
    table.On(ItemChangeDurability);
    table.On(OpenShop);
    table.On(OpenSuperShop);
    table.On(OpenOtherBox);
    table.On(S2C_SYNC_MONEY, [](ByteReader message) { LocalPlayer().s2cSyncMoney(message); });
    table.On(S2C_VIEW_ITEM, [](ByteReader message) { g_cEquipItem.GetItem(message); });
    table.On(S2C_VIEW_DATA, [](ByteReader message) { g_cEquipItem.GetData(message); });
}
