/*
 * Draws batches of textured quads with OpenGL ES 2. Create builds a series of shader programs that
 * differ only in how many textures they can sample, and the constructor fills an index buffer
 * shared by all draws. Draw picks the smallest program that suffices, uploads the vertices and
 * blends them into the target within its clip and stencil. Clear and Draw set the state they
 * depend on at each call, so targets can alternate freely.
 */
#include "engine/detail/gl_pipeline.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// These numbers are the attribute locations that BuildProgram binds and Draw feeds.
enum Attribute : GLuint { kPosition, kTexel, kColor, kUnit };

// The projection holds the scale in xy and the shift in zw, which is all a flat picture needs in
// place of a matrix.
constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute float unit;
uniform vec4 projection;
varying vec2 vTexel;
varying vec4 vColor;
varying float vUnit;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vTexel = texel;
    vColor = color;
    vUnit = unit;
})";

// Medium precision cannot tell the pixels of an atlas page apart.
constexpr char kFragmentHead[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vTexel;
varying vec4 vColor;
varying float vUnit;
)";

// The shading language cannot index samplers with a varying, so the unit is found by halving the range of units. That
// neighbouring pixels may take different branches does no harm: pages have no mipmaps and filter alike both ways, so
// the level of detail, which such branches leave undefined, does not change what a texture gives.
void AppendSampling(std::string& source, size_t first, size_t end) {
    // The range must not be empty, or the halving would never reach a single unit.
    if (end - first == 1) {
        source += "texel = texture2D(picture" + std::to_string(first) + ", vTexel);\n";
        return;
    }
    const size_t middle = (first + end) / 2;
    // Four units are split at 1.5, then at 0.5 or 2.5. The half leaves room for a unit number that
    // interpolation has moved slightly off a whole number. The ".0" is needed because the shading
    // language does not turn integers into floats.
    source += "if (vUnit < " + std::to_string(middle) + ".0 - 0.5) {\n";
    AppendSampling(source, first, middle);
    source += "} else {\n";
    AppendSampling(source, middle, end);
    source += "}\n";
}

std::string FragmentShader(size_t units) {
    std::string source = kFragmentHead;
    for (size_t unit = 0; unit < units; ++unit) source += "uniform sampler2D picture" + std::to_string(unit) + ";\n";
    source += "void main() {\nvec4 texel;\n";
    AppendSampling(source, 0, units);
    // If texel and colour are both premultiplied, so is their product, as the blending in Draw
    // expects.
    source += "gl_FragColor = texel * vColor;\n}\n";
    return source;
}

// Counted from a quad's first corner; the corners come in the order of a triangle strip.
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The result is not looked at here: a shader that fails to compile makes the program fail to
    // link, which BuildProgram checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it goes away together with the program it is attached to.
    glDeleteShader(shader);
}

void SetAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a channel of 255 reaches the shader as 1.0, while floats pass
    // unchanged. The offset counts from the start of the bound array buffer, so that buffer has to
    // be bound before.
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
    // The scissor counts from the framebuffer's first row, which is the top one in a texture. With
    // a height of 100 and a clip whose top is at 40, the box starts at 60.
    const float y = IsUpsideDown(target) ? target.size.height - clip.Top() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(y), static_cast<GLsizei>(clip.width),
              static_cast<GLsizei>(clip.height));

    // A step other than 0 draws a mask: it changes only the stencil and leaves the colours alone.
    const GLboolean paints = target.stencilStep == 0;
    glColorMask(paints, paints, paints, paints);
    if (paints && target.stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Only pixels at the current depth pass. At depth 1, a mask with step 1 raises them to 2, and
    // drawing at depth 2 then stays inside both masks; a step of -1 at depth 2 takes them back to
    // 1.
    glStencilFunc(GL_EQUAL, target.stencilDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : target.stencilStep > 0 ? GL_INCR : GL_DECR);
}

// Which program draws that many textures: the first with enough units of 1, 2, 4 and 8.
size_t ProgramFor(size_t textures) {
    // Three textures skip the programs for 1 and 2 units and get number 2, with 4 units. Draw has
    // already refused more than the last program can take.
    size_t program = 0;
    while ((size_t{1} << program) < textures) ++program;
    return program;
}

