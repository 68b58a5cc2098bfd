// Pictures that can be drawn.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

class Texture;
class TextureSlot;
using TexturePtr = std::shared_ptr<Texture>;

enum class Blend {
    Normal,
    Additive,  // adds its colour, weighted by its alpha, to what lies beneath
};

// Whether a texture keeps a copy of its pixels, to be rebuilt from after the graphics context is lost.
enum class KeepPixels : bool { No, Yes };

// A texture reaches the graphics card when it is first drawn, so it can be made and measured without a director.
// Small ones share atlas pages, which the caller never sees.
class Texture {
public:
    // Makes the pixels again after the graphics context is lost.
    using Reloader = std::function<std::optional<Image>()>;

    // Null when the image is not valid.
    static TexturePtr Create(Image image, KeepPixels keep = KeepPixels::Yes, std::string name = {});
    static TexturePtr Create(Image image, Reloader reloader, std::string name = {});
    ~Texture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Size GetSize() const { return {m_width, m_height}; }
    // Its file name or its key in the cache.
    const std::string& Name() const { return m_name; }
    size_t MemoryBytes() const;

    Blend GetBlend() const { return m_blend; }
    void SetBlend(Blend blend) { m_blend = blend; }

    // True when the context was lost and the pixels cannot be had again. It then draws nothing: make a new one.
    bool IsLost() const;
    // The pixels, unless they live only on the graphics card.
    std::optional<Image> Pixels() const;

private:
    friend class Renderer;

    Texture(int width, int height, std::string name);

    int m_width;
    int m_height;
    Blend m_blend = Blend::Normal;
    KeepPixels m_keep = KeepPixels::No;
    std::string m_name;
    // Uploading is a cache's business, and does not change what the texture is.
    mutable Reloader m_reloader;
    mutable Image m_image;
    mutable std::unique_ptr<TextureSlot> m_slot;
};

// What nodes take as a picture: a file name, a texture, or nothing. A name is loaded through the texture cache.
class Picture {
public:
    Picture() = default;
    Picture(TexturePtr texture) : m_texture(std::move(texture)) {}
    // The empty name is no picture.
    Picture(std::string_view file);
    Picture(const char* file) : Picture(std::string_view(file ? file : "")) {}
    Picture(const std::string& file) : Picture(std::string_view(file)) {}

    explicit operator bool() const { return m_texture != nullptr; }
    const TexturePtr& GetTexture() const { return m_texture; }
    Size GetSize() const { return m_texture ? m_texture->GetSize() : Size(); }
    std::string Name() const { return m_texture ? m_texture->Name() : std::string(); }

private:
    TexturePtr m_texture;
};

}  // namespace engine
