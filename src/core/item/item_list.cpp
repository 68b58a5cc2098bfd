// KItemList: adding, removing and moving items, money, and the queries.
#include "core/item/item_list.h"

#include <algorithm>
#include <iterator>

#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/item/item_views.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "engine/clock.h"
#include "net/protocol/item_messages.h"

namespace {

constexpr int64_t kReuseDelayMs = 5000;

// By position kind. The partner's offer has a notification of its own.
constexpr UiContainer kContainers[] = {UOC_NONE,        UOC_HAND, UOC_EQUIPMENT, UOC_BAG,     UOC_STORE_BOX,
                                       UOC_TRADE_OFFER, UOC_NONE, UOC_QUICK_USE, UOC_ENCHASE, UOC_RUNE};

// The position kinds that are grids come in the order of their rooms.
constexpr bool IsGrid(int place) { return place >= POS_BAG && place <= POS_IMMEDIATE; }
// The inverse of the subtraction in RoomAt; both rely on rooms and grid places having the same
// order.
constexpr int PlaceOfRoom(ItemRoom room) { return POS_BAG + static_cast<int>(room); }

// An entry without an item reports an empty cell.
void NotifyChange(const PlayerItem& entry, bool added) {
    // Taking an item from the hand is reported as an empty cell, while removal elsewhere still
    // names the item and passes added as false.
    const bool isEmpty = entry.nIdx == 0 || (entry.nPlace == POS_HAND && !added);
    KUiObjAtRegion object{.kind = isEmpty ? UOK_NONE : UOK_ITEM,
                          .index = entry.nIdx,
                          .width = Item[entry.nIdx].m_nWidth,
                          .height = Item[entry.nIdx].m_nHeight};
    if (IsGrid(entry.nPlace)) {
        object.column = entry.nX;
        object.row = entry.nY;
    } else {
        // Places that are not grids have a single slot number, which travels as the row. For worn
        // items it is first translated from the equipment place to the window's slot.
        object.row = entry.nPlace == POS_EQUIP ? kWindowSlotOfPlace[entry.nX] : entry.nX;
    }

    if (entry.nPlace == POS_TRADE_PARTNER) {
        CoreDataChanged(NTF_TRADE_PARTNER_ITEM, object, added);
    } else {
        CoreDataChanged(NTF_ITEM_CHANGED, {object, kContainers[entry.nPlace]}, added);
    }
}

bool IsFreeSlot(std::span<const int> slots, int slot) {
    return slot >= 0 && slot < std::ssize(slots) && slots[slot] == 0;
}

bool TakeSlot(std::span<int> slots, const PlayerItem& entry) {
    // A refused slot is left as it was, so a failed Add has nothing to undo here.
    if (!IsFreeSlot(slots, entry.nX)) return false;
    slots[entry.nX] = entry.nIdx;
    return true;
}

bool Place(KInventory& room, int item, int x, int y) {
    return room.PlaceItem(x, y, item, Item[item].m_nWidth, Item[item].m_nHeight);
}

void Lift(KInventory& room, int item, int x, int y) {
    // Cells are cleared only if this item is the one found there. An entry whose cells were
    // already emptied, or taken by another item, therefore does no harm to the grid.
    if (room.FindItem(x, y) == item) room.PickUpItem(x, y, Item[item].m_nWidth, Item[item].m_nHeight);
}

}  // namespace

void KItemList::Init(int playerIndex) {
    // Comes first, while the list still has its old owner and items.
    if (IsSorting()) StopSorting();
    m_nPlayerIdx = playerIndex;
    m_Items.clear();
    m_nHand = 0;
    m_EquipItem = {};
    m_EnchaseItem = {};
    m_RuneItem = {};
    m_bLocked = false;
    for (int room = 0; room < ROOM_COUNT; ++room) m_Room[room].Init(kRoomSizes[room].columns, kRoomSizes[room].rows);
}

KPlayer& KItemList::Owner() { return Player[m_nPlayerIdx]; }

