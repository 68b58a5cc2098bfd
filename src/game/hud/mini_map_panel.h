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
    // Where the scene place paints the minimap's markers: the disc's left edge in screen units, and the top of its
    // picture from the top of the screen.
    int MiniMapLeft() const { return m_nMiniMapLeft; }
    int MiniMapTop() const { return m_nMiniMapTop; }

private:
    engine::Sprite& m_Title;
    engine::Label* m_pMapNameLabel = nullptr;
    engine::Label* m_pMapPosLabel = nullptr;
    engine::Sprite* m_pMiniMapSprite = nullptr;
    int m_nMiniMapLeft = 0;
    int m_nMiniMapTop = 0;
};
