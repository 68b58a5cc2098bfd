// The exchange by which the client measures its latency.
#include <memory>

#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

constexpr uint32_t kInterval = 3 * kStepsPerSecond;

class Ping : public Family {
public:
    // The client's time goes back untouched, so the server keeps nothing between a ping and its
    // reply.
    explicit Ping(GameServer& server) : Family(server) {
        server.On<PingPacket>([](Session& session, const PingPacket& ping) {
            session.Send(PingReplyMessage{.clientTime = ping.clientTime});
        });
    }

    // Pings all sessions in the same step, whenever the step count divides evenly by kInterval,
    // and sends that count as the value.
    void OnTick() override {
        if (m_server.Tick() % kInterval != 0) return;
        const PingMessage ping{.serverValue = static_cast<int32_t>(m_server.Tick())};
        for (Session& session : m_server.Sessions()) session.Send(ping);
    }
};

}  // namespace

std::unique_ptr<Family> MakePing(GameServer& server) { return std::make_unique<Ping>(server); }

}  // namespace sandbox
