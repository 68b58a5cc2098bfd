/*
 * Draws a translucent frame just inside the node's edges and, if animated, two bright streaks that
 * circle it half a lap apart. Update advances m_fLap as a fraction of a lap, Draw turns it into a
 * distance along the perimeter, and drawSnake splits each streak into one bar per edge it touches.
 */
#include "ui/base/border_light.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/renderer.h"

namespace {

using engine::Rgba;
using engine::Vec2;

constexpr float kThickness = 2;
constexpr uint8_t kFrameAlpha = 90;
// One lap takes five seconds, whatever the frame's size.
constexpr float kLapsPerSecond = 0.2f;

// A bar from `from` to `to`, `across` thick, that is brightest along its middle third.
void drawGradientBar(engine::Renderer& renderer, Vec2 from, Vec2 to, Vec2 across, Rgba fromColor, Rgba toColor) {
    const auto dimmed = [](Rgba c) { return Rgba{uint8_t(c.r / 3), uint8_t(c.g / 3), uint8_t(c.b / 3), c.a}; };
    std::array<engine::ColoredPoint, 8> strip;
    // Four parallel lines, each giving its `from` and `to` ends in turn, form the three bands of
    // the strip. The outer lines have a third of the colour but the same alpha.
    for (size_t line = 0; line < 4; ++line) {
        const Vec2 shift = across * (static_cast<float>(line) / 3);
        const bool outer = line == 0 || line == 3;
        strip[2 * line] = {from + shift, outer ? dimmed(fromColor) : fromColor};
        strip[2 * line + 1] = {to + shift, outer ? dimmed(toColor) : toColor};
    }
    renderer.DrawTriangleStrip(strip);
}

}  // namespace

BorderLight::BorderLight(engine::Color color, bool animated, engine::Size size) : m_bAnimated(animated) {
    SetColor(color);
    SetSize(size);
    if (animated) ScheduleUpdate();
}

void BorderLight::Update(float seconds) { m_fLap = std::fmod(m_fLap + seconds * kLapsPerSecond, 1.0f); }

void BorderLight::Draw(engine::Renderer& renderer) {
    if (GetColor() == engine::kBlack || GetSize().IsEmpty()) return;
    const float w = Width(), h = Height(), t = kThickness;
    // The horizontal sides stop short of the corners, because the fill is translucent and a corner
    // painted twice would stand out.
    for (const engine::Rect& side :
         {engine::Rect{t, 0, w - 2 * t, t}, {t, h - t, w - 2 * t, t}, {0, 0, t, h}, {w - t, 0, t, h}}) {
        renderer.FillRect(side, GetColor().WithAlpha(kFrameAlpha));
    }
    if (!m_bAnimated) return;

    const float start = std::trunc(m_fLap * 2 * (w + h));
    drawSnake(renderer, start);
    // With w = 60 and h = 40 the perimeter is 200. At lap 0.75 the first tail is at 150 and the
    // second at 250, which wraps to 50.
    drawSnake(renderer, std::fmod(start + w + h, 2 * (w + h)));
}

// `tail` is a distance along the frame, clockwise from the bottom-left corner.
void BorderLight::drawSnake(engine::Renderer& renderer, float tail) const {
    struct Edge {
        Vec2 start, direction;
        float length;
    };
    const float w = Width(), h = Height();
    const Edge edges[] = {{{0, 0}, {0, 1}, h}, {{0, h}, {1, 0}, w}, {{w, h}, {0, -1}, h}, {{w, 0}, {-1, 0}, w}};
    const float length = std::trunc(w / 2);
    const auto colorAt = [&](float distance) {
        // Alpha climbs from 0 at the tail to opaque at the head. A zero length never gets here,
        // since `from < to` then fails for every edge.
        return GetColor().WithAlpha(static_cast<uint8_t>((distance - tail) * engine::kOpaque / length));
    };

    // Twice round, since the head may be past the starting corner.
    float edgeStart = 0;
    for (size_t i = 0; i < 2 * std::size(edges); ++i) {
        const Edge& edge = edges[i % std::size(edges)];
        const float from = std::max(tail, edgeStart);
        const float to = std::min(tail + length, edgeStart + edge.length);
        // With w = 60, h = 40 and the tail at 185, the streak is 30 long: it covers 185 to 200 on
        // the bottom edge, then 200 to 215 on the left edge in the second round.
        if (from < to) {
            const Vec2 inwards{edge.direction.y, -edge.direction.x};
            drawGradientBar(renderer, edge.start + edge.direction * (from - edgeStart),
                            edge.start + edge.direction * (to - edgeStart), inwards * kThickness, colorAt(from),
                            colorAt(to));
        }
        edgeStart += edge.length;
    }
}
