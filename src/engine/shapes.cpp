/*
 * Polygons are turned once into triangle strips, one for the inside and one for the border, which
 * are tinted and drawn again each frame. Clipping wraps the drawing of a node's children in the
 * renderer's rectangle clip or stencil.
 */
#include "engine/shapes.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).Normalized();
    return {-along.y, along.x};
}

// From a corner to where the two edges' borders, each one unit away, meet. Very sharp corners are cut short.
Vec2 Miter(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 first = Normal(before, corner);
    const Vec2 second = Normal(corner, after);
    // At a square's corner the normals (0, 1) and (-1, 0) give (-1, 1), one unit from both edges.
    // The lower limit also prevents a division by zero where an edge doubles back.
    return (first + second) / std::max(0.125f, 1 + first.x * second.x + first.y * second.y);
}

}  // namespace

void ShapeNode::AddPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth, Rgba border) {
    const size_t count = corners.size();
    if (count < 3) return;
    // Taking the corners from both ends in turn makes a strip of a convex polygon.
    auto& inside = m_strips.emplace_back();
    // Five corners are taken in the order 0, 4, 1, 3, 2.
    for (size_t i = 0; i < count; ++i) inside.push_back({corners[i % 2 ? count - 1 - i / 2 : i / 2], fill});

    if (borderWidth <= 0) return;
    auto& rim = m_strips.emplace_back();
    // The first corner comes round again to close the rim, so four corners give ten points.
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 corner = corners[i % count];
        const Vec2 reach = Miter(corners[(i + count - 1) % count], corner, corners[(i + 1) % count]) * borderWidth / 2;
        rim.push_back({corner + reach, border});
        rim.push_back({corner - reach, border});
    }
}

void ShapeNode::Draw(Renderer& renderer) {
    std::vector<ColoredPoint> tinted;
    for (const auto& strip : m_strips) {
        // Tinting a copy keeps the stored colours from being tinted again every frame.
        tinted = strip;
        for (ColoredPoint& point : tinted) point.color = Modulate(point.color, Tint());
        renderer.DrawTriangleStrip(tinted);
    }
}

ClipNode::ClipNode(Size size) { SetSize(size); }

ClipNode::ClipNode(std::unique_ptr<Node> stencil) : m_stencil(std::move(stencil)) {}

void ClipNode::DrawContent(Renderer& renderer) {
    const auto content = [&] { Node::DrawContent(renderer); };
    if (m_stencil) {
        renderer.Stencilled([&] { m_stencil->Visit(renderer); }, content);
    } else {
        renderer.Clipped(LocalBounds(), content);
    }
}

std::optional<Rect> ClipNode::ClipBounds() const { return m_stencil ? std::nullopt : std::optional(LocalBounds()); }

}  // namespace engine
