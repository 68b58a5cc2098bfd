// The map sprite layer: buildings, characters and missiles live in layers of their own, but are drawn from here, in the
// order in which the painters register them in each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/node.h"

// A layer that holds such nodes and leaves the drawing of them to the root.
class MapNode : public engine::Node {
public:
    void Visit(engine::Renderer&) override {}
};

class MapNodeRoot : public engine::Node {
public:
    // Has the node drawn after those registered before it. It must outlive its registration.
    void Register(engine::Node& node) { m_Nodes.push_back(&node); }
    void Forget(engine::Node& node) { std::erase(m_Nodes, &node); }
    // Hides the registered nodes and forgets them, so that only what is registered again is seen.
    void clearSprites();
    // Counts the calls of clearSprites.
    uint64_t Pass() const { return m_nPass; }

protected:
    void Draw(engine::Renderer& renderer) override;

private:
    std::vector<engine::Node*> m_Nodes;
    uint64_t m_nPass = 1;
};

// The sprites of one character or missile.
class MapContainerNode : public engine::Node {
public:
    explicit MapContainerNode(MapNodeRoot& root) : m_Root(root) { SetVisible(false); }

    // Shows it in this frame; a second call changes nothing.
    void refreshRender();
    void Remove();

private:
    MapNodeRoot& m_Root;
    uint64_t m_nRegisteredPass = 0;
};
