// Keeps every sprite that has been asked for in memory and hands out its frames.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/sprite_format.h"

constexpr int kImageTypeSpr = 1;  // the only type that loads

struct KImageParam {
    uint16_t frames = 0;
    uint16_t interval = 0;
    uint16_t width = 0, height = 0;
    uint16_t centerX = 0, centerY = 0;
    uint16_t directions = 0;
};

// One frame and what it takes to decode it. The views stay valid while this lives, even if the store is freed.
struct KImageFrame {
    SPRHEAD head;
    std::span<const SprColor> palette;
    SPRFRAME frame;
    std::span<const uint8_t> runs;  // unchecked: the decoder bounds counts and palette indices
    std::shared_ptr<const void> owner;
};

// Names are case-blind. Any thread may call any operation.
class KImageStore2 {
public:
    void Init() { Free(); }

    // Loads the image when needed; nothing when it is missing or has no such frame.
    std::optional<KImageFrame> GetImage(std::string_view name, int frame, int type = kImageTypeSpr);
    std::optional<KImageParam> GetImageParam(std::string_view name, int type = kImageTypeSpr);

    // Like GetImage, for images that are in the store already.
    std::optional<KImageFrame> GetSprFrameData(std::string_view name, int frame);

    // Both also drop the textures that are no longer in use, and so belong to the render thread.
    void FreeImage(std::string_view name);
    void Free();

    static uint32_t ImageNameToId(std::string_view name);

private:
    struct Image;
    struct NameHasher {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return ImageNameToId(name); }
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    static std::optional<KImageFrame> GetSprFrame(const std::shared_ptr<Image>& image, int frame);

    std::mutex m_Mutex;  // taken before the packs' lock
    std::unordered_map<std::string, std::shared_ptr<Image>, NameHasher, SameName> m_Images;
};

extern KImageStore2 m_ImageStore;