// Zero, with a log line, when it does not build.
GLuint BuildProgram(size_t units) {
    const GLuint program = glCreateProgram();
    const std::string fragmentShader = FragmentShader(units);
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    // Locations take effect only at linking, so they are bound before it. Being the same in all
    // programs, they let Draw set the attributes without asking which program is in use.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kUnit, "unit");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log("The shader program does not build: %s", reason.data());
        glDeleteProgram(program);
        return 0;
    }
    // Uniforms go to the program in use. The link from sampler to unit is stored in the program,
    // so doing it once here spares it at each draw.
    glUseProgram(program);
    for (size_t unit = 0; unit < units; ++unit) {
        const std::string name = "picture" + std::to_string(unit);
        glUniform1i(glGetUniformLocation(program, name.c_str()), static_cast<GLint>(unit));
    }
    glUseProgram(0);
    return program;
}

}  // namespace

std::unique_ptr<GlPipeline> GlPipeline::Create() {
    // The last program has to have exactly as many units as a draw may bring textures, or
    // ProgramFor could run past the end.
    static_assert(size_t{1} << (kPrograms - 1) == kTexturesPerDraw);
    // Without a current context OpenGL has no version to give and returns null.
    if (!glGetString(GL_VERSION)) {
        Log("No OpenGL ES context is current");
        return nullptr;
    }
    std::array<unsigned, kPrograms> programs{};
    for (size_t i = 0; i < kPrograms; ++i) {
        programs[i] = BuildProgram(size_t{1} << i);
        if (programs[i] != 0) continue;
        // Entries not yet built are 0, which glDeleteProgram ignores.
        for (const unsigned built : programs) glDeleteProgram(built);
        return nullptr;
    }
    return std::unique_ptr<GlPipeline>(new GlPipeline(programs));
}

GlPipeline::GlPipeline(const std::array<unsigned, kPrograms>& programs) {
    for (size_t i = 0; i < kPrograms; ++i) {
        m_programs[i] = {programs[i], glGetUniformLocation(programs[i], "projection")};
    }
    std::vector<uint16_t> indices;
    indices.reserve(kMaxVertices / 4 * kQuadIndices.size());
    for (size_t first = 0; first < kMaxVertices; first += 4) {
        // The second quad gets 4, 5, 6, 6, 5, 7. Indices have 16 bits, which bounds kMaxVertices.
        for (const uint16_t corner : kQuadIndices) indices.push_back(static_cast<uint16_t>(first + corner));
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

GlPipeline::~GlPipeline() {
    // After Abandon the ids are 0 and there is nothing left to delete.
    if (m_programs.front().id == 0) return;
    // A program in use would only be marked for deletion, so it is released first.
    glUseProgram(0);
    for (const Program& program : m_programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void GlPipeline::Abandon() {
    for (Program& program : m_programs) program.id = 0;
    m_vertexBuffer = m_indexBuffer = 0;
}

void GlPipeline::Clear(const RenderTarget& target, Rgba color) {
    Bind(target);
    // glClear obeys the scissor and the colour mask, and an earlier Draw may have left either of
    // them limiting it.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Expects four vertices for each quad and no more than kMaxVertices, as far as the index buffer
// reaches. Each vertex's unit is a position in textures. An empty list of textures, or one that is
// too long, draws nothing.
void GlPipeline::Draw(const RenderTarget& target, std::span<const unsigned> textures,
                      std::span<const Vertex> vertices) {
    if (textures.empty() || textures.size() > kTexturesPerDraw) return;
    Bind(target);
    ApplyClip(target);
    glEnable(GL_BLEND);
    // The source is not multiplied by its alpha here, because the pixels are already
    // premultiplied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const float up = IsUpsideDown(target) ? -1 : 1;
    const Program& program = m_programs[ProgramFor(textures.size())];
    glUseProgram(program.id);
    // Maps 0 to width onto -1 to 1: at a width of 800, x = 400 gives 0. For a texture the y scale
    // and shift change sign, so y = 0 lands at 1 instead of -1.
    glUniform4f(program.projection, 2 / target.size.width, up * 2 / target.size.height, -1, -up);
    // Unit 0 is bound last, and stays the active one for whoever binds a texture next.
    for (size_t unit = textures.size(); unit-- > 0;) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Replaces the buffer's whole contents, so nothing from an earlier draw is kept.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    SetAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    SetAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(kUnit, 1, GL_FLOAT, offsetof(Vertex, unit));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    // Six indices for every four vertices; null means the start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, vertices.size() / 4 * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
