/*
 * Tells on which side of a line a point or another line lies, and where the two cut. The line
 * through a and b counts as endless, and its front is the side of greater y.
 * SM_Relation_LineLine_CheckCut tests both ends with SM_Relation_PointLine and sets cut only when
 * it returns Crossing.
 */
#include "scene/line_geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr int64_t kEndTolerance = 3;     // map units on either axis
constexpr int64_t kCrossTolerance = 10;  // of the cross product

struct Vector {
    int64_t x, y;
};

Vector Between(KRPosition2 from, KRPosition2 to) { return {int64_t{to.nX} - from.nX, int64_t{to.nY} - from.nY}; }
int64_t Cross(Vector u, Vector v) { return u.x * v.y - u.y * v.x; }
bool IsTiny(Vector v) { return std::abs(v.x) <= kEndTolerance && std::abs(v.y) <= kEndTolerance; }

}  // namespace

LineSide SM_Relation_PointLine(KRPosition2 point, KRPosition2 a, KRPosition2 b) {
    Vector u = Between(point, a);
    Vector v = Between(point, b);
    // Walls that meet near a corner thus count as touching, not crossing, and are not cut.
    if (IsTiny(u) || IsTiny(v)) return LineSide::On;
    // Makes the sign independent of the order of a and b. For a line from (0, 0) to (100, 0), the
    // point (50, 20) gives 2000 and is in front.
    if (u.x > v.x) std::swap(u, v);
    const int64_t cross = Cross(u, v);
    if (std::abs(cross) <= kCrossTolerance) return LineSide::On;
    return cross < 0 ? LineSide::Behind : LineSide::Front;
}

int SM_Distance_PointLine(KRPosition2 point, KRPosition2 a, KRPosition2 b) {
    // Without a length there is nothing to divide by.
    if (a == b) return 0;
    const Vector line = Between(a, b);
    const auto area = static_cast<double>(std::abs(Cross(Between(point, a), Between(point, b))));
    return static_cast<int>(area / std::hypot(line.x, line.y));
}

LineSide SM_Relation_LineLine_CheckCut(KRPosition2 start, KRPosition2 end, KRPosition2 a, KRPosition2 b,
                                       KRPosition2& cut) {
    const LineSide startSide = SM_Relation_PointLine(start, a, b);
    const LineSide endSide = SM_Relation_PointLine(end, a, b);
    if (startSide == endSide || startSide == LineSide::On) return endSide;
    if (endSide == LineSide::On) return startSide;

    // The ends lie on different sides, so the two are not parallel and the divisor is not 0.
    const Vector segment = Between(start, end);
    const int64_t share = Cross(Between(start, b), Between(start, a));
    const int64_t whole = Cross(Between(a, b), segment);
    // Multiplying comes first, or the fraction would be lost. From (0, 0) to (100, 100) across a
    // line from (0, 50) to (100, 50), share is 5000 and whole 10000, so the cut is (50, 50).
    cut = {start.nX + static_cast<int32_t>(share * segment.x / whole),
           start.nY + static_cast<int32_t>(share * segment.y / whole)};
    return LineSide::Crossing;
}
