#include "engine/detail/gl_pipeline.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
uniform vec4 projection;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vTexel = texel;
    vColor = color;
})";

// Medium precision cannot tell the pixels of an atlas page apart.
constexpr char kFragmentShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(picture, vTexel) * vColor;
})";

// Counted from a quad's first corner; the corners come in the order of a triangle strip.
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void SetAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void Bind(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(target.size.width), static_cast<GLsizei>(target.size.height));
}

// Textures hold their top row first, so drawing into one is upside down compared with the screen.
bool IsUpsideDown(const RenderTarget& target) { return target.framebuffer != 0; }

void ApplyClip(const RenderTarget& target) {
    const Rect& clip = target.clip;
    const float y = IsUpsideDown(target) ? target.size.height - clip.Top() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(y), static_cast<GLsizei>(clip.width),
              static_cast<GLsizei>(clip.height));

    const GLboolean paints = target.stencilStep == 0;
    glColorMask(paints, paints, paints, paints);
    if (paints && target.stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, target.stencilDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : target.stencilStep > 0 ? GL_INCR : GL_DECR);
}

}  // namespace

std::unique_ptr<GlPipeline> GlPipeline::Create() {
    const GLuint program = glGetString(GL_VERSION) ? glCreateProgram() : 0;
    if (program == 0) {
        Log("No OpenGL ES context is current");
        return nullptr;
    }
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log("The shader program does not build: %s", reason.data());
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlPipeline>(new GlPipeline(program));
}

GlPipeline::GlPipeline(unsigned program)
    : m_program(program), m_projection(glGetUniformLocation(program, "projection")) {
    std::vector<uint16_t> indices;
    indices.reserve(kMaxVertices / 4 * kQuadIndices.size());
    for (size_t first = 0; first < kMaxVertices; first += 4) {
        for (const uint16_t corner : kQuadIndices) indices.push_back(static_cast<uint16_t>(first + corner));
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

GlPipeline::~GlPipeline() {
    if (m_program == 0) return;
    glUseProgram(0);
    glDeleteProgram(m_program);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void GlPipeline::Clear(const RenderTarget& target, Rgba color) {
    Bind(target);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlPipeline::Draw(const RenderTarget& target, unsigned texture, std::span<const Vertex> vertices) {
    Bind(target);
    ApplyClip(target);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const float up = IsUpsideDown(target) ? -1 : 1;
    glUseProgram(m_program);
    glUniform4f(m_projection, 2 / target.size.width, up * 2 / target.size.height, -1, -up);
    glBindTexture(GL_TEXTURE_2D, texture);

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    SetAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    SetAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glDrawElements(GL_TRIANGLES, vertices.size() / 4 * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
