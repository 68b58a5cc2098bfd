// What lives on the graphics card: the pipeline, the textures' pages and the framebuffers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/detail/atlas_allocator.h"
#include "engine/detail/gl_pipeline.h"
#include "engine/image.h"

namespace engine {

// One OpenGL texture: an atlas shared by small pictures, or the home of a single large one.
struct TexturePage {
    unsigned id = 0;  // 0 once the context is gone
    Size size;
    std::optional<AtlasAllocator> atlas;
    std::vector<AtlasArea> retired;
};

// A picture's place on a page. It may be destroyed at any time, even after the device: the place is reused only once
// the frame has ended, since a waiting batch may still refer to it.
class TextureSlot {
public:
    TextureSlot(std::shared_ptr<TexturePage> page, const AtlasArea& area, int border);
    ~TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    unsigned Id() const { return m_page->id; }
    bool IsAlive() const { return m_page->id != 0; }
    bool IsInAtlas() const { return m_page->atlas.has_value(); }
    // The texture coordinates of a point given in pixels from the picture's top-left corner.
    Vec2 Texel(float x, float y) const {
        return {(m_origin.x + x) / m_page->size.width, (m_origin.y + y) / m_page->size.height};
    }

private:
    std::shared_ptr<TexturePage> m_page;
    AtlasArea m_area;
    Vec2 m_origin;
};

// Lets a slot that has a page to itself be drawn into, with a stencil.
class Framebuffer {
public:
    Framebuffer(const TextureSlot& slot, int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    unsigned Id() const { return m_id; }

private:
    unsigned m_id = 0;
    unsigned m_stencil = 0;
};

class GlDevice {
public:
    // Null, with a log line, when the current context cannot be drawn with.
    static std::unique_ptr<GlDevice> Create();
    explicit GlDevice(std::unique_ptr<GlPipeline> pipeline);
    ~GlDevice();

    GlPipeline& Pipeline() { return *m_pipeline; }

    // Both give null, with a log line, for a size that the card cannot hold.
    std::unique_ptr<TextureSlot> Upload(const Image& image);
    std::unique_ptr<TextureSlot> CreateBlank(int width, int height);

    // Every atlas page is white at WhiteTexel, so plain colours can join any batch that draws from one.
    unsigned FirstAtlas() const { return m_pages.front()->id; }
    Vec2 WhiteTexel() const;

    // Takes back what destroyed slots held. No batch may be waiting.
    void CollectRetired();
    // Forgets every object without deleting it: the context is gone.
    void Abandon();

    static Image ReadScreen(Size pixels);

private:
    std::shared_ptr<TexturePage> AddPage(int width, int height);
    std::shared_ptr<TexturePage> AddAtlas();
    std::unique_ptr<TextureSlot> UploadToAtlas(const Image& image);

    std::unique_ptr<GlPipeline> m_pipeline;
    int m_maxSide = 0;
    int m_atlasSide = 0;
    std::vector<std::shared_ptr<TexturePage>> m_pages;  // the first is an atlas, and stays
};

}  // namespace engine
