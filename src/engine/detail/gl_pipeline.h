// The one shader program and its buffers: everything the engine draws is a run of textured, tinted quads.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/renderer.h"

namespace engine {

class GlPipeline {
public:
    static constexpr size_t kMaxVertices = 65536;  // what 16-bit indices reach

    // Null, with a log line, when no context is current or the program does not build.
    static std::unique_ptr<GlPipeline> Create();
    ~GlPipeline();

    // Clears all of the target's colour and stencil, whatever its clip.
    static void Clear(const RenderTarget& target, Rgba color);
    // Sets all the state that it relies on, so a host may use the context between calls.
    void Draw(const RenderTarget& target, unsigned texture, std::span<const Vertex> vertices);
    // Forgets the objects without deleting them: their context is gone.
    void Abandon() { m_program = m_vertexBuffer = m_indexBuffer = 0; }

private:
    explicit GlPipeline(unsigned program);

    unsigned m_program;
    int m_projection;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
};

}  // namespace engine
