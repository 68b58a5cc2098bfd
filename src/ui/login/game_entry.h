// The way out of the login flow into the game, which lies above it: the application supplies it before the flow starts.
#pragma once

#include <memory>

class IClientCallback;

namespace engine {
class Node;
}

class IGameEntry {
public:
    // Where the core tells the screen what changed; handed to the core when the login flow creates it.
    virtual IClientCallback& ClientCallback() = 0;
    // A new main game scene, which takes over once a game server has taken the player.
    virtual std::unique_ptr<engine::Node> GameScene() = 0;

protected:
    ~IGameEntry() = default;
};

// Set by the application for as long as it runs.
inline IGameEntry* g_pGameEntry = nullptr;
