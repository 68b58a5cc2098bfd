#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/detail/gl_device.h"
#include "engine/frame_recording.h"

namespace engine {
namespace {

constexpr Rgba kTransparent{0, 0, 0, 0};

// Centred pictures often lie on half pixels; the bias keeps rounding errors from sending their two edges apart.
float Snap(float coordinate) { return std::floor(coordinate + 0.49f); }

Rect Snap(const Rect& rect) {
    const Vec2 origin{Snap(rect.x), Snap(rect.y)};
    return {origin, {Snap(rect.Right()) - origin.x, Snap(rect.Top()) - origin.y}};
}

bool IsTranslation(const Transform& t) { return t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1; }

// Bottom left, bottom right, top left, top right: the order of a triangle strip.
std::array<Vec2, 4> Corners(const Rect& r) {
    return {{{r.x, r.y}, {r.Right(), r.y}, {r.x, r.Top()}, {r.Right(), r.Top()}}};
}

// Unscaled pictures are put on whole pixels, where they stay sharp.
std::array<Vec2, 4> CornersInPixels(const Transform& transform, const Rect& rect) {
    if (IsTranslation(transform)) return Corners(Snap(Rect(transform.Apply(rect.Origin()), rect.GetSize())));
    auto corners = Corners(rect);
    for (Vec2& corner : corners) corner = transform.Apply(corner);
    return corners;
}

// In pixels of the target: larger quads are drawn from batches of one texture.
constexpr float kLargeQuadPixels = 256 * 256;

// Of the parallelogram that the first three corners span, in the order of a triangle strip.
float Area(const std::array<Vertex, 4>& corners) {
    const Vec2 along{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    const Vec2 up{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    return std::abs(along.x * up.y - along.y * up.x);
}

// The edges of a nine-slice's three bands along one side. The outer bands shrink only when they would overlap.
std::array<float, 4> Bands(float start, float length, float cap) {
    cap = std::min(cap, length / 2);
    return {start, start + cap, start + length - cap, start + length};
}

}  // namespace

Renderer::Renderer(std::unique_ptr<GlDevice> device) : m_device(std::move(device)) {}

Renderer::~Renderer() = default;

bool Renderer::IsInView(const Rect& rect) const { return m_transform.Bounds(rect).Intersects(m_target.clip); }

void Renderer::DrawTexture(const Texture& texture, const Rect& destination, const DrawOptions& options) {
    if (!m_rasterizing || options.tint.a == 0 || !IsInView(destination)) return;
    const TextureSlot* slot = Upload(texture);
    if (!slot) return;

    Rect source{{}, texture.GetSize()};
    Rect target = destination;
    if (options.source && *options.source != source) {
        // Whatever lies outside the picture belongs to its neighbours on the page.
        const Rect& wanted = *options.source;
        source = source.Intersection(wanted);
        if (source.IsEmpty()) return;
        const float left = source.x - wanted.x;
        const float bottom = wanted.Top() - source.Top();
        const Vec2 scale{destination.width / wanted.width, destination.height / wanted.height};
        target = {destination.x + left * scale.x, destination.y + bottom * scale.y, source.width * scale.x,
                  source.height * scale.y};
    }

    const Vec2 low = slot->Texel(source.x, source.Top());
    const Vec2 high = slot->Texel(source.Right(), source.y);
    // With premultiplied colours, alpha only says how much of the background to hide: none of it, for added light.
    Rgba color = Premultiplied(options.tint);
    if (texture.GetBlend() == Blend::Additive) color.a = 0;

    const auto at = CornersInPixels(m_transform, target);
    AddQuad(slot->Id(), slot->IsInAtlas(),
            {{{at[0].x, at[0].y, low.x, low.y, color},
              {at[1].x, at[1].y, high.x, low.y, color},
              {at[2].x, at[2].y, low.x, high.y, color},
              {at[3].x, at[3].y, high.x, high.y, color}}});
}

void Renderer::DrawNineSlice(const Texture& texture, const Rect& destination, Rgba tint) {
    const Size size = texture.GetSize();
    if (destination.GetSize() == size) return DrawTexture(texture, destination, {.tint = tint});
    if (destination.IsEmpty()) return;

    const Size cap{texture.Width() / 3, texture.Height() / 3};
    const auto u = Bands(0, size.width, cap.width);
    const auto v = Bands(0, size.height, cap.height);
    const auto x = Bands(destination.x, destination.width, cap.width);
    const auto y = Bands(destination.y, destination.height, cap.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]};
            DrawTexture(texture, {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                        {.source = source, .tint = tint});
        }
    }
}

void Renderer::FillRect(const Rect& rect, Rgba color) {
    if (!m_rasterizing || !IsInView(rect) || (color.a == 0 && m_target.stencilStep == 0)) return;
    const auto at = CornersInPixels(m_transform, rect);
    AddSolidQuad({{{at[0], color}, {at[1], color}, {at[2], color}, {at[3], color}}});
}

void Renderer::DrawTriangleStrip(std::span<const ColoredPoint> points) {
    if (!m_rasterizing) return;
    const auto point = [&](size_t index) {
        const ColoredPoint& local = points[std::min(index, points.size() - 1)];
        return ColoredPoint{m_transform.Apply(local.position), local.color};
    };
    for (size_t i = 0; i + 2 < points.size(); i += 2)
        AddSolidQuad({point(i), point(i + 1), point(i + 2), point(i + 3)});
}

void Renderer::Clipped(const Rect& rect, const std::function<void()>& draw) {
    Flush();
    const Rect outer = m_target.clip;
    m_target.clip = outer.Intersection(Snap(m_transform.Bounds(rect)));
    draw();
    Flush();
    m_target.clip = outer;
}

void Renderer::Stencilled(const std::function<void()>& stencil, const std::function<void()>& draw) {
    const auto pass = [this](int step, const auto& paint) {
        Flush();
        m_target.stencilStep = step;
        paint();
        Flush();
        m_target.stencilStep = 0;
        m_target.stencilDepth += step;
    };
    pass(+1, stencil);
    draw();
    pass(-1, [this] {
        const Transform space = std::exchange(m_transform, {});
        FillRect(m_target.clip, kWhite);
        m_transform = space;
    });
}

const TextureSlot* Renderer::Upload(const Texture& texture) {
    if (texture.m_slot && texture.m_slot->IsAlive()) return texture.m_slot.get();

    if (!texture.m_image.IsValid() && texture.m_reloader) texture.m_image = texture.m_reloader().value_or(Image());
    const bool hasPixels =
        texture.m_image.IsValid() && Size(texture.m_image.width, texture.m_image.height) == texture.GetSize();
    texture.m_slot = hasPixels ? m_device->Upload(texture.m_image) : nullptr;
    // A failure is final, so that it does not cost every frame.
    if (!texture.m_slot) texture.m_reloader = nullptr;
    if (!texture.m_slot || texture.m_keep == KeepPixels::No) texture.m_image = {};
    return texture.m_slot.get();
}

void Renderer::AddSolidQuad(const std::array<ColoredPoint, 4>& corners) {
    const Vec2 white = m_device->WhiteTexel();
    std::array<Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const ColoredPoint& corner) {
        return Vertex{corner.position.x, corner.position.y, white.x, white.y, Premultiplied(corner.color)};
    });
    // Any atlas page will do, so a plain colour never needs a texture of its own when the batch has one.
    AddQuad(m_batchAtlasUnit ? m_batchTextures[*m_batchAtlasUnit] : m_device->FirstAtlas(), true, vertices);
}

