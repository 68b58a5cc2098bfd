/*
 * Traces a rounded rectangle as a polygon, one Bezier curve a corner, and uses the filled polygon
 * as the stencil of a clip node. The straight sides have no points of their own: they arise where
 * the line runs from one corner's points to the next corner's first.
 */
#include "ui/base/rounded_mask.h"

#include <array>
#include <utility>

namespace KuiRoundedRectNodeUtil {
namespace {

using engine::Vec2;

// How far from the corner the control points lie, as a part of the radius.
constexpr float kControlDistance = 0.44777155f;

// Leaves out the curve's last point.
void appendCubicBezier(std::vector<Vec2>& points, const std::array<Vec2, 4>& p, int segments) {
    // t stops one step short of 1: with 4 segments it takes 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        points.push_back(p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t));
    }
}

}  // namespace

std::vector<Vec2> RoundedRectOutline(engine::Size size, float r, int segments) {
    // For a radius of 10, k is about 4.48. The middle of the first curve then lies at about (2.93,
    // 2.93), as on a circle of that radius.
    const float w = size.width, h = size.height, k = r * kControlDistance;
    std::vector<Vec2> points;
    appendCubicBezier(points, {{{0, r}, {0, k}, {k, 0}, {r, 0}}}, segments);
    appendCubicBezier(points, {{{w - r, 0}, {w - k, 0}, {w, k}, {w, r}}}, segments);
    appendCubicBezier(points, {{{w, h - r}, {w, h - k}, {w - k, h}, {w - r, h}}}, segments);
    appendCubicBezier(points, {{{r, h}, {k, h}, {0, h - k}, {0, h - r}}}, segments);
    // Repeats the very first point to close the outline, so 4 segments give 4 * 4 + 1 = 17 points.
    points.emplace_back(0, r);
    return points;
}

std::unique_ptr<engine::ClipNode> CreateRoundedRectMaskNode(engine::Size size, float radius, float borderWidth,
                                                            int segments) {
    auto stencil = std::make_unique<engine::ShapeNode>();
    stencil->AddPolygon(RoundedRectOutline(size, radius, segments), engine::kWhite, borderWidth, engine::kWhite);
    // The clip node takes the stencil over, and the caller owns the clip node.
    return std::make_unique<engine::ClipNode>(std::move(stencil));
}

}  // namespace KuiRoundedRectNodeUtil
