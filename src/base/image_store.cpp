/*
 * Loads a sprite when it is first asked for and serves its frames from memory afterwards. GetImage
 * looks the name up, reads the file if needed and stores it only when the requested frame could be
 * read. Each frame handed out shares ownership of its image, so erasing an image from the map
 * leaves the frames in use intact.
 */
#include "base/image_store.h"

#include <utility>
#include <vector>

#include "base/file_path.h"
#include "base/sprite_file.h"
#include "base/string_util.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

KImageStore2 m_ImageStore;

struct KImageStore2::Image {
    KSprFile file;
    std::vector<Bytes> fetchedFrames;  // of a sprite that is stored frame by frame; each is empty until asked for

    // The view points into this object. The slots are sized once, before the first fetch, so a
    // fetched frame does not move while others are added.
    std::optional<ByteView> Frame(int frame) {
        if (!file.byFrame) return file.Frame(frame);
        if (frame < 0 || frame >= std::ssize(fetchedFrames)) return std::nullopt;
        Bytes& bytes = fetchedFrames[frame];
        // A failed fetch leaves the slot empty, so the next request tries it again.
        if (bytes.empty()) bytes = SprGetFrame(file, frame).value_or(Bytes());
        return bytes;
    }
};

// Folds ASCII case because SameName ignores case: names that compare equal must hash alike, or the
// map would miss them.
uint32_t KImageStore2::ImageNameToId(std::string_view name) {
    if (name.empty()) return 0;
    NameHash hash;
    for (const char byte : name) hash.Add(static_cast<uint8_t>(AsciiLower(byte)));
    return hash.Id();
}

bool KImageStore2::SameName::operator()(std::string_view a, std::string_view b) const {
    return a == b || EqualsNoCase(a, b);
}

std::optional<KImageFrame> KImageStore2::GetImage(std::string_view name, int frame, int type) {
    if (name.empty()) return std::nullopt;
    const std::scoped_lock lock(m_Mutex);
    if (const auto stored = m_Images.find(name); stored != m_Images.end()) {
        if (type == kImageTypeSpr) return GetSprFrame(stored->second, frame);
        engine::Log("miss Image");
        return std::nullopt;
    }
    if (type != kImageTypeSpr) return std::nullopt;

    auto file = SprGetHeader(name);
    if (!file) {
        engine::Log("Image missing: %s", std::string(name).c_str());
        return std::nullopt;
    }
    const auto image = std::make_shared<Image>(Image{.file = std::move(*file)});
    image->fetchedFrames.resize(image->file.storedFrames.size());
    auto result = GetSprFrame(image, frame);
    if (result) m_Images.emplace(name, image);
    return result;
}

std::optional<KImageParam> KImageStore2::GetImageParam(std::string_view name, int type) {
    const auto first = GetImage(name, 0, type);
    if (!first) return std::nullopt;
    const SPRHEAD& head = first->head;
    return KImageParam{head.frames,  head.interval, head.width,     head.height,
                       head.centerX, head.centerY,  head.directions};
}

std::optional<KImageFrame> KImageStore2::GetSprFrameData(std::string_view name, int frame) {
    const std::scoped_lock lock(m_Mutex);
    const auto stored = m_Images.find(name);
    return stored == m_Images.end() ? std::nullopt : GetSprFrame(stored->second, frame);
}

// Called with the lock held, since Frame may fill a slot. A missing frame becomes an empty reader
// and fails at the header, just as a truncated one does. The image goes along as owner because the
// palette and the runs are views into it.
std::optional<KImageFrame> KImageStore2::GetSprFrame(const std::shared_ptr<Image>& image, int frame) {
    ByteReader data(image->Frame(frame).value_or(ByteView()));
    const auto header = data.Read<SPRFRAME>();
    if (!header) return std::nullopt;
    return KImageFrame{image->file.head, image->file.palette, *header, data.Rest(), image};
}

void KImageStore2::FreeImage(std::string_view name) {
    {
        // Held only while the map changes, so other threads can use the store during the texture
        // cleanup.
        const std::scoped_lock lock(m_Mutex);
        m_Images.erase(std::string(name));
    }
    engine::TextureCache::Instance().DropUnused();
}

void KImageStore2::Free() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Images.clear();
    }
    engine::TextureCache::Instance().DropUnused();
}