const KPlayer& KItemList::Owner() const { return Player[m_nPlayerIdx]; }

// The pointer leads into m_Items, so it must not be kept across Add or Remove.
PlayerItem* KItemList::FindEntry(int item) {
    const auto found = std::ranges::find(m_Items, item, &PlayerItem::nIdx);
    return found == m_Items.end() ? nullptr : &*found;
}

const PlayerItem* KItemList::FindSame(int item) const {
    const auto found = std::ranges::find(m_Items, item, &PlayerItem::nIdx);
    return found == m_Items.end() ? nullptr : &*found;
}

int KItemList::SearchID(uint32_t id) const {
    const auto found = std::ranges::find(m_Items, id, [](const PlayerItem& entry) { return Item[entry.nIdx].m_dwID; });
    return found == m_Items.end() ? 0 : found->nIdx;
}

// Null for the hand, worn items, enchasing and rune slots. Callers that dereference the result
// must have made sure that the place is a grid.
KInventory* KItemList::RoomAt(int place) { return IsGrid(place) ? &m_Room[place - POS_BAG] : nullptr; }

bool KItemList::Add(int item, int place, int x, int y) {
    // Refuses an index outside the pool, an item without a server id, a 365th item and an item
    // that is already listed.
    if (!IsItemIndex(item) || Item[item].m_dwID == 0 || std::ssize(m_Items) >= kMaxItems || FindSame(item))
        return false;

    // Unused coordinates are set to 0: the hand has one slot, and y has a meaning only in a grid.
    PlayerItem entry{item, place, place == POS_HAND ? 0 : x, IsGrid(place) ? y : 0};
    // KeepOffTakenCells can change the entry's cell, so it must run before Occupy. The list itself
    // is untouched until both succeed.
    if (!KeepOffTakenCells(entry) || !Occupy(entry)) return false;
    m_Items.insert(m_Items.begin(), entry);

    // Occupy merely checked that the equipment slot is free; filling it is left to Equip, which
    // runs once the item is listed.
    if (place == POS_EQUIP) Equip(item, x);
    if (place == POS_ENCHASE) GetEnchaseRecipe();
    NotifyChange(entry, true);
    return true;
}

// An item sent onto cells that another item covers takes the first free place of the same room instead, so that the
// other is not hidden; without one it is refused.
bool KItemList::KeepOffTakenCells(PlayerItem& entry) const {
    if (!IsGrid(entry.nPlace)) return true;
    const KInventory& room = m_Room[entry.nPlace - POS_BAG];
    const int width = Item[entry.nIdx].m_nWidth, height = Item[entry.nIdx].m_nHeight;
    // A block that reaches outside the grid is not redirected. It passes through unchanged, and
    // the attempt to place it in Occupy decides.
    if (!room.Contains(entry.nX, entry.nY, width, height) || room.CheckRoom(entry.nX, entry.nY, width, height)) {
        return true;
    }

    std::optional<GridCell> free;
    // The bag and the repository have rows that the player may not use yet, so their searches
    // respect that limit. The other grids are searched whole.
    if (entry.nPlace == POS_BAG || entry.nPlace == POS_REPOSITORY) {
        const auto usable = entry.nPlace == POS_BAG ? SearchPosition(width, height) : SearchBoxPosition(width, height);
        if (usable) free = GridCell{usable->nX, usable->nY};
    } else {
        free = room.FindRoom(width, height);
    }
    if (!free) return false;
    entry.nX = free->x;
    entry.nY = free->y;
    return true;
}

