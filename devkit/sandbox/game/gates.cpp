// The gates between the maps.
#include <memory>

#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

struct Gate {
    int mapId;
    MapPoint at;
    int targetMapId;
    MapPoint arrival;
};

// An arrival point must lie farther than kGateRadius from any gate on its map. The loop goes on
// with the new position after EnterMap, so a closer one would send the player straight back.
constexpr Gate kGates[] = {
    {sample::kTownMap.id, sample::town::kGate, sample::kWildMap.id, sample::wild::kSpawn},
    {sample::kWildMap.id, sample::wild::kGate, sample::kTownMap.id, sample::town::kArrival},
};
constexpr int kGateRadius = 96;  // map units

class Gates : public Family {
public:
    using Family::Family;

    void OnTick() override {
        for (Session& session : m_server.Sessions()) {
            for (const Gate& gate : kGates) {
                // The radius itself counts: 96 units away passes, 97 does not.
                if (session.body.mapId == gate.mapId && DistanceBetween(session.body.at, gate.at) <= kGateRadius) {
                    m_server.EnterMap(session, gate.targetMapId, gate.arrival);
                }
            }
        }
    }
};

}  // namespace

std::unique_ptr<Family> MakeGates(GameServer& server) { return std::make_unique<Gates>(server); }

}  // namespace sandbox
