// The records in which the core's painters describe what they want to see.
#pragma once

#include <cstdint>

#include "base/point.h"
#include "scene/sprite_name.h"

struct KRPosition2 {
    int32_t nX = 0;
    int32_t nY = 0;

    bool operator==(const KRPosition2&) const = default;
};

struct KRPosition3 {
    int32_t nX = 0;
    int32_t nY = 0;
    int32_t nZ = 0;  // height above the ground

    bool operator==(const KRPosition3&) const = default;
};

struct KRColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    static constexpr KRColor FromArgb(uint32_t argb) {
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                static_cast<uint8_t>(argb >> 24)};
    }
    bool operator==(const KRColor&) const = default;
};

// Bits of KRUImage::bRenderFlag.
inline constexpr uint8_t kDrawCentred = 1;        // the point is the sprite's reference point, not its corner
inline constexpr uint8_t kDrawWithoutOffset = 2;  // the frame's own offset in the image is not added

// One frame of a sprite file at a place.
struct KRUImage {
    KRPosition3 oPosition;  // map units; screen units for minimap markers and window figures
    KRPosition3 oEndPos;    // the far corner of a minimap dot
    KRColor Color;          // alpha: the opacity of a character part; the rest: the colour of a minimap marker
    uint8_t bRenderFlag = 0;
    int16_t nFrame = 0;
    uint16_t nHue = 0;  // degrees by which the colours are shifted
    SpriteName szImage;
};

// The part of a frame that is drawn, in pixels from its top-left corner. The size is an upper bound.
struct KRFramePart {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = INT32_MAX;
    int32_t height = INT32_MAX;
};

// A building or an above-head image.
struct KRUImage4 : KRUImage {
    KRFramePart oPart;
};

// A ground tile or a cover object.
struct KRUGroundImage : KRUImage {
    int32_t nHeightLimit = INT32_MAX;  // pixels; a taller frame is raised so that it ends this far below the point
};

// What a character or missile would shed on a scene with lights.
struct KLightInfo {
    KRPosition3 oPosition;
    uint32_t dwColor = 0;  // 0xAARRGGBB
    int32_t nRadius = 0;
};
