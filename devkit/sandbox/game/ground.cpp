/*
 * Keeps the things that lie on the ground and tells each client of those near its player. Lay
 * stores a thing and shows it falling at once; OnTick later shows it at rest to those who come
 * near, hides it from those who go away and removes it when its time is up. m_shown records what
 * each client knows, so every add or remove message must go with a change there.
 */
#include "sandbox/game/ground.h"

#include <vector>

#include "base/game_text.h"
#include "net/protocol/object_messages.h"
#include "sample/ground_objects.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/view.h"

namespace sandbox {
namespace {

// Ids count up from here and are not used again, so a late request for a thing that is gone cannot
// hit a newer one.
constexpr int32_t kFirstObjectId = 0x7000;
// Map units aside, or down the screen: a figure is about two cells wide, and a dropped thing one.
constexpr int kAside = 3 * kCellSize;
constexpr int kBefore = 3 * kCellSize;
// As long as the client's own object for a dropped item lives, so that both let it go together.
constexpr uint32_t kLyingSteps = sample::kDropLifeTime;

// The object that shows the item on the ground.
int DropObjectOf(const sample::ItemKind& kind) {
    // Comes before the choice by genre, which would otherwise give the pelt a common object.
    if (kind == sample::kWolfPelt) return sample::kObjPeltDrop;
    switch (kind.genre) {
        case GENRE_EQUIPMENT: return sample::kObjGearDrop;
        case GENRE_MEDICINE: return sample::kObjPotionDrop;
        default: return sample::kObjBundleDrop;
    }
}

}  // namespace

Ground::Ground(GameServer& server) : Family(server), m_nextId(kFirstObjectId) {
    server.On<PickUpObjPacket>(
        [this](Session& session, const PickUpObjPacket& pick) { PickUp(session, pick.objectId); });
}

// A thing at x 100 dropped by a figure at x 150 moves further left. With equal x it goes to the
// right.
MapPoint Ground::Beside(MapPoint at, MapPoint from) { return {at.x + (at.x >= from.x ? kAside : -kAside), at.y}; }

MapPoint Ground::BeforeTheFeet(MapPoint at) { return {at.x, at.y + kBefore}; }

// The item is registered before it is stored and shown, because Show sends its id. Those near are
// told here, as falling; OnTick then finds the id in m_shown and does not show it again.
int32_t Ground::Lay(int mapId, MapPoint at, Item item) {
    Register(item);
    const int32_t id = m_nextId++;
    const Thing& thing = m_things[id] = {mapId, at, item, m_server.Tick() + kLyingSteps};
    for (Session& session : m_server.Sessions()) {
        if (session.inWorld && View::IsNear(session.body, mapId, at)) Show(session, id, thing, true);
    }
    return id;
}

void Ground::Show(Session& session, int32_t id, const Thing& thing, bool falling) {
    const Item& item = thing.item;
    session.Send(ObjectAddMessage{.objectId = id,
                                  .dataIndex = DropObjectOf(item.kind),
                                  .x = thing.at.x,
                                  .y = thing.at.y,
                                  .itemId = static_cast<int32_t>(item.id),
                                  .itemWidth = 1,
                                  .itemHeight = 1,
                                  .genre = item.kind.genre,
                                  .detail = item.kind.detail,
                                  .flags = static_cast<uint8_t>(falling ? kObjectDropBit : 0)},
                 utf2tcvn(DisplayText(sample::ItemName(item.kind))));
    m_shown[&session].insert(id);
}

// Only clients that were shown the thing hear of its end. References to it are dead afterwards, so
// callers do this last.
void Ground::Remove(int32_t id) {
    for (Session& session : m_server.Sessions()) {
        if (m_shown[&session].erase(id) != 0) session.Send(ObjectRemoveMessage{.objectId = id});
    }
    m_things.erase(id);
}

// The first request to arrive gets the thing; later ones no longer find the id and are ignored. If
// GiveItem refuses, the thing stays where it is.
void Ground::PickUp(Session& session, int32_t id) {
    const auto found = m_things.find(id);
    if (found == m_things.end()) return;
    const Thing& thing = found->second;
    if (thing.mapId != session.body.mapId || DistanceBetween(thing.at, session.body.at) > kReach) return;
    if (!GiveItem(session.character, thing.item)) return SyncMoney(session.character);
    Remove(id);
}

// The client forgets the ground on entering a map, and learns of it again on the next step.
void Ground::OnEnterMap(Session& session) { m_shown[&session].clear(); }

// Without this a later session at the same address would inherit the list and miss things that its
// client was never shown.
void Ground::OnLeave(Session& session) { m_shown.erase(&session); }

// Ids are gathered first because Remove erases from the map being walked. Expired things go before
// the second pass, so none is shown just to vanish.
void Ground::OnTick() {
    std::vector<int32_t> gone;
    for (const auto& [id, thing] : m_things) {
        if (m_server.Tick() >= thing.goneTick) gone.push_back(id);
    }
    for (const int32_t id : gone) Remove(id);

    for (Session& session : m_server.Sessions()) {
        // A client still entering a map is left out until inWorld is set.
        if (!session.inWorld) continue;
        std::set<int32_t>& shown = m_shown[&session];
        for (const auto& [id, thing] : m_things) {
            const bool near = View::IsNear(session.body, thing.mapId, thing.at);
            if (near && !shown.contains(id)) {
                Show(session, id, thing, false);
            } else if (!near && shown.erase(id) != 0) {
                session.Send(ObjectRemoveMessage{.objectId = id});
            }
        }
    }
}

}  // namespace sandbox
