/*
 * Holds the geometry that needs the maths library or handles degenerate input, such as zero
 * lengths, rectangles apart and flattening transforms.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::Length() const { return std::hypot(x, y); }

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : *this;
}

float Bearing(Vec2 from, Vec2 to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0) return 0;
    // The arc cosine covers only the upper half turn; a negative dy takes the rest. Straight down
    // gives 6.283 - 1.571 = 4.712.
    const double angle = std::acos(dx / distance);
    return static_cast<float>(dy >= 0 ? angle : 6.283185308 - angle);
}

Vec2 ClampToCircle(Vec2 point, Vec2 center, float radius) {
    const Vec2 offset = point - center;
    const float distance = offset.Length();
    // An offset of (6, 8) with radius 5 has length 10 and shrinks to (3, 4).
    return distance > radius ? center + offset * (radius / distance) : point;
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(Right(), other.Right()) - left),
            std::max(0.f, std::min(Top(), other.Top()) - bottom)};
}

// Starts at the transformed origin and moves by the negative parts of both edges. A quarter turn
// of a 4 by 2 rectangle at the origin has edges (0, 4) and (-2, 0), giving x -2, y 0, width 2,
// height 4.
Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 corner = Apply(rect.Origin());
    const Vec2 along{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Transform Transform::Inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kFar, kFar};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
