// The bag's own requests: throwing an item away, which then lies on the ground in front of the player, and touching
// a locked row, which opens the next one.
#include <memory>

#include "net/protocol/item_messages.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ground.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

// Rows beyond the first seven.
constexpr int kMostBagExpansion = 7;

void ThrowAway(Session& session, const ThrowAwayItemPacket& packet) {
    Character& character = session.character;
    Item* item = FindItem(character, packet.itemId);
    if (!item || item->at.nPlace != POS_BAG || item->noDrop) {
        session.Show(ShownMessage::kCannotHandle);
        return SyncMoney(character);
    }
    const Actor& body = session.body;
    session.server.Get<Ground>().Lay(body.mapId, Ground::BeforeTheFeet(body.at), TakeItem(character, *item));
}

void OpenBagRow(Session& session) {
    Character& character = session.character;
    if (character.bagExpansion >= kMostBagExpansion) return;
    ++character.bagExpansion;
    session.Send(NotifyClientMessage{.kind = ServerNotice::kBagExpansion, .value = character.bagExpansion});
}

class Bag : public Family {
public:
    explicit Bag(GameServer& server) : Family(server) {
        server.On<ThrowAwayItemPacket>(ThrowAway);
        server.On<NotifyPacket>([](Session& session, const NotifyPacket& packet) {
            if (packet.id == NOTIFY_BAG_TOUCH) OpenBagRow(session);
        });
    }
};

}  // namespace

std::unique_ptr<Family> MakeBag(GameServer& server) { return std::make_unique<Bag>(server); }

}  // namespace sandbox
