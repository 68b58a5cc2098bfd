/*
 * Keeps one texture per key and adds up their bytes. Load answers from the map, or reads and
 * decodes the picture and stores it with a reloader; AddEncoded and AddImage store what they are
 * given. All storing ends in Keep, which keeps m_memoryBytes in step with the map, as the methods
 * that drop entries do.
 */
#include "engine/texture_cache.h"

#include <utility>

#include "engine/diagnostics.h"

namespace engine {

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::Find(std::string_view key) const {
    const auto found = m_textures.find(key);
    // A lost texture counts as a miss, so Load reads the picture again and Keep replaces the
    // entry.
    return found == m_textures.end() || found->second->IsLost() ? nullptr : found->second;
}

TexturePtr TextureCache::Load(std::string_view file) {
    if (auto texture = Find(file)) return texture;
    auto image = ReadPicture(file);
    if (!image) {
        ReportMissingPicture(file);
        return nullptr;
    }
    // The reloader runs later, when the view may be gone, so it owns a copy of the name.
    return AddImage(file, std::move(*image), [this, name = std::string(file)] { return ReadPicture(name); });
}

std::optional<Image> TextureCache::ReadPicture(std::string_view file) const {
    auto bytes = ReadFile(FullPath(file));
    if (!bytes && m_fallbackReader) bytes = m_fallbackReader(file);
    return bytes ? DecodeImage(*bytes) : std::nullopt;
}

TexturePtr TextureCache::AddEncoded(std::string_view key, std::span<const uint8_t> bytes) {
    auto image = DecodeImage(bytes);
    if (!image) return nullptr;
    return AddImage(key, std::move(*image), [copy = Bytes(bytes.begin(), bytes.end())] { return DecodeImage(copy); });
}

TexturePtr TextureCache::AddImage(std::string_view key, Image image, Texture::Reloader reloader) {
    return Keep(Texture::Create(std::move(image), std::move(reloader), std::string(key)));
}

TexturePtr TextureCache::Keep(TexturePtr texture) {
    if (!texture) return nullptr;
    // emplace leaves an existing key alone, so the old entry must go first, and its bytes with it.
    Remove(texture->Name());
    m_memoryBytes += texture->MemoryBytes();
    m_textures.emplace(texture->Name(), texture);
    return texture;
}

void TextureCache::Remove(std::string_view key) {
    const auto found = m_textures.find(key);
    if (found == m_textures.end()) return;
    m_memoryBytes -= found->second->MemoryBytes();
    m_textures.erase(found);
}

void TextureCache::Clear() {
    m_textures.clear();
    m_memoryBytes = 0;
}

size_t TextureCache::DropUnused(size_t atMost) {
    size_t dropped = 0;
    for (auto entry = m_textures.begin(); entry != m_textures.end() && dropped < atMost;) {
        // A count of one is the map's own pointer; more means that somebody else holds the
        // texture.
        if (entry->second.use_count() > 1) {
            ++entry;
            continue;
        }
        m_memoryBytes -= entry->second->MemoryBytes();
        entry = m_textures.erase(entry);
        ++dropped;
    }
    return dropped;
}

}  // namespace engine
