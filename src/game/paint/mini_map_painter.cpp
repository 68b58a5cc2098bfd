/*
 * Paints the minimap into two nodes lent through Attach; before that, ShowPicture and ShowMarker
 * do nothing. ShowPicture moves a window over the map's picture, and ShowMarker places one sprite
 * for each character index, with its name as a child label. A marker is kept for reuse and stays
 * as last painted until it is shown again or HideMarker hides it.
 */
#include "game/paint/mini_map_painter.h"

#include "core/core.h"
#include "core/player/player.h"
#include "engine/screen.h"
#include "game/paint/game_label.h"
#include "game/paint/view_space.h"
#include "scene/geometry.h"
#include "scene/scene_place_map.h"
#include "scene/sprite_frames.h"

namespace {

constexpr float kNameSize = 12;
constexpr float kNameBelowDot = 5;

}  // namespace

void MiniMapPainter::Attach(engine::Node& markerLayer, engine::Sprite& picture) {
    m_MarkerLayer = markerLayer;
    m_Picture = picture;
}

void MiniMapPainter::ShowPicture(const RECT& mapRegions, const std::string& picturePath, const RECT& view) {
    if (!m_Picture || !m_bIsPlayerInGame || LocalPlayer().m_nIndex <= 0) return;
    maxMapPicPath = picturePath;
    maxMapRc = mapRegions;
    // The path is remembered even when loading fails, so a missing picture is not looked for again
    // until the path changes.
    if (picturePath != m_PicturePath) {
        m_PicturePath = picturePath;
        m_Texture = GetPackedPicture(picturePath);
    }
    m_bPictureShown = m_Texture != nullptr;
    m_Picture->SetVisible(m_bPictureShown);
    if (!m_bPictureShown) return;

    // The markers and the picture show the same part of the map, wherever the view has stopped at its edges.
    const int left = view.left - mapRegions.left * (kRegionWidth / kMapPictureUnitsX);
    const int top = view.top - mapRegions.top * (kRegionHeight / kMapPictureUnitsY);
    if (m_Picture->GetTexture() != m_Texture) m_Picture->SetPicture(m_Texture);
    m_Picture->SetTextureRect({left, top, view.right - view.left, view.bottom - view.top});
}

// A pool index may pass from a character with a dot to the player with an arrow, so the sprite is made to fit.
MiniMapPainter::Marker& MiniMapPainter::MarkerFor(int index, bool isDot) {
    Marker& marker = m_Markers[index];
    if (marker.sprite && marker.isDot != isDot) marker.sprite->RemoveFromParent();
    if (!marker.sprite) {
        const engine::Placement placement{.anchor = engine::kBottomLeft};
        // A dot is a plain white area that ShowMarker sizes and colours; the other kinds start
        // empty.
        marker.sprite = isDot ? m_MarkerLayer->Add<engine::Sprite>(placement, engine::Size(), engine::kWhite)
                              : m_MarkerLayer->Add<engine::Sprite>(placement);
        marker.isDot = isDot;
    }
    return marker;
}

void MiniMapPainter::ShowMarker(const KRUImage& record, MarkerKind kind, int index, int z, std::string_view name) {
    if (!m_MarkerLayer || !IsNpcIndex(index)) return;
    const engine::Color color{record.Color.r, record.Color.g, record.Color.b};
    Marker& marker = MarkerFor(index, kind == MarkerKind::Dot || kind == MarkerKind::NamedDot);
    engine::Sprite& sprite = *marker.sprite;
    sprite.SetVisible(true);
    sprite.SetZ(z);
    // Records count y from the top and nodes from the bottom: 20 on a screen 600 high becomes 580.
    sprite.SetPosition({record.oPosition.nX, engine::VisibleSize().height - static_cast<float>(record.oPosition.nY)});
    if (marker.isDot) {
        // The end position is the opposite corner: from (10, 20) to (13, 23) makes a dot of 3 by
        // 3.
        sprite.SetSize({record.oEndPos.nX - record.oPosition.nX, record.oEndPos.nY - record.oPosition.nY});
        sprite.SetColor(color);
    }
    if (kind == MarkerKind::Picture) {
        if (const SpriteFrame frame = FrameOf(record)) sprite.SetPicture(frame.texture);
    } else if (kind != MarkerKind::Dot) {
        if (!marker.label) {
            marker.label = sprite.Add<GameLabel>({.at = {0, marker.isDot ? -kNameBelowDot : 0}}, kNameSize);
            marker.label->SetColor(color);
        }
        // Passing the label's own colour keeps the one it got when it was made.
        marker.label->Show(name, marker.label->GetColor());
    }
}

void MiniMapPainter::HideMarker(int index) {
    if (!IsNpcIndex(index) || !m_Markers[index].sprite) return;
    const Marker& marker = m_Markers[index];
    marker.sprite->SetVisible(false);
    // The text is emptied, but the label and its colour are kept.
    if (marker.label) marker.label->Show({}, marker.label->GetColor());
}
