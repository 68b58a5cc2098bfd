// Points, sizes, rectangles and transforms. The origin is at the bottom left and y points up.
#pragma once

#include <concepts>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// The constructors take any kind of number, so that layouts need no casts.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
    // Of length 1; the zero vector stays as it is.
    Vec2 Normalized() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 Center() const { return {width / 2, height / 2}; }
    // The point that an anchor names in a box of this size.
    constexpr Vec2 At(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect(Vec2(left, bottom), Size(w, h)) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Size GetSize() const { return {width, height}; }
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    constexpr bool Intersects(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
    }
    // Empty when the two do not meet.
    Rect Intersection(const Rect& other) const;
};

inline constexpr float kDegreesPerRadian = 57.29577950560105f;

// The direction from one point to another in radians, from 0 to 2π anticlockwise from the right; 0 where the points
// are one. Worked out in double precision, so that a stick's angle does not waver between frames.
float Bearing(Vec2 from, Vec2 to);
// The point itself, or where the line from the centre to it crosses the circle when it lies outside.
Vec2 ClampToCircle(Vec2 point, Vec2 center, float radius);

// Anchors: the point of a node, as fractions of its size, that its position names.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomCenter{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kMiddleRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopCenter{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const;
    // A transform that flattens everything has no inverse: the result then maps every point far away.
    Transform Inverse() const;
    // Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace engine
