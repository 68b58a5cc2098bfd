// A core whose player has entered the town, and a server's way of handing it items.
#pragma once

#include <cstdint>

#include "core/item/item.h"
#include "core/item/item_set.h"
#include "net/protocol/item_messages.h"
#include "sample/item_ids.h"
#include "support/core_fixture.h"

namespace support {

// What a test may vary about an item. The defaults make a single piece that is not enhanced and
// has the sample's gear durability.
struct ItemGift {
    int count = 1;
    int durability = sample::kGearDurability;
    int enhanceKind = 0, enhanceLevel = 0;
    MagicLevels magicLevels{};
};

// Items go in and out only as server messages passed to Receive, so the client's own handlers
// place them, or refuse to.
class ItemFixture : public CoreFixture {
public:
    static constexpr uint32_t kFirstItemId = 0x501;

    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld();
    }

    static KItemList& List() { return LocalPlayer().m_ItemList; }

    // Gives the item's index in Item, or 0 when the client refused it.
    int Give(const sample::ItemKind& kind, ItemPos at, const ItemGift& gift = {}) {
        // The id is used up even when the client refuses the item, so no two gifts of a test share
        // one: 0x501, then 0x502.
        SyncItemMessage message{.action = ItemSyncAction::kAdd,
                                .itemId = m_nextItemId++,
                                .nature = static_cast<uint8_t>(kind.nature),
                                .genre = static_cast<uint8_t>(kind.genre),
                                .detail = kind.detail,
                                .particular = kind.particular,
                                .level = static_cast<uint8_t>(kind.level),
                                .cell = Cell(at),
                                .durability = gift.durability,
                                .seed = 1234,
                                .stackCount = gift.count,
                                .enhanceLevel = gift.enhanceLevel,
                                .enhanceKind = gift.enhanceKind};
        for (size_t i = 0; i < gift.magicLevels.size(); ++i) message.magicLevels[i] = gift.magicLevels[i];
        Receive(message);
        // The message knows the item by its id, the core by an index; this looks the index up once
        // the message has been handled.
        return List().SearchID(message.itemId);
    }

    // The slot follows from the kind's detail and takes the place of the x coordinate.
    int Wear(const sample::ItemKind& kind, const ItemGift& gift = {}) {
        return Give(kind, {POS_EQUIP, KItemList::GetEquipPlace(kind.detail)}, gift);
    }

    // Takes an index as Give returns it, so a refused gift's 0 must not be passed on.
    static void Take(int item) { Receive(RemoveItemMessage{.itemId = Item[item].m_dwID}); }

    // Each part is cut to a byte, so only 0 to 255 come through unchanged.
    static ItemCell Cell(ItemPos at) {
        return {static_cast<uint8_t>(at.nPlace), static_cast<uint8_t>(at.nX), static_cast<uint8_t>(at.nY)};
    }

private:
    uint32_t m_nextItemId = kFirstItemId;
};

}  // namespace support
