/*
 * Finds or makes the texture for a sprite path, frame and hue. GetFrameTexture asks its own table
 * first, then getinidata_one asks the engine's cache by a text key, and a texture found in neither
 * is decoded from the image store. getinidata_new fills the same cache under keys without a hue,
 * and getImageData goes past both caches to return plain pixels.
 */
#include "scene/sprite_frames.h"

#include <utility>

#include "base/file_path.h"
#include "base/format.h"
#include "base/image_store.h"
#include "base/pak_file.h"
#include "base/string_util.h"
#include "engine/texture_cache.h"
#include "scene/sprite_decoder.h"

KGetIniData _getinidata;

namespace {

constexpr std::string_view kSuffix = ".spr";

// Wide images that name no reference point all have this one.
constexpr int kWideImage = 256;
constexpr KRPosition2 kWideImageCentre{256, 312};

SPRFRAMSINFO Summarise(const KImageFrame& image) {
    const SPRHEAD& head = image.head;
    const SPRFRAME& frame = image.frame;
    return {head.frames, head.width,   head.height,   head.centerX,  head.centerY,
            frame.width, frame.height, frame.offsetX, frame.offsetY, head.interval};
}

engine::TexturePtr MakeTexture(const std::string& key, const KImageFrame& image, std::string_view path, int frame,
                               uint16_t hue) {
    auto pixels = DecodeFrame(image, hue);
    if (!pixels) return nullptr;
    // The closure owns a copy of the path, because it can run long after the caller's text is
    // gone. It fetches the frame anew instead of holding on to the pixels.
    auto decodeAgain = [path = std::string(path), frame, hue] {
        const auto again = m_ImageStore.GetImage(path, frame);
        return again ? DecodeFrame(*again, hue) : std::nullopt;
    };
    return engine::TextureCache::Instance().AddImage(key, std::move(*pixels), std::move(decodeAgain));
}

}  // namespace

// With a frame offset of (10, 20) and a centre of (50, 80), the result is (10, 20) with no flags,
// (-40, -60) when centred, and (-50, -80) when centred without offset.
KRPosition2 SpriteFrame::CornerOffset(uint8_t renderFlags) const {
    KRPosition2 centre;
    if (renderFlags & kDrawCentred) {
        centre = {info.centerX, info.centerY};
        if (centre == KRPosition2{} && info.imageWidth > kWideImage) centre = kWideImageCentre;
    }
    if (renderFlags & kDrawWithoutOffset) return {-centre.nX, -centre.nY};
    return {info.offsetX - centre.nX, info.offsetY - centre.nY};
}

SpriteFrame KGetIniData::GetFrameTexture(SpriteName file, int frame, uint16_t hue) {
    if (file.empty() || !std::in_range<uint16_t>(frame)) return {};
    // The index fills the upper 32 bits, the frame the next 16 and the hue the lowest 16. The
    // range check above keeps a negative or large frame from spilling into the index. A new key
    // starts as an entry that is neither missing nor alive, so it falls through to loading.
    KnownFrame& known = m_Known[uint64_t{file.Index()} << 32 | static_cast<uint32_t>(frame) << 16 | hue];
    if (known.missing) return {};
    if (auto texture = known.texture.lock()) return {std::move(texture), known.info};

    SpriteFrame made = getinidata_one(file.Path(), frame, hue);
    // A failure is remembered too, so a missing file is not searched for at every paint;
    // ForgetFrames lifts that.
    known = {made.texture, made.info, !made};
    return made;
}

SpriteFrame KGetIniData::getinidata_one(std::string_view path, int frame, uint16_t hue) {
    // The image is fetched even when the texture is cached, because the frame's measures and the
    // blend mode come from it.
    const auto image = path.ends_with(kSuffix) ? m_ImageStore.GetImage(path, frame) : std::nullopt;
    if (!image) return {};
    const std::string key = Format("%u-%d-%d", g_FileName2Id(path), frame, hue);
    auto texture = engine::TextureCache::Instance().Find(key);
    if (!texture) texture = MakeTexture(key, *image, path, frame, hue);
    if (texture && image->head.IsLight()) texture->SetBlend(engine::Blend::Additive);
    return {std::move(texture), Summarise(*image)};
}

SpriteFrame KGetIniData::getinidata_new(std::string_view path) {
    const auto first = path.ends_with(kSuffix) ? m_ImageStore.GetImage(path, 0) : std::nullopt;
    if (!first) return {};
    const auto& cache = engine::TextureCache::Instance();
    for (int frame = 0; frame < first->head.frames; ++frame) {
        const std::string key = FileTextureKey(path, frame);
        // Frames already cached are kept, and one that fails is passed over without stopping the
        // rest. The new textures are not held here, so they last as long as the cache keeps them.
        if (cache.Find(key)) continue;
        if (const auto image = m_ImageStore.GetImage(path, frame)) MakeTexture(key, *image, path, frame, 0);
    }
    return {cache.Find(FileTextureKey(path)), Summarise(*first)};
}

std::optional<SpritePixels> KGetIniData::getImageData(std::string_view path, int frame) {
    if (g_StrLower(path).find(kSuffix) == std::string::npos) return std::nullopt;
    auto image = m_ImageStore.GetImage(path, frame);
    if (!image) return std::nullopt;
    // Changed before decoding, because DecodeFrame asks the head whether the frame is light and
    // chooses the alpha by that.
    image->head.frameCoding = SprFrameCoding::Runs;
    auto decoded = DecodeFrame(*image, 0);
    if (!decoded) return std::nullopt;
    // The decoder writes red first, while SpritePixels promises blue first.
    for (size_t i = 0; i < decoded->pixels.size(); i += engine::Image::kBytesPerPixel) {
        std::swap(decoded->pixels[i], decoded->pixels[i + 2]);
    }
    return SpritePixels{decoded->width, decoded->height, image->head.frames, std::move(decoded->pixels)};
}

std::string FileTextureKey(std::string_view path, int frame) { return Format("%u-%d", g_FileName2Id(path), frame); }

engine::TexturePtr GetPackedPicture(std::string_view path) {
    auto& cache = engine::TextureCache::Instance();
    const std::string key = FileTextureKey(path);
    if (auto texture = cache.Find(key)) return texture;
    // A failure is not remembered here, so each call for a missing picture tries the packs again.
    const auto bytes = ReadPackedFile(path);
    return bytes ? cache.AddEncoded(key, *bytes) : nullptr;
}