// Items reach the own offer and the quick-use row only by being moved there.
bool KItemList::Occupy(const PlayerItem& entry) {
    switch (entry.nPlace) {
        // The hand is treated as a row of one slot, which is why Add sets its x to 0.
        case POS_HAND: return TakeSlot({&m_nHand, 1}, entry);
        // Checks without writing, unlike the other cases; the slot is filled by Equip.
        case POS_EQUIP: return IsFreeSlot(m_EquipItem, entry.nX);
        case POS_TRADE_PARTNER:
            if (!Owner().CheckTrading()) return false;
            [[fallthrough]];
        case POS_BAG:
        case POS_REPOSITORY: return Place(*RoomAt(entry.nPlace), entry.nIdx, entry.nX, entry.nY);
        case POS_ENCHASE: return TakeSlot(m_EnchaseItem, entry);
        case POS_RUNE: return TakeSlot(m_RuneItem, entry);
        default: return false;
    }
}

void KItemList::Vacate(const PlayerItem& entry) {
    switch (entry.nPlace) {
        case POS_HAND: m_nHand = 0; break;
        case POS_EQUIP: UnEquip(entry.nIdx); break;
        case POS_ENCHASE:
            m_EnchaseItem[entry.nX] = 0;
            // The recipe depends on what lies in the slots, so it is worked out again after the
            // slot is emptied.
            GetEnchaseRecipe();
            break;
        case POS_RUNE: m_RuneItem[entry.nX] = 0; break;
        // Only grid places get here, since Occupy lets no other kind into the list; RoomAt
        // therefore never returns null.
        default: Lift(*RoomAt(entry.nPlace), entry.nIdx, entry.nX, entry.nY);
    }
}

bool KItemList::Remove(int item) {
    const auto found = std::ranges::find(m_Items, item, &PlayerItem::nIdx);
    if (found == m_Items.end()) return false;

    // Copied because erasing ends the life of the entry, while the steps below still need its
    // place and cell.
    const PlayerItem entry = *found;
    m_Items.erase(found);
    // Must come before ItemSet.Remove, since clearing grid cells reads the item's width and height
    // from the pool.
    Vacate(entry);
    ItemSet.Remove(item);
    NotifyChange(entry, false);
    return true;
}

// Takes the front entry again each time, because every Remove shortens the list and would break an
// iterator.
void KItemList::RemoveAll() {
    while (!m_Items.empty()) Remove(m_Items.front().nIdx);
    if (IsSorting()) StopSorting();
}

void KItemList::RemoveRoom(ItemRoom room) {
    std::vector<PlayerItem> entries;
    // The matching entries are copied first, as Remove changes m_Items and would upset a loop over
    // it.
    std::ranges::copy_if(m_Items, std::back_inserter(entries),
                         [&](const PlayerItem& entry) { return entry.nPlace == PlaceOfRoom(room); });
    for (const PlayerItem& entry : entries) Remove(entry.nIdx);
    m_Room[room].ClearItem();
}

void KItemList::StartTrade() {
    // Has to precede the clearing: ClearRoom empties cells but keeps entries, so the partner's
    // items would stay listed and never be freed. Entries of the own offer do stay, and OwnOfferAt
    // finds them later.
    RecoverTrade();
    ClearRoom(ROOM_TRADE);
    ClearRoom(ROOM_TRADE_PARTNER);
}

void KItemList::ExchangeItem(const ItemPos& from, const ItemPos& to) {
    if (from.nPlace != kSwapInBag || to.nPlace != kSwapInBag || Owner().m_nEnchaseMode != 0) return;
    KInventory& bag = m_Room[ROOM_BAG];
    const int moved = bag.FindItem(from.nX, from.nY);
    const int displaced = bag.FindItem(to.nX, to.nY);
    // A negative result rules the swap out, but 0 is an empty cell and is allowed, which turns the
    // swap into a move.
    if (moved < 0 || displaced < 0) return;

    const PlayerItem before[] = {{moved, POS_BAG, from.nX, from.nY}, {displaced, POS_BAG, to.nX, to.nY}};
    const PlayerItem after[] = {{moved, POS_BAG, to.nX, to.nY}, {displaced, POS_BAG, from.nX, from.nY}};
    // Items cover one cell each, so both always fit.
    for (const PlayerItem& entry : before) Lift(bag, entry.nIdx, entry.nX, entry.nY);
    for (const PlayerItem& entry : after) {
        // Index 0 has no entry, so an empty side is skipped. Both items have been lifted by now,
        // so each finds its new cell free.
        if (PlayerItem* kept = FindEntry(entry.nIdx)) {
            Place(bag, entry.nIdx, entry.nX, entry.nY);
            *kept = entry;
        }
    }
    // All removals are reported before any arrival. If item 12 moves from (0,0) to the empty cell
    // (3,1), the last reports are item 12 at (3,1) and an empty cell at (0,0).
    for (const PlayerItem& entry : before) NotifyChange(entry, false);
    for (const PlayerItem& entry : after) NotifyChange(entry, true);
}

