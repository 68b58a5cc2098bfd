// Throwing an item away from the bag. The sandbox keeps no ground items of players, so the item is simply gone.
#include <memory>

#include "net/protocol/item_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

class ThrowAway : public Family {
public:
    explicit ThrowAway(GameServer& server) : Family(server) {
        server.On<ThrowAwayItemPacket>([](Session& session, const ThrowAwayItemPacket& packet) {
            Character& character = session.character;
            Item* item = FindItem(character, packet.itemId);
            if (!item || item->at.nPlace != POS_BAG || item->noDrop) {
                session.Show(ShownMessage::kCannotHandle);
                return SyncMoney(character);
            }
            TakeItem(character, *item);
        });
    }
};

}  // namespace

std::unique_ptr<Family> MakeThrowAway(GameServer& server) { return std::make_unique<ThrowAway>(server); }

}  // namespace sandbox
