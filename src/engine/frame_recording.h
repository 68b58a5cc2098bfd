// A frame's batches, kept so that a benchmark can see what the same drawing costs without the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace engine {

class GlPipeline;

// What was drawn to the screen. It names the frame's textures without owning them: keep the scene while replaying.
struct FrameRecording {
    struct Batch {
        std::vector<unsigned> textures;  // by unit
        Rect clip;
        std::vector<Vertex> vertices;  // four a quad
    };

    Size pixels;
    std::vector<Batch> batches;
};

// Draws a recording with bare OpenGL ES: a clear, then one upload and one draw call a batch. Stencils are left out.
class FrameReplayer {
public:
    explicit FrameReplayer(FrameRecording recording);
    ~FrameReplayer();

    void Draw();

private:
    FrameRecording m_recording;
    std::unique_ptr<GlPipeline> m_pipeline;
};

// Waits until everything drawn so far has been rasterised, so that it can be timed.
void FinishDrawing();

}  // namespace engine
