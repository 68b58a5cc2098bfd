// The textures in use, by key.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/files.h"
#include "engine/texture.h"

namespace engine {

// Used from the render thread, apart from MemoryBytes. It needs no director; one that ends empties it.
class TextureCache {
public:
    using FileReader = std::function<std::optional<Bytes>(std::string_view file)>;

    static TextureCache& Instance();

    // Null when the key is unknown or its texture is lost.
    TexturePtr Find(std::string_view key) const;

    // The picture of an asset or of an absolute path, kept under its name. When there is none, the result is null
    // and the name is logged and listed in MissingPictures.
    TexturePtr Load(std::string_view file);
    // Asked for each picture that the assets lack.
    void SetFallbackReader(FileReader reader) { m_fallbackReader = std::move(reader); }

    // Each replaces what the key held. Null when the bytes are no PNG or JPEG picture, or the image is not valid.
    TexturePtr AddEncoded(std::string_view key, std::span<const uint8_t> bytes);
    TexturePtr AddImage(std::string_view key, Image image, Texture::Reloader reloader);

    // Nodes that show a removed texture keep it alive.
    void Remove(std::string_view key);
    void Clear();
    // Drops textures that only the cache holds, and tells how many.
    size_t DropUnused(size_t atMost = std::numeric_limits<size_t>::max());

    // Four bytes for each pixel of the cached textures. Any thread may ask.
    size_t MemoryBytes() const { return m_memoryBytes; }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    TextureCache() = default;
    std::optional<Image> ReadPicture(std::string_view file) const;
    TexturePtr Keep(TexturePtr texture);

    std::unordered_map<std::string, TexturePtr, KeyHash, std::equal_to<>> m_textures;
    std::atomic<size_t> m_memoryBytes = 0;
    FileReader m_fallbackReader;
};

}  // namespace engine
