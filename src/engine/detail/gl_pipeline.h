// The shader programs and their buffers: everything the engine draws is a run of textured, tinted quads, each of which
// takes its pixels from one of the textures bound for the draw call.
#pragma once

#include <array>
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
    // Binds the textures to units 0 and on, in their order, for the vertices' `unit` to choose from. It sets all the
    // state that it relies on, so a host may use the context between calls.
    void Draw(const RenderTarget& target, std::span<const unsigned> textures, std::span<const Vertex> vertices);
    // Forgets the objects without deleting them: their context is gone.
    void Abandon();

private:
    // A program that chooses among so many units: a shader that can reach fewer textures samples less per pixel.
    struct Program {
        unsigned id = 0;
        int projection = -1;
    };
    static constexpr size_t kPrograms = 4;  // for 1, 2, 4 and 8 textures

    explicit GlPipeline(const std::array<unsigned, kPrograms>& programs);

    std::array<Program, kPrograms> m_programs;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
};

}  // namespace engine
