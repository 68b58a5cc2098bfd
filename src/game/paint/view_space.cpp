/*
 * Converts map points to layer coordinates and puts frames there, undoing the parent's own offset.
 */
#include "game/paint/view_space.h"

#include <cmath>

#include "core/world/sub_world.h"
#include "engine/screen.h"

engine::Vec2 ViewPoint(KRPosition3 mapPoint) {
    const MapPoint local = CurrentWorld().GetLocalPositionByMps(mapPoint.nX, mapPoint.nY, mapPoint.nZ);
    // Flips y about the screen height: at 720, a local y of 100 becomes 620.
    return {local.x, std::trunc(engine::VisibleSize().height) - static_cast<float>(local.y)};
}

engine::Vec2 FrameCorner(const SpriteFrame& frame, KRPosition3 mapPoint, uint8_t renderFlags) {
    const KRPosition2 offset = frame.CornerOffset(renderFlags);
    return ViewPoint(mapPoint) + engine::Vec2(offset.nX, -offset.nY);
}

void FrameSprite::Show(const SpriteFrame& frame, KRPosition3 mapPoint, uint8_t renderFlags) {
    if (frame.texture != GetTexture()) SetPicture(frame.texture);
    // The anchor is bottom-left, so the top-left corner is lowered by the height, which needs the
    // picture set first.
    SetPosition(FrameCorner(frame, mapPoint, renderFlags) - engine::Vec2(0, Height()) - Parent()->Position());
    SetVisible(true);
}
