// The minimap in the top right corner with the server's and the map's names and the player's place, and the hot spot
// that opens the area map.
#pragma once

#include "engine/node.h"

class KGameWorld;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Lies at the screen's origin; the minimap painter puts its markers into it.
class MiniMapPanel final : public engine::Node {
public:
    explicit MiniMapPanel(KGameWorld& world);

    // The map's name and the player's place.
    void Refresh();

private:
    engine::Sprite& m_Title;
    engine::Label* m_pMapNameLabel = nullptr;
    engine::Label* m_pMapPosLabel = nullptr;
    engine::Sprite* m_pMiniMapSprite = nullptr;
};
