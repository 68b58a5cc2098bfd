// One item, or one stack of them, as the server keeps it.
#pragma once

#include <cstdint>

#include "core/item/item_position.h"
#include "sample/item_ids.h"

struct SyncItemMessage;

namespace sandbox {

struct Item {
    bool IsEquipment() const { return kind.genre == GENRE_EQUIPMENT; }
    bool StacksWith(const Item& other) const;

    uint32_t id = 0;  // 0 until somebody gets it
    sample::ItemKind kind{};
    int count = 1;
    ItemPos at{};

    int durability = kIndestructible;
    uint32_t seed = 0;  // from which the client rolls the attributes; 0 until somebody gets it
    int luck = 0;
    MagicLevels magicLevels{};
    int enhanceKind = 0, enhanceLevel = 0;

    ItemTimeLimit timeLimit = TIME_LIMIT_NONE;
    int expiry = 0;  // seconds since the epoch
    int scriptParam = 0;
    bool noSale = false, noTrade = false, noDrop = false;
};

// New, plain and undamaged.
Item MakeItem(const sample::ItemKind& kind, int count = 1);

// Gives an item the id and the seed that it still lacks.
void Register(Item& item);

// The message that adds the item at its place.
SyncItemMessage DescribeItem(const Item& item);

// The fields from which a client rebuilds the item, alike in every message that shows one.
template <class Message>
void DescribeKind(Message& message, const Item& item) {
    message.itemId = item.id;
    message.nature = static_cast<uint8_t>(item.kind.nature);
    message.genre = static_cast<uint8_t>(item.kind.genre);
    message.detail = item.kind.detail;
    message.particular = item.kind.particular;
    message.level = static_cast<uint8_t>(item.kind.level);
    message.luck = item.luck;
    message.durability = item.durability;
    message.seed = item.seed;
    message.enhanceLevel = item.enhanceLevel;
    message.enhanceKind = item.enhanceKind;
    for (int i = 0; i < kItemMagicAttribCount; ++i) message.magicLevels[i] = item.magicLevels[i];
}

}  // namespace sandbox
