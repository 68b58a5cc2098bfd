// What the running nodes share: the scheduler, the touch dispatcher and the nodes waiting to be destroyed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/detail/touch_dispatcher.h"
#include "engine/node.h"

namespace engine {

// There is one for as long as there is a director.
class Stage {
public:
    Stage();
    ~Stage();

    static Stage* Current();

    // Makes a node without a parent run, and stops it for good.
    static void Open(Node& root) { root.Enter(); }
    static void Close(Node& root);

    // Nodes tick in the order of their tickets. One that joins during a tick waits for the next.
    uint64_t StartTicking(Node& node);
    void StopTicking(uint64_t ticket) { m_ticking.erase(ticket); }
    void Tick(float seconds);

    TouchDispatcher& Touches() { return m_touches; }

    // Keeps a removed node alive for the callers up the stack that may still use it.
    void Retire(std::unique_ptr<Node> node) { m_retired.push_back(std::move(node)); }

    // Marks a stretch of engine code that calls into nodes. Retired nodes are destroyed as the outermost one ends.
    class Dispatch {
    public:
        explicit Dispatch(Stage& stage) : m_stage(stage) { ++stage.m_dispatchDepth; }
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        Stage& m_stage;
    };

private:
    void DestroyRetired();

    std::map<uint64_t, Node*> m_ticking;
    uint64_t m_lastTicket = 0;
    TouchDispatcher m_touches;
    std::vector<std::unique_ptr<Node>> m_retired;
    int m_dispatchDepth = 0;
};

}  // namespace engine
