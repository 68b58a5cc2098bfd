/*
 * Keeps pictures in OpenGL textures, small ones together on atlas pages and large ones on a page
 * each. Upload and CreateBlank hand out slots that share ownership of their page. A destroyed slot
 * only notes its area on the page, and CollectRetired later frees the areas and deletes pages that
 * no slot holds. The destructor and Abandon set the page ids to 0, which is how surviving slots
 * learn that their texture is gone.
 */
#include "engine/detail/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/diagnostics.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
// Repeats a picture's edge around it, so that filtering never reaches its neighbours.
constexpr int kAtlasBorder = 1;
// Larger pictures are few, and would leave little of a page to the others.
constexpr int kAtlasShare = 4;
constexpr int kWhiteSide = 4;

// Covers the pages of all devices: AddPage adds to it, CollectRetired and the destructor subtract.
std::atomic<size_t> l_pageBytes = 0;

size_t BytesOf(const TexturePage& page) {
    return static_cast<size_t>(page.size.width) * static_cast<size_t>(page.size.height) * 4;
}

// Writes the image, premultiplied and with its border, at the area's corner.
void WritePixels(const TexturePage& page, const AtlasArea& area, const Image& image, int border) {
    std::vector<Rgba> pixels(static_cast<size_t>(area.width) * area.height);
    Rgba* out = pixels.data();
    for (int y = 0; y < area.height; ++y) {
        // Rows outside the picture repeat the nearest one: with 3 rows and a border of 1, the
        // area's 5 rows read 0, 0, 1, 2, 2. The area has to be larger than the image by exactly
        // the border on each side.
        const size_t row = static_cast<size_t>(std::clamp(y - border, 0, image.height - 1)) * image.width;
        const uint8_t* in = &image.pixels[row * Image::kBytesPerPixel];
        Rgba* const first = out + border;
        out = first;
        for (int x = 0; x < image.width; ++x, in += Image::kBytesPerPixel) {
            // Only half-transparent pixels need the multiplication; the other two results are
            // known beforehand.
            const Rgba color{in[0], in[1], in[2], in[3]};
            *out++ = color.a == kOpaque ? color : color.a == 0 ? Rgba{0, 0, 0, 0} : Premultiplied(color);
        }
        // The first and last pixel of the row are now written, so they can be copied outwards.
        // With a border of 0 both fills do nothing.
        std::fill_n(first - border, border, *first);
        out = std::fill_n(out, border, out[-1]);
    }
    glBindTexture(GL_TEXTURE_2D, page.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

}  // namespace

TextureSlot::TextureSlot(std::shared_ptr<TexturePage> page, const AtlasArea& area, int border)
    : m_page(std::move(page)), m_area(area), m_origin(area.x + border, area.y + border) {}

TextureSlot::~TextureSlot() {
    // A page of its own needs no note: giving up the shared pointer is enough for CollectRetired
    // to find it unused.
    if (IsInAtlas()) m_page->retired.push_back(m_area);
}

// The slot must not be in an atlas, because the whole texture is attached and drawing could reach
// other pictures. The new framebuffer stays bound.
Framebuffer::Framebuffer(const TextureSlot& slot, int width, int height) {
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &m_id);
    glBindFramebuffer(GL_FRAMEBUFFER, m_id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    // Some cards have no stencil without depth. Everything but stencilled drawing works without it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &m_id);
    glDeleteRenderbuffers(1, &m_stencil);
}

std::unique_ptr<GlDevice> GlDevice::Create() {
    auto pipeline = GlPipeline::Create();
    return pipeline ? std::make_unique<GlDevice>(std::move(pipeline)) : nullptr;
}

GlDevice::GlDevice(std::unique_ptr<GlPipeline> pipeline) : m_pipeline(std::move(pipeline)) {
    // The limit has to be known before AddAtlas, since AddPage refuses sizes above it.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxSide);
    m_atlasSide = std::min(kAtlasSide, m_maxSide);
    AddAtlas();
}

GlDevice::~GlDevice() {
    for (const auto& page : m_pages) {
        // After Abandon the id is 0, which OpenGL ignores, while the bytes are still subtracted
        // here.
        glDeleteTextures(1, &page->id);
        page->id = 0;
        l_pageBytes -= BytesOf(*page);
    }
}

std::shared_ptr<TexturePage> GlDevice::AddPage(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_maxSide || height > m_maxSide) {
        Log("A texture cannot be %d by %d pixels", width, height);
        return nullptr;
    }
    auto page = std::make_shared<TexturePage>();
    page->size = {width, height};
    glGenTextures(1, &page->id);
    glBindTexture(GL_TEXTURE_2D, page->id);
    // There are no mipmaps, and the default minifying filter would need them, leaving the texture
    // incomplete. OpenGL ES 2 also demands clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null reserves the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    l_pageBytes += BytesOf(*page);
    return m_pages.emplace_back(std::move(page));
}

