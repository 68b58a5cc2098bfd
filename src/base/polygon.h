// A small convex polygon in map units.
#pragma once

#include <array>
#include <span>

#include "base/point.h"

struct KPolygon {
    static constexpr int kMaxVertices = 8;

    void Clear() { *this = {}; }
    std::span<const POINT> Vertices() const;

    // True on the outline too. With fewer than two vertices every point is inside.
    bool IsPointInPolygon(POINT point) const;

    // The mean of the vertices; (0, 0) when there are none.
    POINT GetCenterPos() const;

    int count = 0;
    std::array<POINT, kMaxVertices> vertices{};  // in order, either way round
};
