// A sprite file with the counts that a table gives for it, and the frame arithmetic that its users share.
#pragma once

#include <string_view>

#include "scene/sprite_name.h"

struct SpriteAnimation {
    SpriteName file;
    int frames = 0;  // of all directions together
    int directions = 0;
    int interval = 0;  // logic steps

    // Reads "frames,directions,interval"; a missing number keeps its present value.
    void ParseCounts(std::string_view text);
};

// The nearest of a sprite's directions to one of the world's 64. Any direction count is safe.
int NearestSpriteDirection(int direction, int directionCount);
