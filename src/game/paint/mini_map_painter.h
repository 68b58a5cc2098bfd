// Paints the minimap's picture and markers into nodes that belong to the HUD.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/npc/npc_types.h"
#include "engine/sprite.h"
#include "scene/render_bridge.h"

class GameLabel;

inline constexpr int kMiniMapWidth = 190;
inline constexpr int kMiniMapHeight = 144;

class MiniMapPainter {
public:
    // The layer lies at the screen's origin. Nothing is painted before this call or after the nodes are gone.
    void Attach(engine::Node& markerLayer, engine::Sprite& picture);
    // Whether the current map has a picture, which the large map then finds in the texture cache.
    bool IsPictureShown() const { return m_bPictureShown; }

    // The view in picture pixels from the map origin, as the markers are placed.
    void ShowPicture(const RECT& mapRegions, const std::string& picturePath, const RECT& view);
    void ShowMarker(const KRUImage& record, MarkerKind kind, int index, int z, std::string_view name);
    void HideMarker(int index);

private:
    struct Marker {
        engine::Handle<engine::Sprite> sprite;
        engine::Handle<GameLabel> label;
        bool isDot = false;
    };

    Marker& MarkerFor(int index, bool isDot);

    engine::Handle<engine::Node> m_MarkerLayer;
    engine::Handle<engine::Sprite> m_Picture;
    std::string m_PicturePath;  // of m_Texture
    engine::TexturePtr m_Texture;
    bool m_bPictureShown = false;
    std::array<Marker, MAX_NPC> m_Markers;
};
