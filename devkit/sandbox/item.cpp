/*
 * Makes items, decides which may share a stack, gives them their identity and describes them to
 * the client. MakeItem leaves the id and seed at 0, and DescribeItem copies them as they stand, so
 * Register has to run before an item is described.
 */
#include "sandbox/item.h"

#include "net/protocol/item_messages.h"

namespace sandbox {

// Everything that a merged stack could not keep apart has to match, the time limit and the
// restrictions included. The counts are not looked at, so whether the sum fits is for the caller
// to check.
bool Item::StacksWith(const Item& other) const {
    return kind == other.kind && sample::ItemMaxStack(kind) > 1 && timeLimit == other.timeLimit &&
           expiry == other.expiry && noSale == other.noSale && noTrade == other.noTrade && noDrop == other.noDrop;
}

Item MakeItem(const sample::ItemKind& kind, int count) {
    Item item{.kind = kind, .count = count};
    // Other items, and equipment details from EQUIP_HORSE upwards, keep the default
    // kIndestructible.
    if (item.IsEquipment() && kind.detail < EQUIP_HORSE) item.durability = sample::kGearDurability;
    item.noTrade = item.noDrop = kind == sample::kElderLetter;
    return item;
}

// Items pass between characters and between game servers, so one count serves the whole process.
void Register(Item& item) {
    constexpr uint32_t kSeedSpread = 2654435761u;
    static uint32_t lastId = 0;
    // Incremented before use, so the first id is 1 and 0 still means none. An item that already
    // has an id keeps it.
    if (item.id == 0) item.id = ++lastId;
    // The product wraps at 32 bits. As the factor is odd, different ids give different seeds and
    // none becomes 0: id 1 gives 2654435761, id 2 gives 1013904226.
    if (item.seed == 0) item.seed = item.id * kSeedSpread;
}

SyncItemMessage DescribeItem(const Item& item) {
    SyncItemMessage message{.action = ItemSyncAction::kAdd,
                            .cell = {static_cast<uint8_t>(item.at.nPlace), static_cast<uint8_t>(item.at.nX),
                                     static_cast<uint8_t>(item.at.nY)},
                            .stackCount = item.count,
                            .timeLimitKind = static_cast<int16_t>(item.timeLimit),
                            .expiry = item.expiry,
                            .noSale = item.noSale,
                            .noTrade = item.noTrade,
                            .noDrop = item.noDrop,
                            .scriptParam = item.scriptParam};
    DescribeKind(message, item);
    return message;
}

}  // namespace sandbox
