#include "sandbox/game/vitals.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "net/protocol/player_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {

void SendVitals(Session& session) {
    const Character& character = session.character;
    SyncCurNormalDataMessage message{
        .life = character.body.life, .mana = character.mana, .teamStanding = character.teamStanding};
    for (size_t i = 0; i < std::min<size_t>(character.teamLines.size(), kTeamLineCount); ++i) {
        message.teamLines[i] = character.teamLines[i];
    }
    session.Send(message);
}

namespace {

constexpr uint32_t kInterval = kStepsPerSecond / 2;

class Vitals : public Family {
public:
    using Family::Family;

    void OnEnterMap(Session& session) override { SendVitals(session); }

    void OnTick() override {
        if (m_server.Tick() % kInterval != 0) return;
        for (Session& session : m_server.Sessions()) SendVitals(session);
    }
};

}  // namespace

std::unique_ptr<Family> MakeVitals(GameServer& server) { return std::make_unique<Vitals>(server); }

}  // namespace sandbox
