// Things that lie on the ground: what monsters leave and what players throw away. Each lies as long as the client
// shows a dropped item, is shown to whoever comes near, and goes to the first player in reach who asks for it.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "sandbox/game/family.h"
#include "sandbox/item.h"
#include "scene/geometry.h"

namespace sandbox {

class Ground : public Family {
public:
    struct Thing {
        int mapId;
        MapPoint at;
        Item item;
        uint32_t goneTick;
    };

    // Map units from a thing to the player who may pick it up.
    static constexpr int kReach = 400;

    explicit Ground(GameServer& server);

    // Where a thing dropped at `at` lands: beside that point, on the side away from `from`, so that a figure standing
    // at `from` does not hide it.
    static MapPoint Beside(MapPoint at, MapPoint from);
    // Where a thing that a player at `at` throws away lands: in front of its feet, down the screen, where its figure,
    // which rises up the screen from them, does not hide it.
    static MapPoint BeforeTheFeet(MapPoint at);

    // Lays the item there, seen to fall by those near; gives the object's id.
    int32_t Lay(int mapId, MapPoint at, Item item);

    // By object id.
    const std::map<int32_t, Thing>& Things() const { return m_things; }

    void OnEnterMap(Session& session) override;
    void OnLeave(Session& session) override;
    void OnTick() override;

private:
    void Show(Session& session, int32_t id, const Thing& thing, bool falling);
    void Remove(int32_t id);
    void PickUp(Session& session, int32_t id);

    std::map<int32_t, Thing> m_things;
    std::map<const Session*, std::set<int32_t>> m_shown;  // what each client has been told of
    int32_t m_nextId;
};

}  // namespace sandbox
