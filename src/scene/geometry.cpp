/*
 * Measures distances and turns vectors into one of 64 directions or 1/1024 fixed-point unit
 * vectors, taking differences in double or 64 bits so that points far apart do not overflow.
 */
#include "scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double LengthSquared(double dx, double dy) { return dx * dx + dy * dy; }

double SquaredGap(MapPoint a, MapPoint b) {
    return LengthSquared(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

int Saturate(double value) { return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())); }

}  // namespace

// Finds the two table sines around the vector's own and takes the nearer. For (-100, 100) length
// is 141 and sine 726, between 791 at 7 and 724 at 8, which gives 8; (100, 100) is mirrored to 64
// - 8 = 56.
int DirectionOf(int64_t dx, int64_t dy) {
    const auto length =
        static_cast<int64_t>(std::sqrt(LengthSquared(static_cast<double>(dx), static_cast<double>(dy))));
    if (length == 0) return kNoDirection;

    // g_nSin falls over the first half of the circle, where x does not grow; the other half is its mirror image.
    const int64_t sine = dy * kOffsetScale / length;
    int direction = 0;
    while (direction < kDirectionCount / 2 - 1 && g_nSin[direction + 1] >= sine) ++direction;
    if (sine - g_nSin[direction + 1] < g_nSin[direction] - sine) ++direction;
    return direction != 0 && dx >= 0 ? kDirectionCount - direction : direction;
}

int DirectionTo(MapPoint from, MapPoint to) { return DirectionOf(int64_t{to.x} - from.x, int64_t{to.y} - from.y); }

MapPoint UnitVector(MapPoint from, MapPoint to) {
    // The 1 avoids a division by zero for equal points.
    const int length = std::max(Distance(from, to), 1);
    const auto scaled = [length](int64_t delta) { return static_cast<int>(delta * kOffsetScale / length); };
    return {scaled(int64_t{to.x} - from.x), scaled(int64_t{to.y} - from.y)};
}

int Distance(MapPoint a, MapPoint b) { return Saturate(std::sqrt(SquaredGap(a, b))); }

int DistanceSquared(MapPoint a, MapPoint b) { return Saturate(SquaredGap(a, b)); }
