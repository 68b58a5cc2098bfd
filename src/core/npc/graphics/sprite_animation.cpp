/*
 * Reads a sprite's counts from table text and maps world directions to a sprite's own.
 */
#include "core/npc/graphics/sprite_animation.h"

#include <cstdint>

#include "base/string_util.h"
#include "scene/geometry.h"

void SpriteAnimation::ParseCounts(std::string_view text) {
    for (int* count : {&frames, &directions, &interval}) {
        *count = VDM_StringGetInt(text, *count);
        VDM_StringSkipSymbol(text, ',');
    }
}

int NearestSpriteDirection(int direction, int directionCount) {
    if (direction < 0 || directionCount <= 1) return 0;
    direction = WrapDirection(direction);
    if (directionCount > kDirectionCount)
        return static_cast<int>(int64_t{direction} * directionCount / kDirectionCount);

    const int step = kDirectionCount / directionCount;
    // With 8 directions the step is 8: direction 61 gives (61 + 4) / 8 = 8, which the remainder
    // wraps to 0.
    return (direction + step / 2) / step % directionCount;
}