bool KItemList::AutoMoveItem(const ItemPos& from, const ItemPos& to) {
    const auto isOwnRoom = [](int place) { return place == POS_BAG || place == POS_REPOSITORY || place == POS_TRADE; };
    // A quick-use cell can be a source but not a target. Both places are grids after this test, so
    // RoomAt gives a room for each.
    if (!(isOwnRoom(from.nPlace) || from.nPlace == POS_IMMEDIATE) || !isOwnRoom(to.nPlace)) return false;
    KInventory& source = *RoomAt(from.nPlace);
    KInventory& target = *RoomAt(to.nPlace);

    const int onGrid = source.FindItem(from.nX, from.nY);
    // Above 0 is an item on the grid. 0 is an empty cell, which can still belong to an entry of
    // the own offer; a negative result is refused.
    PlayerItem* entry = onGrid > 0 ? FindEntry(onGrid) : onGrid == 0 ? OwnOfferAt(from) : nullptr;
    if (!entry) return false;
    const int item = entry->nIdx;

    // Lifted before the target is checked, so that the item's own cells do not block a move within
    // the same room.
    Lift(source, item, from.nX, from.nY);
    if (!target.CheckRoom(to.nX, to.nY, Item[item].m_nWidth, Item[item].m_nHeight)) {
        // Undoes the lift. An offer found through its entry alone had no cells, so there is
        // nothing to put back.
        if (onGrid > 0) Place(source, item, from.nX, from.nY);
        return false;
    }
    Place(target, item, to.nX, to.nY);

    // Copied before the entry is overwritten, because the windows must first hear which cell was
    // left.
    const PlayerItem before = *entry;
    const PlayerItem after = *entry = {item, to.nPlace, to.nX, to.nY};
    NotifyChange(before, false);
    NotifyChange(after, true);
    return true;
}

// The end of a trade clears the own offer's cells before the server moves what was offered back home.
PlayerItem* KItemList::OwnOfferAt(const ItemPos& at) {
    if (at.nPlace != POS_TRADE) return nullptr;
    const auto found = std::ranges::find_if(m_Items, [&](const PlayerItem& entry) {
        // Compares with the cell stored in the entry, as the grid no longer knows the item.
        return entry.nPlace == POS_TRADE && entry.nX == at.nX && entry.nY == at.nY;
    });
    return found == m_Items.end() ? nullptr : &*found;
}

void KItemList::SetMoney(int bag, int repository, int trade) {
    SetRoomMoney(ROOM_BAG, bag);
    SetRoomMoney(ROOM_REPOSITORY, repository);
    SetRoomMoney(ROOM_TRADE, trade);
}

void KItemList::ExchangeMoney(ItemRoom from, ItemRoom to, int amount) {
    // No money changes hands in this method: it just sends the request, and pairs of rooms other
    // than the two below do nothing.
    if (amount == 0 || Owner().Body().IsFightMode()) return;
    if (from == ROOM_BAG && to == ROOM_REPOSITORY) SendClientCmdStoreMoney(STORE_MONEY_DEPOSIT, amount);
    if (from == ROOM_REPOSITORY && to == ROOM_BAG) SendClientCmdStoreMoney(STORE_MONEY_WITHDRAW, amount);
}

