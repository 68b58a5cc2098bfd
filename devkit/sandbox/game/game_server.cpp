/*
 * Turns packets, closed connections and elapsed time into calls on the families, and keeps the
 * sessions and actors that they work on. A connection first has to log in with a key that State
 * redeems for a character; from then on its packets go to the handlers subscribed under their
 * first byte. Each step catches the logic clock up with real time, ticks the families and then
 * ends every session's frame. m_actors only points at actors, which live in a session, in
 * m_spawned or with the caller of Admit, so an entry must go before its actor does.
 */
#include "sandbox/game/game_server.h"

#include <utility>

#include "engine/clock.h"
#include "net/protocol/world_messages.h"

namespace sandbox {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

GameServer::GameServer(const std::string& address, State& state)
    : Server(address, Listener::kAnyPort), m_state(state), m_startTime(engine::clock::Microseconds()) {
    m_families = MakeFamilies(*this);
    for (const auto& family : m_families) family->OnStart();
}

// The characters belong to State, which outlives this server, so they must not keep pointers to
// its sessions. OnLeave is not called here.
GameServer::~GameServer() {
    for (Session& session : m_sessions) session.character.session = nullptr;
}

// Needs least <= most. Roll(1, 100) takes a remainder from 0 to 99 and adds 1.
int GameServer::Roll(int least, int most) { return least + static_cast<int>(m_dice() % (most - least + 1)); }

void GameServer::OnPacket(Connection& connection, ByteView packet) {
    if (Session* session = SessionOn(connection)) {
        for (const Handler& handler : m_handlers[packet.front()]) handler(*session, packet);
    } else if (packet.front() == ACC_GAME_LOGIN) {
        LogIn(connection, packet);
    }
}

void GameServer::OnClosed(Connection& connection) {
    if (Session* session = SessionOn(connection)) EndSession(*session);
}

void GameServer::OnStep() {
    // Worked out from the whole time since the start, so rounding does not add up: 2.5 seconds
    // give 2,500,000 * 18 / 1,000,000 = 45. After a delay the loop runs every tick that was
    // missed.
    const int64_t due = (engine::clock::Microseconds() - m_startTime) * kStepsPerSecond / kMicrosecondsPerSecond;
    while (m_tick < due) {
        ++m_tick;
        for (const auto& family : m_families) family->OnTick();
    }
    for (Session& session : m_sessions) session.EndFrame();
}

void GameServer::LogIn(Connection& connection, ByteView packet) {
    const auto login = ByteReader(packet).Read<GameLoginPacket>();
    Character* character = login ? m_state.RedeemKey(login->key) : nullptr;
    if (!character) return connection.Drop();

    // A client that has given up on a silent link comes back while its old session still stands.
    if (Session* old = character->session) old->server.Disconnect(*old);

    // A list keeps its elements in place, so the pointers taken below stay good until EndSession.
    Session& session = m_sessions.emplace_back(*this, connection, *character);
    character->session = &session;
    m_actors[session.body.id] = &session.body;
    EnterMap(session, session.body.mapId, session.body.at);
}

void GameServer::EnterMap(Session& session, int mapId, MapPoint at) {
    session.body.mapId = mapId;
    session.body.at = at;
    session.body.doing = DO_STAND;
    session.inWorld = false;
    for (const auto& family : m_families) family->OnEnterMap(session);
    session.Send(SyncEndMessage{});
}

// The key carries the character over: the target redeems it in LogIn, so both servers must share
// one State. The frame is ended first because EndSession destroys the session.
void GameServer::SwitchServer(Session& session, GameServer& target) {
    session.Send(SwitchGameServerMessage{.key = m_state.IssueKey(session.character),
                                         .address = target.GetListener().Address(),
                                         .port = target.GetListener().Port()});
    session.EndFrame();
    EndSession(session);  // the client closes the connection
}

void GameServer::Disconnect(Session& session) {
    session.connection.Drop();
    EndSession(session);
}

// Families hear of it while the session and its body still stand. The reference is dead once this
// returns.
void GameServer::EndSession(Session& session) {
    for (const auto& family : m_families) family->OnLeave(session);
    m_actors.erase(session.body.id);
    session.character.session = nullptr;
    m_sessions.remove_if([&session](const Session& other) { return &other == &session; });
}

Session* GameServer::SessionOn(const Connection& connection) {
    for (Session& session : m_sessions) {
        if (&session.connection == &connection) return &session;
    }
    return nullptr;
}

Session* GameServer::SessionOf(const Actor& actor) {
    for (Session& session : m_sessions) {
        if (&session.body == &actor) return &session;
    }
    return nullptr;
}

void GameServer::Broadcast(const Actor& actor, ByteView message) {
    for (Session& session : m_sessions) {
        if (session.Sees(actor)) session.Send(message);
    }
}

Actor* GameServer::FindActor(uint32_t id) {
    const auto found = m_actors.find(id);
    return found != m_actors.end() ? found->second : nullptr;
}

Actor& GameServer::Spawn(Actor actor) {
    const uint32_t id = actor.id = m_state.NewActorId();
    Actor& spawned = m_spawned[id] = std::move(actor);
    m_actors[id] = &spawned;
    return spawned;
}

void GameServer::Admit(Actor& actor) {
    actor.id = m_state.NewActorId();
    m_actors[actor.id] = &actor;
}

// The id is copied first, since actor may refer to the very element that the second erase
// destroys. For an admitted actor that erase finds nothing.
void GameServer::Despawn(const Actor& actor) {
    const uint32_t id = actor.id;
    m_actors.erase(id);
    m_spawned.erase(id);
}

}  // namespace sandbox
