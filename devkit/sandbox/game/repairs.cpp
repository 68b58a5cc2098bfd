// Repairing the wear of the player's equipment. The price follows the sample's tables as the client reckons it, so
// that the money moves by what the confirmation showed. The client offers mending only for a piece that is worn and
// not yet broken, so nothing else is mended: no confirmation ever showed its price.
#include <memory>

#include "net/protocol/item_messages.h"
#include "net/protocol/shown_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

// As in the sample's AbradeRate.ini.
constexpr int kItemPriceScale = 50;  // percent of the price that a full repair costs

int64_t RepairPrice(const Item& item) {
    const int64_t full = int64_t{sample::ItemPrice(item.kind)} * kItemPriceScale / 100;
    return full * (sample::kGearDurability - item.durability) / sample::kGearDurability;
}

void Repair(Session& session, const RepairPacket& packet) {
    Character& character = session.character;
    Item* item = FindItem(character, packet.itemId);
    const bool worn = item && item->IsEquipment() && item->durability != kIndestructible && item->durability > 0 &&
                      item->durability < sample::kGearDurability;
    if (!worn) return SyncMoney(character);
    if (!Pay(character, RepairPrice(*item))) return session.Show(ShownMessage::kNoMoney);
    item->durability = sample::kGearDurability;
    RefreshItem(character, *item);
    SyncMoney(character);
}

class Repairs : public Family {
public:
    explicit Repairs(GameServer& server) : Family(server) { server.On<RepairPacket>(Repair); }
};

}  // namespace

std::unique_ptr<Family> MakeRepairs(GameServer& server) { return std::make_unique<Repairs>(server); }

}  // namespace sandbox
