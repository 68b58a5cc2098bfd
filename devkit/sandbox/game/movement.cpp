/*
 * Moves actors in straight lines, one step for each tick. An order to walk or run only sets the
 * actor's state and destination and tells those who see it; OnTick then advances every moving
 * actor until it arrives and stands. Clients are told of the destination but not of the steps
 * between.
 */
#include "sandbox/game/movement.h"

#include <cmath>

#include "net/protocol/npc_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/view.h"

namespace sandbox {
namespace {

void Advance(Actor& actor) {
    const int speed = actor.doing == DO_RUN ? actor.runSpeed : actor.walkSpeed;
    const double distance = DistanceBetween(actor.at, actor.destination);
    // Snaps onto the destination when one step would reach or pass it. This also catches a
    // distance of 0, which the division below could not take.
    if (distance <= speed) {
        actor.at = actor.destination;
        actor.doing = DO_STAND;
        return;
    }
    // Shares the speed between the axes in proportion. From (0, 0) to (300, 400) at speed 50 the
    // distance is 500, so the step is 30 and 40.
    const auto step = [&](double from, double to) {
        return static_cast<int>(std::lround((to - from) * speed / distance));
    };
    actor.at.x += step(actor.at.x, actor.destination.x);
    actor.at.y += step(actor.at.y, actor.destination.y);
}

}  // namespace

Movement::Movement(GameServer& server) : Family(server) {
    // The packet is the same for walking and running. One sent before a change of map speaks of the old map.
    server.On<RunPacket>([this](Session& session, const RunPacket& run) {
        if (session.inWorld) RunTo(session.body, {run.x, run.y});
    });
    server.On<SitPacket>([this](Session& session, const SitPacket& packet) { Sit(session.body, packet.sit != 0); });
}

// Walking and running differ only in the state and the message type. A new order replaces an
// unfinished one.
template <typename Message>
void Movement::Start(Actor& actor, NPCCMD doing, MapPoint destination) {
    if (actor.IsDead()) return;
    actor.doing = doing;
    actor.destination = destination;
    m_server.Broadcast(actor, Message{.npcId = actor.id, .x = destination.x, .y = destination.y});
}

void Movement::WalkTo(Actor& actor, MapPoint destination) { Start<WalkMessage>(actor, DO_WALK, destination); }

void Movement::RunTo(Actor& actor, MapPoint destination) { Start<RunMessage>(actor, DO_RUN, destination); }

void Movement::Teleport(Actor& actor, MapPoint at) {
    actor.at = at;
    // The old destination is left as it was, so standing is what ends an unfinished move. The dead
    // are moved too but stay dead.
    if (!actor.IsDead()) actor.doing = DO_STAND;
    m_server.Broadcast(actor, SetPosMessage{.npcId = actor.id, .x = at.x, .y = at.y});
}

// Only the full description of a character carries the seated pose. The player's own client has sat down already.
void Movement::Sit(Actor& actor, bool sit) {
    if (actor.IsDead()) return;
    actor.doing = sit ? DO_SIT : DO_STAND;
    for (Session& session : m_server.Sessions()) {
        if (session.Sees(actor) && &session.body != &actor) View::Announce(session, actor);
    }
}

void Movement::OnTick() {
    for (const auto& [id, actor] : m_server.Actors()) {
        if (actor->IsMoving()) Advance(*actor);
    }
}

}  // namespace sandbox