void Renderer::AddQuad(unsigned texture, bool isAtlas, std::array<Vertex, 4> corners) {
    // A large quad, such as the ground's, keeps its batch to its own texture, whose pixels then cost one plain sample
    // each: a rasteriser that runs every branch of the shader would otherwise sample all the batch's textures.
    const bool large = Area(corners) > kLargeQuadPixels;
    const bool alone = m_batch.empty() || (m_batchTextureCount == 1 && m_batchTextures[0] == texture);
    if (m_batch.size() == GlPipeline::kMaxVertices || (large && !alone)) Flush();
    const auto unit = static_cast<float>(UnitOf(texture, isAtlas));
    m_batchIsSingle = m_batchIsSingle || large;
    for (Vertex& corner : corners) corner.unit = unit;
    m_batch.insert(m_batch.end(), corners.begin(), corners.end());
    ++m_stats.quads;
}

size_t Renderer::UnitOf(unsigned texture, bool isAtlas) {
    const auto bound = std::span(m_batchTextures).first(m_batchTextureCount);
    if (const auto found = std::ranges::find(bound, texture); found != bound.end()) return found - bound.begin();
    if (m_batchTextureCount == kTexturesPerDraw || m_batchIsSingle) Flush();
    const size_t unit = m_batchTextureCount++;
    m_batchTextures[unit] = texture;
    if (isAtlas && !m_batchAtlasUnit) m_batchAtlasUnit = unit;
    return unit;
}

void Renderer::Flush() {
    if (m_batch.empty()) return;
    const auto textures = std::span(m_batchTextures).first(m_batchTextureCount);
    m_device->Pipeline().Draw(m_target, textures, m_batch);
    ++m_stats.drawCalls;
    if (m_recording && m_target.framebuffer == 0 && m_target.stencilStep == 0) {
        m_recording->batches.push_back({{textures.begin(), textures.end()}, m_target.clip, m_batch});
    }
    m_batch.clear();
    m_batchTextureCount = 0;
    m_batchAtlasUnit.reset();
    m_batchIsSingle = false;
}

void Renderer::BeginFrame(const FrameSetup& setup) {
    m_transform = {setup.scale, 0, 0, setup.scale, setup.viewport.x, setup.viewport.y};
    m_target = {.size = setup.pixels, .clip = Snap(setup.viewport)};
    m_rasterizing = setup.rasterize;
    m_recording = setup.recording;
    m_stats = {};
    if (m_rasterizing) GlPipeline::Clear(m_target, kBlack);
}

RenderStats Renderer::EndFrame() {
    Flush();
    m_rasterizing = false;
    m_recording = nullptr;
    m_device->CollectRetired();
    return m_stats;
}

Image Renderer::ReadScreen() const { return GlDevice::ReadScreen(m_target.size); }

void Renderer::OnContextLost() {
    m_device->Abandon();
    if (auto device = GlDevice::Create()) m_device = std::move(device);
}

TexturePtr Renderer::PaintTexture(int width, int height, const std::function<void(Renderer&)>& paint) {
    auto slot = m_device->CreateBlank(width, height);
    if (!slot) return nullptr;
    Flush();

    const Framebuffer framebuffer(*slot, width, height);
    const Size size{width, height};
    const RenderTarget outerTarget = std::exchange(m_target, {framebuffer.Id(), size, {{}, size}});
    const Transform outerTransform = std::exchange(m_transform, {});
    const bool outerRasterizing = std::exchange(m_rasterizing, true);
    GlPipeline::Clear(m_target, kTransparent);
    paint(*this);
    Flush();
    m_target = outerTarget;
    m_transform = outerTransform;
    m_rasterizing = outerRasterizing;

    TexturePtr texture(new Texture(width, height, {}));
    texture->m_slot = std::move(slot);
    return texture;
}

}  // namespace engine
