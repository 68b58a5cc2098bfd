/*
 * Turns images into textures and keeps running totals of the live ones and their bytes. Both
 * Create forms go through the private constructor, which counts the texture in, and the destructor
 * counts it out. The pixels wait in m_image, and a reloader, when there is one, can make them
 * again; IsLost and Pixels consult these sources.
 */
#include "engine/texture.h"

#include <atomic>
#include <utility>

#include "engine/detail/gl_device.h"
#include "engine/diagnostics.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

std::atomic<size_t> l_liveTextures = 0;
std::atomic<size_t> l_liveTextureBytes = 0;

}  // namespace

size_t LiveTextureCount() { return l_liveTextures; }
size_t LiveTextureBytes() { return l_liveTextureBytes; }

Texture::Texture(int width, int height, std::string name) : m_width(width), m_height(height), m_name(std::move(name)) {
    ++l_liveTextures;
    l_liveTextureBytes += MemoryBytes();
}

Texture::~Texture() {
    --l_liveTextures;
    // Width and height must stay as constructed, or this would take off another amount than was
    // added.
    l_liveTextureBytes -= MemoryBytes();
}

TexturePtr Texture::Create(Image image, KeepPixels keep, std::string name) {
    if (!image.IsValid()) return nullptr;
    TexturePtr texture(new Texture(image.width, image.height, std::move(name)));
    texture->m_image = std::move(image);
    texture->m_keep = keep;
    return texture;
}

TexturePtr Texture::Create(Image image, Reloader reloader, std::string name) {
    TexturePtr texture = Create(std::move(image), KeepPixels::No, std::move(name));
    if (texture) texture->m_reloader = std::move(reloader);
    return texture;
}

size_t Texture::MemoryBytes() const { return static_cast<size_t>(m_width) * m_height * Image::kBytesPerPixel; }

// One source is enough: a live slot, a valid image or a reloader.
bool Texture::IsLost() const { return !(m_slot && m_slot->IsAlive()) && !m_image.IsValid() && !m_reloader; }

std::optional<Image> Texture::Pixels() const {
    if (m_image.IsValid()) return m_image;
    return m_reloader ? m_reloader() : std::nullopt;
}

Picture::Picture(std::string_view file) : m_texture(file.empty() ? nullptr : TextureCache::Instance().Load(file)) {}

}  // namespace engine
