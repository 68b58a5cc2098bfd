// Writes SPR sprites.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/byte_reader.h"
#include "base/sprite_format.h"

namespace devkit {

struct IndexedPixel {
    uint8_t color = 0;  // in the palette
    uint8_t alpha = 0;
};

struct Sprite {
    SPRHEAD head;  // its counts of frames and colours are filled in on writing
    std::vector<SprColor> palette;
    std::vector<Bytes> frames;  // each from EncodeFrame
};

// The frame header and the runs of width x height pixels, top row first.
Bytes EncodeFrame(const SPRFRAME& frame, std::span<const IndexedPixel> pixels);

// The header and the palette, with which both forms of a sprite begin.
Bytes WriteSpriteHead(const Sprite& sprite);

// The ordinary form, for a disk file or a whole pack element. PackSpriteByFrame makes the other.
Bytes WriteSprite(const Sprite& sprite);

}  // namespace devkit