std::optional<ItemPos> KItemList::SearchPosition(int width, int height) const {
    const auto cell = m_Room[ROOM_BAG].FindRoom(width, height);
    // Only the first free block is tested. If it starts below the usable rows, the bag counts as
    // full.
    if (!cell || !CheckCanPlaceEquipExpand(cell->y)) return std::nullopt;
    return ItemPos{POS_BAG, cell->x, cell->y};
}

std::optional<ItemPos> KItemList::SearchBoxPosition(int width, int height) const {
    const auto cell = m_Room[ROOM_REPOSITORY].FindRoom(width, height);
    if (!cell || !CheckCanPlaceExpandBox(cell->y)) return std::nullopt;
    return ItemPos{POS_REPOSITORY, cell->x, cell->y};
}

// Rows count from 0, so an m_nEquipExpand of 2 makes rows 0 to kBaseBagRows + 1 usable.
bool KItemList::CheckCanPlaceEquipExpand(int row) const { return row < kBaseBagRows + Owner().m_nEquipExpand; }

bool KItemList::CheckCanPlaceExpandBox(int row) const {
    // The first box is there without any expansion; an m_nExpandBox of 1 allows the rows of two
    // boxes.
    return row < kRepositoryRowsPerBox * (Owner().m_nExpandBox + 1);
}

int KItemList::CountCommonItem(int nature, int genre, int detail, int particular, int level, int place) const {
    const auto matches = [](int key, int value) { return key < 0 || key == value; };
    int pieces = 0;
    for (const PlayerItem& entry : m_Items) {
        const KItem& item = Item[entry.nIdx];
        // The place must match exactly, as a negative value is a wildcard for the five keys alone.
        if (entry.nPlace == place && matches(nature, item.m_nNature) && matches(genre, item.m_nGenre) &&
            matches(detail, item.m_nDetailType) && matches(particular, item.m_nParticular) &&
            matches(level, item.m_nLevel)) {
            // Adds pieces, not entries: stacks of 20 and 5 count as 25.
            AddTo(pieces, item.GetPieceCount());
        }
    }
    return pieces;
}

int KItemList::GetSameDetailItemNum(int slot) const {
    if (slot < 0 || slot >= kImmediateSlotCount || g_cImeItem.m_Items[slot] == 0) return 0;
    // The slot holds a pool index, and that item serves only as a sample of the kind to count in
    // the bag.
    const KItem& kind = Item[g_cImeItem.m_Items[slot]];
    return m_Room[ROOM_BAG].CalcSameDetailType(kind.m_nGenre, kind.m_nDetailType, kind.m_nParticular, kind.m_nLevel);
}

CarriedWeight KItemList::GetItemWeight() const {
    // The bag and the item in the hand count; worn items and the repository do not.
    return {.weight = WrappingAdd(m_Room[ROOM_BAG].CalcItemWeight(), m_nHand ? Item[m_nHand].GetTotalWeight() : 0),
            .capacity = Owner().Body().m_Cur.carryWeight};
}

bool KItemList::IsOverweight() const {
    const CarriedWeight carried = GetItemWeight();
    // Reaching the capacity is enough: 100 of 100 is already overweight.
    return carried.weight >= carried.capacity;
}

bool KItemList::CheckNextTimeUse(int timer) const {
    // Ready at the exact end of the delay: a timer started at 10000 ms is ready again from 15000
    // ms on.
    return timer < 0 || timer >= kReuseTimerCount || engine::clock::Milliseconds() >= m_NextUseTime[timer];
}

bool KItemList::SetNextTimeUse(int timer) {
    // False has two meanings here, a timer still running or a kind without a timer.
    // CheckNextTimeUse tells them apart, since it returns true for the latter.
    if (timer < 0 || timer >= kReuseTimerCount || !CheckNextTimeUse(timer)) return false;
    m_NextUseTime[timer] = engine::clock::Milliseconds() + kReuseDelayMs;
    return true;
}
