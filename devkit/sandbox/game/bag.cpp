// The bag's own requests: throwing an item away, which then lies on the ground in front of the player, and touching
// a locked row, which offers the next row for money in the talk box.
#include <memory>
#include <string>

#include "base/format.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/shown_messages.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ground.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

// Rows beyond the first seven.
constexpr int kMostBagExpansion = 7;
// In tiền: the first row beyond the seven costs this much, and each further one this much more.
constexpr int kRowPriceStep = 1'000;

constexpr int RowPrice(int expansion) { return (expansion + 1) * kRowPriceStep; }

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

// At the price that was asked; a row opened meanwhile is not paid for twice.
void OpenBagRow(Session& session, int expansion) {
    Character& character = session.character;
    if (character.bagExpansion != expansion) return;
    if (!Pay(character, RowPrice(expansion))) return session.Show(ShownMessage::kNoMoney);
    ++character.bagExpansion;
    session.Send(NotifyClientMessage{.kind = ServerNotice::kBagExpansion, .value = character.bagExpansion});
}

class Bag : public Family {
public:
    explicit Bag(GameServer& server) : Family(server) {
        server.On<ThrowAwayItemPacket>(ThrowAway);
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) {
            if (packet.id == NOTIFY_BAG_TOUCH) OfferBagRow(session);
        });
    }

private:
    void OfferBagRow(Session& session) {
        const int expansion = session.character.bagExpansion;
        if (expansion >= kMostBagExpansion) return;
        const std::string question = t_sprintf("Túi đồ đang dùng được %d hàng. Mở thêm một hàng nữa với giá %d tiền?",
                                               kBaseBagRows + expansion, RowPrice(expansion));
        m_server.Get<Talk>().Ask(
            session, question,
            {{"Mở hàng", [expansion](Session& buyer) { OpenBagRow(buyer, expansion); }}, {"Để sau"}});
    }
};

}  // namespace

std::unique_ptr<Family> MakeBag(GameServer& server) { return std::make_unique<Bag>(server); }

}  // namespace sandbox
