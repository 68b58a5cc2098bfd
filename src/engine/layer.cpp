/*
 * Gives layers their starting size and corner-based position, and draws the coloured kinds as one
 * rectangle or one strip over their current size.
 */
#include "engine/layer.h"

#include "engine/renderer.h"

namespace engine {

Layer::Layer() {
    PositionByCorner();
    SetAnchor(kCenter);
    SetSize(VisibleSize());
}

ColorLayer::ColorLayer(Rgba color, Size size) {
    SetColor({color.r, color.g, color.b});
    SetOpacity(color.a);
    SetSize(size);
}

void ColorLayer::Draw(Renderer& renderer) { renderer.FillRect(LocalBounds(), Tint()); }

GradientLayer::GradientLayer(Rgba top, Rgba bottom, Size size) : m_top(top), m_bottom(bottom) { SetSize(size); }

void GradientLayer::Draw(Renderer& renderer) {
    const Rgba top = Modulate(m_top, Tint());
    const Rgba bottom = Modulate(m_bottom, Tint());
    // Each point after the second closes a triangle with the two before it, so the bottom pair
    // comes first, then the top pair.
    const ColoredPoint corners[] = {
        {{0, 0}, bottom}, {{Width(), 0}, bottom}, {{0, Height()}, top}, {{Width(), Height()}, top}};
    renderer.DrawTriangleStrip(corners);
}

}  // namespace engine
