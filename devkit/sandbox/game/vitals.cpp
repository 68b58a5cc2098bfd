/*
 * Restores life and mana and sends them to the client together with the team lines. SendVitals
 * goes out as soon as a player enters a map, and again for each session on the ticks that OnTick
 * picks out. On such a tick a character that is alive and out of a fight is restored first and
 * sent afterwards, so the message carries the new values.
 */
#include "sandbox/game/vitals.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "net/protocol/player_messages.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"

namespace sandbox {

void SendVitals(Session& session) {
    const Character& character = session.character;
    SyncCurNormalDataMessage message{
        .life = character.body.life, .mana = character.mana, .teamStanding = character.teamStanding};
    // The message has room for kTeamLineCount lines. Lines beyond that are left out, and places
    // without a line keep the message's defaults.
    for (size_t i = 0; i < std::min<size_t>(character.teamLines.size(), kTeamLineCount); ++i) {
        message.teamLines[i] = character.teamLines[i];
    }
    session.Send(message);
}

namespace {

constexpr uint32_t kInterval = kStepsPerSecond / 2;
// Out of a fight, each repetition brings back these shares of the maxima: all the mana in twenty seconds, all the life
// in fifty.
constexpr int kManaShare = 40;
constexpr int kLifeShare = 100;

void Regenerate(Character& character) {
    Actor& body = character.body;
    // The division rounds down, so a small maximum would give nothing without the floor of 1: a
    // lifeMax of 60 gives 60 / 100 = 0, raised to 1, while 250 gives 2. The outer min stops at the
    // maximum.
    body.life = std::min(body.lifeMax, body.life + std::max(1, body.lifeMax / kLifeShare));
    character.mana = std::min(character.manaMax, character.mana + std::max(1, character.manaMax / kManaShare));
}

class Vitals : public Family {
public:
    using Family::Family;

    void OnEnterMap(Session& session) override { SendVitals(session); }

    void OnTick() override {
        if (m_server.Tick() % kInterval != 0) return;
        const Combat& combat = m_server.Get<Combat>();
        for (Session& session : m_server.Sessions()) {
            if (!session.body.IsDead() && !combat.IsFighting(session.body)) Regenerate(session.character);
            SendVitals(session);
        }
    }
};

}  // namespace

std::unique_ptr<Family> MakeVitals(GameServer& server) { return std::make_unique<Vitals>(server); }

}  // namespace sandbox
