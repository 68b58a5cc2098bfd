/*
 * Draws the ground of each region once into a canvas of its own, and afterwards only moves that
 * canvas with the view. A pass runs from BeginPass through the ShowRegion calls to EndPass, which
 * drops the canvases not marked as shown, so a region that comes back later is drawn anew. The
 * background stands outside this cycle and stays until Clear.
 */
#include "game/paint/ground_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/renderer.h"
#include "engine/screen.h"
#include "game/paint/view_space.h"
#include "scene/geometry.h"
#include "scene/render_bridge.h"

namespace {

constexpr int kCanvasSide = kRegionWidth;  // pixels; map y is halved on the screen
constexpr int kBackgroundZ = -10;
constexpr int kCanvasZ = -2;
constexpr float kBackgroundDesignWidth = 800;

KRPosition3 CornerOf(KRPosition2 region) { return {region.nX * kRegionWidth, region.nY * kRegionHeight}; }

// The shift for the top differs from a division above the corner: -3 >> 1 is -2, where -3 / 2 is
// -1. For an upper neighbour 8 units high the same record lies at 5, and 5 >> 1 is 2, also two
// pixels above the border.
engine::TexturePtr DrawCanvas(KRPosition2 region, std::span<const KRUGroundImage> records) {
    const KRPosition3 corner = CornerOf(region);
    return engine::RenderToTexture(kCanvasSide, kCanvasSide, [&](engine::Renderer& renderer) {
        for (const KRUGroundImage& record : records) {
            const SpriteFrame frame = FrameOf(record);
            if (!frame) continue;
            const KRPosition2 offset = frame.CornerOffset(record.bRenderFlag);
            const int left = record.oPosition.nX - corner.nX + offset.nX;
            // Rounded down on both sides of a border, so that the two halves of a cover object meet.
            const int top = ((record.oPosition.nY - corner.nY) >> 1) + offset.nY;
            const int bottom = top + std::min(frame.texture->Height(), record.nHeightLimit);
            renderer.DrawTexture(*frame.texture, {{left, kCanvasSide - bottom}, frame.texture->GetSize()});
        }
    });
}

}  // namespace

// Each term adds what a length has beyond its last whole screen pixel, so an axis grows by less
// than two pixels. At scale 1.5 with x 1 and width 256, x adds 0.33 and the width nothing, which
// moves the right edge from pixel 385.5 to 386.
engine::Size sizeMakeFixTiled(engine::Vec2 position, engine::Size size) {
    const float scale = engine::DisplayScale() * g_nMapScale;
    const auto beyondPixel = [scale](float length) { return length - std::floor(length * scale) / scale; };
    return {size.width + beyondPixel(position.x) + beyondPixel(size.width),
            size.height + beyondPixel(position.y) + beyondPixel(size.height)};
}

void GroundLayer::BeginPass() {
    m_bDrewInPass = false;
    for (Canvas& canvas : m_Canvases) canvas.shown = false;
}

void GroundLayer::EndPass() {
    std::erase_if(m_Canvases, [](const Canvas& canvas) {
        if (!canvas.shown) canvas.sprite->RemoveFromParent();
        return !canvas.shown;
    });
}

void GroundLayer::Clear() {
    RemoveAllChildren();
    m_Canvases.clear();
    m_bHasBackground = false;
}

void GroundLayer::ShowBackground(const std::string& picturePath, KRPosition2 position) {
    if (picturePath.empty() || std::exchange(m_bHasBackground, true)) return;
    const auto picture = GetPackedPicture(picturePath);
    if (!picture) return;
    const engine::Size screen = engine::VisibleSize();
    // A negative x leaves the picture unscaled, centred and then shifted: on a screen 1200 wide,
    // -20 gives a left of 180. Otherwise the scale is 1.5 there, and y is multiplied by it too.
    const bool fitsScreen = position.nX >= 0;
    const float scale = fitsScreen ? screen.width / kBackgroundDesignWidth : 1;
    const engine::Vec2 given(position.nX, position.nY);
    const float left = given.x + (fitsScreen ? 0 : (screen.width - kBackgroundDesignWidth) / 2);
    Add<engine::Sprite>({.at = {left, screen.height - scale * given.y}, .anchor = engine::kTopLeft, .z = kBackgroundZ},
                        picture)
        .SetScale(scale);
}

GroundLayer::Canvas& GroundLayer::CanvasOf(KRPosition2 region) {
    const auto found = std::ranges::find(m_Canvases, region, &Canvas::region);
    if (found != m_Canvases.end()) return *found;
    return m_Canvases.emplace_back(region, &Add<engine::Sprite>({.anchor = engine::kBottomLeft, .z = kCanvasZ}));
}

// Crossing a border brings several regions at once, all still off the screen: they are drawn one in a frame.
bool GroundLayer::MayDrawNow(const engine::Rect& place) {
    const bool onScreen = WorldTransform().Bounds(place).Intersects({{}, engine::VisibleSize()});
    // The exchange comes first, so a canvas drawn because it is on the screen also uses up the
    // turn of this pass.
    return !std::exchange(m_bDrewInPass, true) || onScreen;
}

void GroundLayer::ShowRegion(KRPosition2 region, std::span<const KRUGroundImage> records) {
    if (records.empty()) return;
    Canvas& canvas = CanvasOf(region);
    engine::Sprite& sprite = *canvas.sprite;
    const engine::Rect place(ViewPoint(CornerOf(region)) - engine::Vec2(0, kCanvasSide), {kCanvasSide, kCanvasSide});
    // Records are compared by count alone. A new canvas counts 0, and one that has to wait is
    // still placed and kept, to be tried again in the next pass.
    const bool outOfDate = canvas.records < records.size() || (sprite.HasPicture() && sprite.GetTexture()->IsLost());
    if (outOfDate && MayDrawNow(place)) {
        sprite.SetPicture(DrawCanvas(region, records));
        canvas.records = records.size();
    }
    sprite.SetPosition(place.Origin());
    sprite.SetSize(sizeMakeFixTiled(place.Origin(), place.GetSize()));
    canvas.shown = true;
}
