// The local stand-in for the game's TCP services. A program steps it in a loop; a test steps it with the clock frozen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/game/game_server.h"
#include "sandbox/server.h"
#include "sandbox/state.h"
#include "sandbox/world_file.h"

namespace sandbox {

class Sandbox {
public:
    // Starts one game server on a free port of a loopback address. Throws as Listener does. With a file, the world is
    // read from it and kept in it (see WorldFile); without one, it lasts as long as the sandbox.
    explicit Sandbox(std::string address, const std::filesystem::path& worldFile = {});

    const std::string& Address() const { return m_address; }
    State& GetState() { return m_state; }

    // The game server that players are sent to when they log in.
    GameServer& Game() { return m_game; }

    // Another one, with a world of its own, for a player to be switched to.
    GameServer& AddGameServer() { return Add<GameServer>(m_address, m_state); }

    // Starts a further service, which is stepped with the rest.
    template <typename Service, typename... Args>
    Service& Add(Args&&... args) {
        auto service = std::make_unique<Service>(std::forward<Args>(args)...);
        Service& added = *service;
        m_servers.push_back(std::move(service));
        return added;
    }

    void Step();

    // Null without a file.
    WorldFile* World() { return m_world.get(); }

    // On any of the servers; see Server::FindConnection.
    Connection* FindConnection(uint16_t peerPort);
    // Whether any of the servers' listeners holds a connection from that port to which it has said nothing.
    bool HoldsSilently(uint16_t peerPort);
    // Whether a server has the connection from that port, or will take it at its next Step.
    bool Knows(uint16_t peerPort);

private:
    std::string m_address;
    State m_state;
    std::vector<std::unique_ptr<Server>> m_servers;
    GameServer& m_game;
    std::unique_ptr<WorldFile> m_world;  // last, so that it is written when the rest is still whole
};

}  // namespace sandbox
