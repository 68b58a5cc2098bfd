// One family of messages on the game server: the packets that it answers and the rules that go with them.
//
// To add one, derive from Family in a source file of its own, subscribe to packets with GameServer::On in the
// constructor, and list it in families.cpp. Give it a header only if other families or tests call it.
#pragma once

#include <memory>
#include <vector>

namespace sandbox {

class GameServer;
class Session;

class Family {
public:
    explicit Family(GameServer& server) : m_server(server) {}
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;
    virtual ~Family() = default;

    // Once, when all families exist and GameServer::Get can be called.
    virtual void OnStart() {}

    // Sends what the client needs on entering a map. It forgets its items and task values each time.
    virtual void OnEnterMap(Session&) {}

    // The session is about to end.
    virtual void OnLeave(Session&) {}

    // Once a logic step, 18 times a second.
    virtual void OnTick() {}

protected:
    GameServer& m_server;
};

// In the order in which they are called.
std::vector<std::unique_ptr<Family>> MakeFamilies(GameServer& server);

}  // namespace sandbox
