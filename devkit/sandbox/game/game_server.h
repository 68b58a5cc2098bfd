// The sandbox's game server: sessions, actors and the logic clock. What happens in the world is up to its families.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sandbox/game/family.h"
#include "sandbox/game/session.h"
#include "sandbox/server.h"
#include "sandbox/state.h"

namespace sandbox {

class GameServer : public Server {
public:
    GameServer(const std::string& address, State& state);
    ~GameServer() override;

    State& GetState() { return m_state; }

    // Logic steps since the start, by engine::clock.
    uint32_t Tick() const { return m_tick; }

    // Chance, the same on every run. Both bounds are included.
    int Roll(int least, int most);
    bool Chance(int percent) { return Roll(1, 100) <= percent; }

    // ---- Families

    // Calls handler(session, packet), or handler(session, packet, tail), for each packet that holds a whole Record.
    // Several handlers may take the same number; those of chat and friends must look at the record's kind.
    template <ProtocolRecord Record, typename Handler>
    void On(Handler handler) {
        m_handlers[Record{}.protocol].push_back([handler](Session& session, ByteReader bytes) {
            const auto packet = bytes.Read<Record>();
            if (!packet) return;
            if constexpr (std::is_invocable_v<Handler, Session&, const Record&>) {
                handler(session, *packet);
            } else {
                handler(session, *packet, ByteReader(bytes.Rest()));
            }
        });
    }

    // Not from a family's constructor.
    template <typename Wanted>
    Wanted& Get() {
        for (const auto& family : m_families) {
            if (auto* wanted = dynamic_cast<Wanted*>(family.get())) return *wanted;
        }
        throw std::logic_error("The family is not listed in families.cpp");
    }

    // ---- Sessions

    std::list<Session>& Sessions() { return m_sessions; }

    // Null for an actor that no client plays.
    Session* SessionOf(const Actor& actor);

    // Takes the player through the whole entry into a map, which may be the present one.
    void EnterMap(Session& session, int mapId, MapPoint at);

    // These two end the session, so not from a handler, nor while walking Sessions().
    void SwitchServer(Session& session, GameServer& target);
    void Disconnect(Session& session);

    // To every session that sees the actor, its own included.
    void Broadcast(const Actor& actor, ByteView message);

    // Sees every frame that a session sends, as it goes to the connection: a way to record the traffic.
    void ObserveFrames(std::function<void(ByteView frame)> observer) { m_frameObserver = std::move(observer); }
    void FrameSent(ByteView frame) const {
        if (m_frameObserver) m_frameObserver(frame);
    }

    template <ProtocolRecord Record>
    void Broadcast(const Actor& actor, const Record& record, std::string_view tail = {}) {
        Broadcast(actor, MakePacket(record, tail));
    }

    // ---- Actors. Clients learn of their coming and going on the next tick.

    // By id, the players' bodies included.
    const std::map<uint32_t, Actor*>& Actors() { return m_actors; }
    Actor* FindActor(uint32_t id);

    // The actor keeps its address until it is despawned.
    Actor& Spawn(Actor actor);
    // The same for an actor that the caller keeps.
    void Admit(Actor& actor);
    void Despawn(const Actor& actor);

private:
    using Handler = std::function<void(Session&, ByteReader)>;

    void OnPacket(Connection& connection, ByteView packet) override;
    void OnClosed(Connection& connection) override;
    void OnStep() override;

    Session* SessionOn(const Connection& connection);
    void LogIn(Connection& connection, ByteView packet);
    void EndSession(Session& session);

    State& m_state;
    const int64_t m_startTime;  // microseconds
    uint32_t m_tick = 0;
    std::minstd_rand m_dice;
    std::array<std::vector<Handler>, UINT8_MAX + 1> m_handlers;
    std::list<Session> m_sessions;
    std::map<uint32_t, Actor*> m_actors;
    std::map<uint32_t, Actor> m_spawned;
    std::vector<std::unique_ptr<Family>> m_families;
    std::function<void(ByteView)> m_frameObserver;
};

}  // namespace sandbox
