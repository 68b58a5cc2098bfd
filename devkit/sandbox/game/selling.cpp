// Selling the player's items to a shop and repairing their wear. Prices follow the sample's tables as the client
// reckons them, so that the money moves by what the windows showed.
#include <memory>

#include "net/protocol/item_messages.h"
#include "net/protocol/shown_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

// As in the sample's AbradeRate.ini.
constexpr int kBuySellScale = 4;
constexpr int kItemPriceScale = 50;  // percent of the price that a full repair costs
constexpr int kBrokenRepairFactor = 3;

int64_t SellPrice(const Item& item) { return int64_t{sample::ItemPrice(item.kind)} / kBuySellScale * item.count; }

int64_t RepairPrice(const Item& item) {
    const int64_t full = int64_t{sample::ItemPrice(item.kind)} * kItemPriceScale / 100;
    const int64_t worn = full * (sample::kGearDurability - item.durability) / sample::kGearDurability;
    return item.durability == 0 ? worn * kBrokenRepairFactor : worn;
}

void Sell(Session& session, const SellPacket& packet) {
    Character& character = session.character;
    Item* item = FindItem(character, packet.itemId);
    if (!item || item->at.nPlace != POS_BAG || item->noSale || item->noTrade) return SyncMoney(character);
    const int64_t price = SellPrice(*item);
    if (price > kMoneyLimit - character.bagMoney) return session.Show(ShownMessage::kMoneyLimit);
    TakeItem(character, *item);
    Earn(character, static_cast<int>(price));
    SyncMoney(character);
}

void Repair(Session& session, const RepairPacket& packet) {
    Character& character = session.character;
    Item* item = FindItem(character, packet.itemId);
    const bool worn = item && item->IsEquipment() && item->durability != kIndestructible &&
                      item->durability < sample::kGearDurability;
    if (!worn) return SyncMoney(character);
    if (!Pay(character, RepairPrice(*item))) return session.Show(ShownMessage::kNoMoney);
    item->durability = sample::kGearDurability;
    RefreshItem(character, *item);
    SyncMoney(character);
}

class Selling : public Family {
public:
    explicit Selling(GameServer& server) : Family(server) {
        server.On<SellPacket>(Sell);
        server.On<RepairPacket>(Repair);
    }
};

}  // namespace

std::unique_ptr<Family> MakeSelling(GameServer& server) { return std::make_unique<Selling>(server); }

}  // namespace sandbox
