/*
 * Keeps a set of actor ids per session and matches it on each tick against the actors in nearby
 * regions. Actors that drop out are removed on the client, and new ones are announced in full
 * before their look and state follow. After that, state is repeated at a fixed interval, while a
 * changed look goes out only when RefreshLook is called. The in-view set must mirror what the
 * client was told, because broadcasts and answers to requests depend on it.
 */
#include "sandbox/game/view.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/byte_writer.h"
#include "net/protocol/npc_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

// The client forgets a character that it has not heard of for 120 steps.
constexpr uint32_t kRefreshInterval = kStepsPerSecond;

// The short form that is sent repeatedly. It has no name, kind or direction; those travel only in
// Announce.
SyncNpcMinMessage DescribeState(const Actor& actor) {
    SyncNpcMinMessage message{.npcId = actor.id,
                              .x = actor.at.x,
                              .y = actor.at.y,
                              .level = actor.level,
                              .camp = actor.camp,
                              .groupValue = actor.groupValue,
                              .life = actor.life,
                              .lifeMax = actor.lifeMax,
                              .doing = static_cast<uint8_t>(actor.doing),
                              .doingParams = {actor.destination.x, actor.destination.y},
                              .conditions = actor.conditions,
                              .walkSpeed = actor.walkSpeed,
                              .runSpeed = actor.runSpeed,
                              .attackFrames = actor.attackFrames,
                              .castFrames = actor.castFrames,
                              .obstacleMode = actor.obstacleMode};
    std::ranges::copy(actor.stateGraphics, message.stateGraphics);
    return message;
}

// Both player messages share these fields, so one template fills either. SendLook then adds the
// field in which each differs.
template <typename Message>
Message DescribeLook(const Actor& actor) {
    const PlayerTraits& traits = actor.player;
    Message message{.look = {.npcId = actor.id,
                             .teamId = traits.teamId,
                             .pkTargetId = traits.pkTargetId,
                             .helm = traits.helm,
                             .armor = traits.armor,
                             .weapon = traits.weapon,
                             .horse = traits.horse,
                             .transformTemplate = traits.transformation,
                             .armorVariant = traits.armorVariant},
                    .title = traits.title,
                    .status = {.flags = static_cast<uint8_t>(traits.fightMode ? kFightModeBit : 0),
                               .level = actor.level,
                               .pkValue = traits.pkValue,
                               .topServerRank = traits.topServerRank}};
    SetFieldText(message.guildName, traits.guildName);
    return message;
}

// Only the full form carries the rank, and only the short one the stall.
void SendLook(Session& session, const Actor& actor) {
    auto full = DescribeLook<SyncPlayerMessage>(actor);
    full.rank = actor.player.rank;
    session.Send(full);
    auto brief = DescribeLook<SyncPlayerMinMessage>(actor);
    SetFieldText(brief.stallTitle, actor.player.stallTitle);
    session.Send(brief);
}

void SendDetails(Session& session, const Actor& actor) {
    if (actor.IsPlayer()) SendLook(session, actor);
    session.Send(DescribeState(actor));
}

// Takes out of the session's view the actors whose ids the predicate picks.
template <typename Predicate>
void Forget(Session& session, Predicate gone) {
    // The removal message and the erased id go together, so the client and the set stay in step.
    // The predicate must not change inView, which is being walked.
    std::erase_if(session.inView, [&](uint32_t id) {
        if (!gone(id)) return false;
        session.Send(RemoveNpcMessage{.npcId = id});
        return true;
    });
}

}  // namespace

View::View(GameServer& server) : Family(server) {
    server.On<RequestNpcPacket>(
        [this](Session& session, const RequestNpcPacket& request) { AnswerRequest(session, request.npcId); });
}

// Dividing first compares whole regions, not distances. If regions were 100 wide, a body at x 250
// would be in column 2 and near any x from 100 to 399, so its reach to either side depends on
// where it stands in its region.
bool View::IsNear(const Actor& body, int mapId, MapPoint point) {
    return mapId == body.mapId && std::abs(point.x / kRegionWidth - body.at.x / kRegionWidth) <= 1 &&
           std::abs(point.y / kRegionHeight - body.at.y / kRegionHeight) <= 1;
}

// Calling this again for an actor already in view just resends the description, since the id is
// held once. AnswerRequest relies on that.
void View::Announce(Session& session, const Actor& actor) {
    SyncNpcMessage message{.npcId = actor.id,
                           .level = actor.level,
                           .settingIndex = static_cast<int16_t>(actor.settingIndex),
                           .camp = actor.camp,
                           .playerClass = actor.playerClass,
                           .series = actor.playerClass,
                           .life = actor.life,
                           .lifeMax = actor.lifeMax,
                           .walkSpeed = actor.walkSpeed,
                           .runSpeed = actor.runSpeed,
                           .menuState = actor.menuState,
                           .doing = static_cast<uint8_t>(actor.doing),
                           .doingParams = {actor.destination.x, actor.destination.y},
                           .kind = actor.kind,
                           .mark = actor.mark,
                           .x = actor.at.x,
                           .y = actor.at.y,
                           .direction = actor.direction};
    SetFieldText(message.hostName, actor.hostName);
    session.Send(message, actor.name);
    session.inView.insert(actor.id);
}

// The player's own body is kept, as the client still needs it.
void View::ForgetOthers(Session& session) {
    Forget(session, [&](uint32_t id) { return id != session.body.id; });
}

void View::Refresh(const Actor& actor) { m_server.Broadcast(actor, DescribeState(actor)); }

void View::RefreshLook(const Actor& actor) {
    for (Session& session : m_server.Sessions()) {
        if (session.Sees(actor)) SendLook(session, actor);
    }
}

void View::OnEnterMap(Session& session) {
    // The player's own look and state go out ahead of everything around it.
    SendDetails(session, session.body);
    Update(session);
}

void View::OnTick() {
    // Views are updated before the periodic refresh, so an actor that has just come near is
    // announced before its state is repeated.
    for (Session& session : m_server.Sessions()) Update(session);
    for (const auto& [id, actor] : m_server.Actors()) {
        // Adding the id spreads the refreshes over the interval instead of sending all at once. If
        // the interval were 20, actor 7 would be due at ticks 13 and 33, and actor 8 at 12 and 32.
        if ((m_server.Tick() + id) % kRefreshInterval == 0) Refresh(*actor);
    }
}

void View::Update(Session& session) {
    // The set holds ids, not pointers, so an actor that no longer exists is found as null and
    // removed too. An actor that goes away and comes back is announced afresh.
    Forget(session, [&](uint32_t id) {
        const Actor* actor = m_server.FindActor(id);
        return !actor || !IsNear(session.body, actor->mapId, actor->at);
    });
    for (const auto& [id, actor] : m_server.Actors()) {
        if (!IsNear(session.body, actor->mapId, actor->at) || session.Sees(*actor)) continue;
        Announce(session, *actor);
        SendDetails(session, *actor);
    }
}

// The client asks when it has dropped a description that came before it had loaded the actor's region.
void View::AnswerRequest(Session& session, uint32_t id) {
    const Actor* actor = m_server.FindActor(id);
    // Only actors in the session's view are described, so a client can't learn of distant ones by
    // asking for their ids.
    if (!actor || !session.Sees(*actor)) return session.Send(RequestNpcFailMessage{.npcId = id});
    Announce(session, *actor);
    // The state message isn't sent here; conditions and attack frames follow with the next
    // periodic refresh.
    if (actor->IsPlayer()) SendLook(session, *actor);
}

}  // namespace sandbox
