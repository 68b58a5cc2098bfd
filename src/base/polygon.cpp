/*
 * Tests points against a convex outline and finds its middle, using only the vertices that the
 * clamped count admits.
 */
#include "base/polygon.h"

#include <algorithm>
#include <cstdint>

std::span<const POINT> KPolygon::Vertices() const {
    return std::span(vertices).first(std::clamp(count, 0, kMaxVertices));
}

bool KPolygon::IsPointInPolygon(POINT point) const {
    const auto outline = Vertices();
    bool leftOfAnEdge = false;
    bool rightOfAnEdge = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const POINT from = outline[i];
        const POINT to = outline[(i + 1) % outline.size()];
        // Exact for map coordinates, and without overflow for any others.
        const double x = point.x;
        const double y = point.y;
        const double cross = (from.x - x) * (to.y - y) - (from.y - y) * (to.x - x);
        leftOfAnEdge |= cross > 0;
        rightOfAnEdge |= cross < 0;
    }
    // Inside means never on both sides. For the square (0,0), (10,0), (10,10), (0,10), the point
    // (15,5) gives 50 on the first edge and -50 on the second, so it is outside.
    return !(leftOfAnEdge && rightOfAnEdge);
}

POINT KPolygon::GetCenterPos() const {
    const auto outline = Vertices();
    if (outline.empty()) return {};
    int64_t x = 0;
    int64_t y = 0;
    for (const POINT vertex : outline) {
        x += vertex.x;
        y += vertex.y;
    }
    // The signed size keeps the division right for negative sums.
    return {static_cast<int>(x / std::ssize(outline)), static_cast<int>(y / std::ssize(outline))};
}
