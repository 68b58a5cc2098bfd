/*
 * Keeps the drawing order of the map's sprites for one pass: each clearSprites empties the list,
 * and refreshRender adds a container at most once until the next.
 */
#include "game/paint/map_node_root.h"

#include <utility>

void MapNodeRoot::clearSprites() {
    for (engine::Node* node : m_Nodes) node->SetVisible(false);
    m_Nodes.clear();
    ++m_nPass;
}

// The layers that own the nodes lie where this one does.
void MapNodeRoot::Draw(engine::Renderer& renderer) {
    for (engine::Node* node : m_Nodes) node->DrawTree(renderer);
}

void MapContainerNode::refreshRender() {
    if (std::exchange(m_nRegisteredPass, m_Root.Pass()) == m_Root.Pass()) return;
    SetVisible(true);
    m_Root.Register(*this);
}

// Forgotten first, because the root keeps a plain pointer.
void MapContainerNode::Remove() {
    m_Root.Forget(*this);
    RemoveFromParent();
}
