// The player's requests to move, wear, split and store items and money. Those that touch a trade are the trade's.
#include <algorithm>
#include <memory>
#include <utility>

#include "net/protocol/item_messages.h"
#include "net/protocol/npc_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

// Moves an item by id to another place and leaves the choice of cell to the server: Equip handles
// POS_EQUIP, and elsewhere MoveItem takes the first free cell. An unknown id, POS_NONE, the place
// where the item already lies and either side of a trade are dropped without a reply.
void Relocate(Session& session, const UseItemPacket& packet) {
    Item* item = FindItem(session.character, packet.itemId);
    const int target = packet.targetPlace;
    if (!item || target == POS_NONE || target == item->at.nPlace) return;
    if (target == POS_TRADE || item->at.nPlace == POS_TRADE) return;

    if (target == POS_EQUIP) {
        if (!Equip(session.character, *item)) session.Show(ShownMessage::kCannotHandle);
    } else if (!MoveItem(session.character, *item, target)) {
        session.Show(ShownMessage::kBagFull);
    }
}

// False when nothing fits on the other stack.
bool Stack(Character& character, Item& item, Item& onto) {
    // Zero or less when the other stack is full. With a limit of 100, 30 pieces dropped on 90 give
    // min(30, 10) = 10, so 20 stay behind in their own cell.
    const int pieces = std::min(item.count, sample::ItemMaxStack(onto.kind) - onto.count);
    if (!item.StacksWith(onto) || pieces <= 0) return false;
    // TakeItem removes the item altogether when its last piece goes, so the reference must not be
    // used after this line.
    onto.count += TakeItem(character, item, pieces).count;
    RefreshItem(character, onto);
    return true;
}

// MoveItem refuses a taken cell, so the two positions are exchanged directly and a single message
// tells the client. The packet comes by value because its places are overwritten before it goes
// back.
void SwapInBag(Session& session, Item& item, Item& other, MoveItemPacket packet) {
    std::swap(item.at, other.at);
    packet.from.place = packet.to.place = kSwapInBag;
    session.Send(MoveItemMessage{.from = packet.from, .to = packet.to});
}

// The client can swap only in the bag, so the other item waits in a free cell, or outside when there is none.
void SwapInStore(Character& character, Item& item, Item& other) {
    // Copied first, since each move below overwrites the position held in the item.
    const ItemPos from = item.at, to = other.at;
    // Moving the other item away empties its cell for the first item, whose old cell is then free
    // for the other.
    if (MoveItem(character, other, POS_REPOSITORY)) {
        MoveItem(character, item, to);
        MoveItem(character, other, from);
    } else {
        const Item lifted = TakeItem(character, other);
        MoveItem(character, item, to);
        PutItem(character, lifted, from);
    }
}

// False when nothing has changed.
bool Rearrange(Session& session, const MoveItemPacket& packet) {
    const bool inBag = packet.from.place == kMoveInBag || packet.from.place == POS_BAG;
    if (!inBag && packet.from.place != kMoveInRepository && packet.from.place != POS_REPOSITORY) return false;
    const int place = inBag ? POS_BAG : POS_REPOSITORY;
    // The target's own place is not read, so a request never carries an item between bag and
    // store.
    const ItemPos to{place, packet.to.x, packet.to.y};

    Character& character = session.character;
    Item* item = ItemAt(character, {place, packet.from.x, packet.from.y});
    Item* other = ItemAt(character, to);
    // An empty source cell, or an item dropped where it already lies.
    if (!item || item == other) return false;
    if (!other) return MoveItem(character, *item, to);
    // Stacking is tried before swapping, so two items change cells only when they do not stack or
    // the target stack is full.
    if (Stack(character, *item, *other)) return true;
    inBag ? SwapInBag(session, *item, *other, packet) : SwapInStore(character, *item, *other);
    return true;
}

void Split(Session& session, const SeparatePacket& packet) {
    Character& character = session.character;
    Item* item = FindItem(character, packet.itemId);
    // The count must be below the whole stack, so at least one piece stays with the original item.
    if (!item || item->at.nPlace == POS_TRADE || packet.count <= 0 || packet.count >= item->count) return;
    // The cell is found before any piece is taken, so a full place costs the player nothing.
    const auto cell = FreeCell(character, item->at.nPlace);
    if (!cell) return session.Show(ShownMessage::kBagFull);
    PutItem(character, TakeItem(character, *item, packet.count), *cell);
}

void StoreMoney(Session& session, const StoreMoneyPacket& packet) {
    Character& character = session.character;
    // Any other direction counts as a withdrawal. The references below let one set of checks serve
    // both ways.
    const bool deposit = packet.direction == STORE_MONEY_DEPOSIT;
    int& from = deposit ? character.bagMoney : character.storeMoney;
    int& to = deposit ? character.storeMoney : character.bagMoney;
    if (packet.amount <= 0 || packet.amount > from) return session.Show(ShownMessage::kNoMoney);
    // Compares with the room left, because the sum could overflow an int: with 1,900,000,000 there
    // already, 1,000,000,000 more is refused against a room of 100,000,000.
    if (packet.amount > kMoneyLimit - to) return session.Show(ShownMessage::kMoneyLimit);
    from -= packet.amount;
    to += packet.amount;
    SyncMoney(character);
}

class ItemRequests : public Family {
public:
    explicit ItemRequests(GameServer& server) : Family(server) {
        server.On<UseItemPacket>(Relocate);
        server.On<SeparatePacket>(Split);
        server.On<StoreMoneyPacket>(StoreMoney);
        server.On<MoveItemPacket>([](Session& session, const MoveItemPacket& packet) {
            // A request that changed nothing is still answered, since any message frees the
            // client's item lock.
            if (packet.from.place != POS_TRADE && !Rearrange(session, packet)) SyncMoney(session.character);
        });
        server.On<RidePacket>([](Session& session, const RidePacket&) {
            const Actor& body = session.body;
            if (body.IsDead() || body.doing == DO_SIT) return;
            // The request is a toggle: it asks to mount when no horse is ridden now and to
            // dismount otherwise.
            if (!SetRiding(session.character, body.player.horse == kNoHorse)) {
                Talk::Show(session, ScriptAction::kSystemMessage, "Bạn chưa có ngựa: hãy mặc ngựa vào ô của nó trước.");
            }
        });
    }

    // An entry ends a trade and closes the windows, so what lay in them comes home.
    void OnEnterMap(Session& session) override {
        Character& character = session.character;
        for (Item& item : character.items) {
            if (item.at.nPlace == POS_TRADE || item.at.nPlace == POS_ENCHASE) {
                // The bag comes first, then the store; with both full the item stays where it is.
                // Each position is set before the next item is looked at, so two items cannot be
                // given the same cell.
                item.at = FreeCell(character).value_or(FreeCell(character, POS_REPOSITORY).value_or(item.at));
            }
            session.Send(DescribeItem(item));
        }
    }
};

}  // namespace

std::unique_ptr<Family> MakeItemRequests(GameServer& server) { return std::make_unique<ItemRequests>(server); }

}  // namespace sandbox
