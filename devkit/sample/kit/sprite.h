// Turns drawings into SPR sprites.
#pragma once

#include <functional>
#include <span>

#include "sample/kit/canvas.h"
#include "writers/sprite_writer.h"

namespace sample {

struct SpriteLayout {
    int centerX = 0, centerY = 0;  // the reference point
    int directions = 1;            // the frames run direction by direction
    int interval = 1;
    bool light = false;  // added to what lies behind, as flames and spells are
    bool crop = true;    // each frame keeps only the rectangle that is drawn on, with its offset
};

// The frames, all of one size, share a palette of at most 256 colours.
devkit::Sprite MakeSprite(std::span<const Canvas> frames, const SpriteLayout& layout = {});

// Calls `draw` with a fresh canvas for each frame.
devkit::Sprite MakeSprite(int width, int height, int frameCount, const SpriteLayout& layout,
                          const std::function<void(Canvas&, int frame)>& draw);

}  // namespace sample
