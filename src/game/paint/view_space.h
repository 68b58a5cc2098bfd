// From map points to the space of the map's layers, whose y grows upwards.
#pragma once

#include "engine/sprite.h"
#include "scene/sprite_frames.h"

engine::Vec2 ViewPoint(KRPosition3 mapPoint);

// Where the top-left corner of a record's frame goes.
engine::Vec2 FrameCorner(const SpriteFrame& frame, KRPosition3 mapPoint, uint8_t renderFlags);

inline SpriteFrame FrameOf(const KRUImage& record, uint16_t hue = 0) {
    return _getinidata.GetFrameTexture(record.szImage, record.nFrame, hue);
}

// A sprite that shows the frame of a paint record.
class FrameSprite : public engine::Sprite {
public:
    FrameSprite() { SetAnchor(engine::kBottomLeft); }

    // Shows the whole frame where the record says, wherever its parent stands. The parent's own parent is a layer.
    void Show(const SpriteFrame& frame, KRPosition3 mapPoint, uint8_t renderFlags);
    void Show(const SpriteFrame& frame, const KRUImage& record) { Show(frame, record.oPosition, record.bRenderFlag); }
};