std::shared_ptr<TexturePage> GlDevice::AddAtlas() {
    auto page = AddPage(m_atlasSide, m_atlasSide);
    page->atlas.emplace(m_atlasSide);
    // The first area of a fresh allocator lies at 0, 0, where WhiteTexel expects it. It is never
    // freed, so the white stays for the life of the page.
    const auto corner = page->atlas->Allocate(kWhiteSide, kWhiteSide);
    WritePixels(*page, *corner, Image::Filled(kWhiteSide, kWhiteSide, kWhite), 0);
    return page;
}

size_t TexturePageBytes() { return l_pageBytes; }

// The middle of the white square: 4 / (2 * 2048) is 2 pixels in, where linear filtering mixes four
// white pixels and nothing else.
Vec2 GlDevice::WhiteTexel() const { return Vec2(kWhiteSide, kWhiteSide) / (2.f * m_atlasSide); }

std::unique_ptr<TextureSlot> GlDevice::Upload(const Image& image) {
    // With a side of 2048 the limit is 512 including the border, so a 510-pixel picture goes into
    // an atlas and a 511-pixel one gets its own page.
    if (std::max(image.width, image.height) + 2 * kAtlasBorder <= m_atlasSide / kAtlasShare)
        return UploadToAtlas(image);
    const auto page = AddPage(image.width, image.height);
    if (!page) return nullptr;
    const AtlasArea whole{0, 0, image.width, image.height};
    WritePixels(*page, whole, image, 0);
    return std::make_unique<TextureSlot>(page, whole, 0);
}

std::unique_ptr<TextureSlot> GlDevice::UploadToAtlas(const Image& image) {
    const auto uploadTo = [&](const std::shared_ptr<TexturePage>& page) -> std::unique_ptr<TextureSlot> {
        const auto area = page->atlas->Allocate(image.width + 2 * kAtlasBorder, image.height + 2 * kAtlasBorder);
        if (!area) return nullptr;
        WritePixels(*page, *area, image, kAtlasBorder);
        return std::make_unique<TextureSlot>(page, *area, kAtlasBorder);
    };
    for (const auto& page : m_pages) {
        if (!page->atlas) continue;
        if (auto slot = uploadTo(page)) return slot;
    }
    // Cannot fail for lack of room: Upload lets through only pictures of at most a quarter of the
    // side.
    return uploadTo(AddAtlas());
}

std::unique_ptr<TextureSlot> GlDevice::CreateBlank(int width, int height) {
    // Gets its own page whatever its size, so that a Framebuffer can be attached to it.
    const auto page = AddPage(width, height);
    return page ? std::make_unique<TextureSlot>(page, AtlasArea{0, 0, width, height}, 0) : nullptr;
}

void GlDevice::CollectRetired() {
    for (const auto& page : m_pages) {
        // Only slots in an atlas add to this list, so the optional has a value whenever the loop
        // runs.
        for (const AtlasArea& area : page->retired) page->atlas->Free(area);
        page->retired.clear();
    }
    const TexturePage* first = m_pages.front().get();
    std::erase_if(m_pages, [first](const auto& page) {
        // A count of 1 means that only this list holds the page. The first is kept even when
        // unused, because FirstAtlas and plain colours rely on it.
        const bool unused = page.use_count() == 1 && page.get() != first;
        if (unused) {
            glDeleteTextures(1, &page->id);
            l_pageBytes -= BytesOf(*page);
        }
        return unused;
    });
}

void GlDevice::Abandon() {
    // The pages stay listed, so the destructor can still take their bytes off the total.
    for (const auto& page : m_pages) page->id = 0;
    m_pipeline->Abandon();
}

Image GlDevice::ReadScreen(Size pixels) {
    Image image = Image::Filled(static_cast<int>(pixels.width), static_cast<int>(pixels.height), kBlack);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first.
    const size_t rowBytes = static_cast<size_t>(image.width) * Image::kBytesPerPixel;
    const auto row = [&](int y) { return image.pixels.data() + y * rowBytes; };
    // Swaps the rows from the outside in; with 5 rows, 0 and 4 change places, then 1 and 3, and
    // the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

}  // namespace engine
