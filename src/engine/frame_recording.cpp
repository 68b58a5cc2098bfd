/*
 * Replays a recording by clearing at its pixel size, then drawing its batches in recorded order,
 * each under its own clip.
 */
#include "engine/frame_recording.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/detail/gl_pipeline.h"

namespace engine {

FrameReplayer::FrameReplayer(FrameRecording recording)
    : m_recording(std::move(recording)), m_pipeline(GlPipeline::Create()) {}

// Defined here because unique_ptr needs the complete GlPipeline to delete it.
FrameReplayer::~FrameReplayer() = default;

void FrameReplayer::Draw() {
    if (!m_pipeline) return;
    GlPipeline::Clear({.size = m_recording.pixels}, kBlack);
    for (const auto& batch : m_recording.batches) {
        m_pipeline->Draw({.size = m_recording.pixels, .clip = batch.clip}, batch.textures, batch.vertices);
    }
}

void FinishDrawing() { glFinish(); }

}  // namespace engine
