// Drawing: what a node's Draw can do. Consecutive drawings are gathered into as few draw calls as possible.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

class GlDevice;
class Node;
class Renderer;
struct FrameRecording;

struct ColoredPoint {
    Vec2 position;
    Rgba color;
};

struct DrawOptions {
    std::optional<Rect> source;  // in pixels from the picture's top-left corner; all of it when left out
    Rgba tint = kWhite;
};

// How many textures one draw call can take pixels from: what OpenGL ES 2 promises every fragment shader.
constexpr size_t kTexturesPerDraw = 8;

// A corner as the graphics card gets it: in pixels of the target, with a premultiplied colour, and the texture's place
// among those of its draw call.
struct Vertex {
    float x, y, u, v;
    Rgba color;
    float unit = 0;
};

// Where a batch goes: the screen or a texture, and the part of it that may change.
struct RenderTarget {
    unsigned framebuffer = 0;  // 0 is the screen
    Size size;
    Rect clip;             // in whole pixels
    int stencilDepth = 0;  // only pixels with this stencil value are touched
    int stencilStep = 0;   // +1 or -1 to change that value in place of the colour
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
};

// Draws `paint` into a new, transparent texture whose bottom-left corner is the origin and whose pixels are the units.
// It may be called at any time, also in the middle of the draw pass. The result is upright, so it needs no flipping,
// and it is lost with the context (Texture::IsLost). Null when there is no director or the size is impossible.
TexturePtr RenderToTexture(int width, int height, const std::function<void(Renderer&)>& paint);

// Coordinates are in the current space: inside Draw, the node's own. What falls outside the screen or the clip is
// dropped here, so callers need not cull.
class Renderer {
public:
    // Enters a nested space until the end of the scope.
    class Space {
    public:
        Space(Renderer& renderer, const Transform& transform) : m_renderer(renderer), m_outer(renderer.m_transform) {
            renderer.m_transform = m_outer * transform;
        }
        ~Space() { m_renderer.m_transform = m_outer; }
        Space(const Space&) = delete;
        Space& operator=(const Space&) = delete;

    private:
        Renderer& m_renderer;
        Transform m_outer;
    };

    // The director makes the one renderer.
    explicit Renderer(std::unique_ptr<GlDevice> device);
    ~Renderer();

    void DrawTexture(const Texture& texture, const Rect& destination, const DrawOptions& options = {});
    // Stretches the middle third of the picture and keeps its corners.
    void DrawNineSlice(const Texture& texture, const Rect& destination, Rgba tint = kWhite);
    void FillRect(const Rect& rect, Rgba color);
    void DrawTriangleStrip(std::span<const ColoredPoint> points);

    // Runs `draw` clipped to the upright bounds of a rectangle, or to wherever `stencil` draws.
    void Clipped(const Rect& rect, const std::function<void()>& draw);
    void Stencilled(const std::function<void()>& stencil, const std::function<void()>& draw);

    // Whether anything of the rectangle could be seen.
    bool IsInView(const Rect& rect) const;
    // From the current space to pixels of the target.
    const Transform& CurrentTransform() const { return m_transform; }
    // False in a pass that puts nothing on the screen, where costly preparations may be skipped.
    bool IsRasterizing() const { return m_rasterizing; }

private:
    friend class Director;
    friend class Node;
    friend TexturePtr RenderToTexture(int, int, const std::function<void(Renderer&)>&);

    struct FrameSetup {
        Size pixels;
        Rect viewport;  // where the design area lies, in pixels
        float scale = 1;
        bool rasterize = true;
        FrameRecording* recording = nullptr;
    };

    void BeginFrame(const FrameSetup& setup);
    RenderStats EndFrame();
    Image ReadScreen() const;
    void OnContextLost();
    TexturePtr PaintTexture(int width, int height, const std::function<void(Renderer&)>& paint);

    const TextureSlot* Upload(const Texture& texture);
    void AddSolidQuad(const std::array<ColoredPoint, 4>& corners);
    void AddQuad(unsigned texture, bool isAtlas, std::array<Vertex, 4> corners);
    // The texture's place in the waiting batch, which is drawn first when it has no room for one more.
    size_t UnitOf(unsigned texture, bool isAtlas);
    void Flush();

    std::unique_ptr<GlDevice> m_device;
    Transform m_transform;
    RenderTarget m_target;
    bool m_rasterizing = false;
    // The waiting batch: one store for the whole frame, painted in order, from up to so many textures.
    std::vector<Vertex> m_batch;
    std::array<unsigned, kTexturesPerDraw> m_batchTextures{};
    size_t m_batchTextureCount = 0;
    std::optional<size_t> m_batchAtlasUnit;  // an atlas page's, whose white texel plain colours can use
    bool m_batchIsSingle = false;            // it has a large quad, and takes no second texture
    RenderStats m_stats;
    FrameRecording* m_recording = nullptr;
    std::vector<Node*> m_drawList;  // the children being drawn, as one stack for the whole tree
};

}  // namespace engine
