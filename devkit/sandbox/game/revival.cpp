// Coming back after death: in place with full life, or at the town's arrival point.
#include <memory>

#include "net/protocol/npc_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

constexpr int32_t kReviveInTown = 1;  // else in place

class Revival : public Family {
public:
    explicit Revival(GameServer& server) : Family(server) {
        server.On<RevivePacket>([this](Session& session, const RevivePacket& packet) { Revive(session, packet); });
    }

private:
    void Revive(Session& session, const RevivePacket& packet) {
        Actor& body = session.body;
        body.life = body.lifeMax;
        session.character.mana = session.character.manaMax;
        if (packet.choice == kReviveInTown) {
            m_server.EnterMap(session, sample::kTownMap.id, sample::town::kArrival);
        } else {
            m_server.EnterMap(session, body.mapId, body.at);
        }
    }
};

}  // namespace

std::unique_ptr<Family> MakeRevival(GameServer& server) { return std::make_unique<Revival>(server); }

}  // namespace sandbox
