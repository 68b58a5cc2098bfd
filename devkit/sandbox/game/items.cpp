/*
 * Keeps a character's items and money in step with its client. A change is checked first, then
 * made in the character's own data, then sent as a message, which is skipped when no session is
 * attached. Changes that touch the equipment place end by applying the equipment again, so worn
 * items and the body agree. Free cells are not stored but worked out from the item list and the
 * size of each place, which makes every item's position the only record of what is taken.
 */
#include "sandbox/game/items.h"

#include <algorithm>
#include <vector>

#include "net/protocol/item_messages.h"
#include "sandbox/game/equipment.h"
#include "sandbox/game/session.h"

namespace sandbox {
namespace {

template <typename Message>
void Tell(const Character& character, const Message& message) {
    if (character.session) character.session->Send(message);
}

void Sync(const Character& character, const Item& item, ItemSyncAction action) {
    SyncItemMessage message = DescribeItem(item);
    message.action = action;
    Tell(character, message);
}

// The part of a place that this character may use, which grows with its expansions but never past
// the rows of the room itself. Equipment, enchase and rune places are a single row, with the slot
// as the column. An unknown place has no cells, so nothing can be put there.
RoomSize UsableSize(const Character& character, int place) {
    const auto rowsOf = [](ItemRoom room, int rows) {
        return RoomSize{kRoomSizes[room].columns, std::min(rows, kRoomSizes[room].rows)};
    };
    switch (place) {
        case POS_EQUIP: return {PLACE_COUNT, 1};
        case POS_BAG: return rowsOf(ROOM_BAG, kBaseBagRows + character.bagExpansion);
        // An expansion of 0 already gives one box of rows, and each further one adds a box.
        case POS_REPOSITORY: return rowsOf(ROOM_REPOSITORY, kRepositoryRowsPerBox * (character.storeExpansion + 1));
        case POS_TRADE: return kRoomSizes[ROOM_TRADE];
        case POS_ENCHASE: return {kEnchaseSlotCount, 1};
        case POS_RUNE: return {kRuneSlotCount, 1};
        default: return {0, 0};
    }
}

// False for a cell outside the usable size as well as for a taken one, so callers need no range
// check of their own.
bool IsFree(const Character& character, const ItemPos& at) {
    const RoomSize size = UsableSize(character, at.nPlace);
    return at.nX >= 0 && at.nX < size.columns && at.nY >= 0 && at.nY < size.rows &&
           std::ranges::count(character.items, at, &Item::at) == 0;
}

// Goes row by row from the top and left to right, which is the order in which FreeCell and
// GiveItem fill a place. The result is a snapshot and does not follow later changes.
std::vector<ItemPos> FreeCells(const Character& character, int place) {
    const RoomSize size = UsableSize(character, place);
    std::vector<ItemPos> cells;
    for (int y = 0; y < size.rows; ++y) {
        for (int x = 0; x < size.columns; ++x) {
            if (IsFree(character, {place, x, y})) cells.push_back({place, x, y});
        }
    }
    return cells;
}

// The caller must have made sure that the cell is free. The item is registered and placed before
// the client hears of it, so the message describes its final state; the returned reference is to
// the copy in the list.
Item& Add(Character& character, Item item, const ItemPos& at, ItemSyncAction action) {
    Register(item);
    item.at = at;
    Sync(character, item, action);
    return character.items.emplace_back(item);
}

// Putting a horse on mounts it, as the client assumes.
void AfterChangeAt(Character& character, const ItemPos& at) {
    if (at.nPlace != POS_EQUIP) return;
    // Any other slot keeps the present state: a change of armour on foot does not mount the horse.
    ApplyEquipment(character, at.nX == PLACE_HORSE || character.body.player.horse != kNoHorse);
}

bool IsGrid(int place) { return place == POS_BAG || place == POS_REPOSITORY || place == POS_TRADE; }

ItemCell CellOf(const ItemPos& at) {
    return {static_cast<uint8_t>(at.nPlace), static_cast<uint8_t>(at.nX), static_cast<uint8_t>(at.nY)};
}

// The first match in list order, or null. The pointer is to the list's own item, so changes
// through it are real.
template <typename Predicate>
Item* FindIf(Character& character, Predicate wanted) {
    const auto found = std::ranges::find_if(character.items, wanted);
    return found != character.items.end() ? &*found : nullptr;
}

}  // namespace

Item* FindItem(Character& character, uint32_t id) {
    return FindIf(character, [&](const Item& item) { return item.id == id; });
}

Item* FindItem(Character& character, const sample::ItemKind& kind, int place) {
    return FindIf(character, [&](const Item& item) { return item.kind == kind && item.at.nPlace == place; });
}

Item* ItemAt(Character& character, const ItemPos& at) {
    return FindIf(character, [&](const Item& item) { return item.at == at; });
}

int CountItems(const Character& character, const sample::ItemKind& kind, int place) {
    int pieces = 0;
    for (const Item& item : character.items) {
        if (item.kind == kind && item.at.nPlace == place) pieces += item.count;
    }
    return pieces;
}

std::optional<ItemPos> FreeCell(const Character& character, int place) {
    const std::vector<ItemPos> cells = FreeCells(character, place);
    return cells.empty() ? std::nullopt : std::optional(cells.front());
}

int FreeCellCount(const Character& character, int place) {
    return static_cast<int>(FreeCells(character, place).size());
}

bool GiveItem(Character& character, Item item, bool announce) {
    using enum ItemSyncAction;
    const int maxStack = sample::ItemMaxStack(item.kind);
    // Clamped at 0, so a stack already over its limit does not reduce the total space.
    const auto spaceOn = [&](const Item& stack) {
        return stack.at.nPlace == POS_BAG && stack.StacksWith(item) ? std::max(maxStack - stack.count, 0) : 0;
    };
    const std::vector<ItemPos> cells = FreeCells(character, POS_BAG);
    int space = static_cast<int>(cells.size()) * maxStack;
    for (const Item& stack : character.items) space += spaceOn(stack);
    // All the space is counted before anything changes, so a refusal leaves the bag untouched.
    // With a limit of 100, one stack of 90 and two free cells hold 210 pieces; a gift of 120 puts
    // 10 on the stack, then 100 and 10 into the cells.
    if (item.count <= 0 || item.count > space) return false;

    int left = item.count;
    for (Item& stack : character.items) {
        const int pieces = std::min(left, spaceOn(stack));
        if (pieces == 0) continue;
        stack.count += pieces;
        left -= pieces;
        // Only the change that places the last piece announces, so a gift spread over several
        // stacks is announced once.
        Sync(character, stack, announce && left == 0 ? kUpdateAndAnnounce : kUpdate);
    }
    // Needs no check for the end of the cells, because the space test above guarantees enough of
    // them.
    for (auto cell = cells.begin(); left > 0; ++cell) {
        item.count = std::min(left, maxStack);
        left -= item.count;
        Add(character, item, *cell, announce && left == 0 ? kAddAndAnnounce : kAdd);
        // Only the first new stack may keep the id that came with the item; the others must not
        // share it.
        item.id = 0;
    }
    return true;
}

Item* PutItem(Character& character, Item item, const ItemPos& at) {
    if (!IsFree(character, at)) return nullptr;
    Item& added = Add(character, item, at, ItemSyncAction::kAdd);
    AfterChangeAt(character, at);
    return &added;
}

Item TakeItem(Character& character, Item& item) {
    // Copied before the removal, which destroys the item that the reference names. The id and the
    // old position are still needed afterwards.
    const Item taken = item;
    character.items.remove_if([&](const Item& held) { return held.id == taken.id; });
    Tell(character, RemoveItemMessage{.itemId = taken.id});
    // Comes after the removal, so the equipment is applied without the item.
    AfterChangeAt(character, taken.at);
    return taken;
}

Item TakeItem(Character& character, Item& item, int count) {
    // Taking everything keeps the item's id, whereas a part gets id 0 and becomes an item of its
    // own once it is added somewhere.
    if (count >= item.count) return TakeItem(character, item);
    Item part = item;
    part.id = 0;
    // A negative count takes nothing instead of adding pieces to the stack.
    part.count = std::max(count, 0);
    item.count -= part.count;
    RefreshItem(character, item);
    return part;
}

bool ConsumeItems(Character& character, const sample::ItemKind& kind, int count) {
    // With enough pieces confirmed, the search below finds a stack on each round. Taking 10 from
    // stacks of 5 and 8 uses up the first and leaves 3 on the second.
    if (CountItems(character, kind) < count) return false;
    while (count > 0) count -= TakeItem(character, *FindItem(character, kind), count).count;
    return true;
}

bool MoveItem(Character& character, Item& item, const ItemPos& to) {
    // The item's own cell counts as taken, so a move to where it already lies fails too.
    if (!IsFree(character, to)) return false;
    const ItemPos from = item.at;
    item.at = to;
    if (IsGrid(from.nPlace) && IsGrid(to.nPlace)) {
        Tell(character, ItemAutoMoveMessage{.from = CellOf(from), .to = CellOf(to)});
    } else {
        // The client moves items only between its grids.
        Tell(character, RemoveItemMessage{.itemId = item.id});
        Sync(character, item, ItemSyncAction::kAdd);
    }
    // Both ends are checked, since a move may take an item off as well as put it on.
    AfterChangeAt(character, from);
    AfterChangeAt(character, to);
    return true;
}

bool MoveItem(Character& character, Item& item, int place) {
    const auto cell = FreeCell(character, place);
    return cell && MoveItem(character, item, *cell);
}

void RefreshItem(Character& character, Item& item) {
    Sync(character, item, ItemSyncAction::kUpdate);
    // Changed fields of a worn item may alter what it gives, so the equipment is applied again
    // with the mount state kept.
    if (item.at.nPlace == POS_EQUIP) ApplyEquipment(character, character.body.player.horse != kNoHorse);
}

bool Earn(Character& character, int amount) {
    if (amount < 0 || amount > kMoneyLimit - character.bagMoney) return false;
    character.bagMoney += amount;
    SyncMoney(character);
    return true;
}

// The amount is 64 bits wide, so a large price is compared whole; once it is known not to exceed
// bagMoney, the cast loses nothing.
bool Pay(Character& character, int64_t amount) {
    if (amount < 0 || amount > character.bagMoney) return false;
    character.bagMoney -= static_cast<int>(amount);
    SyncMoney(character);
    return true;
}

void SyncMoney(Character& character) {
    Tell(character, SyncMoneyMessage{.bagMoney = character.bagMoney, .storeMoney = character.storeMoney});
}

}  // namespace sandbox
