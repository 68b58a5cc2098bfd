// Turns frames of sprite files into textures, for the map's painters and for the windows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/texture.h"
#include "scene/paint_records.h"

// The hue that leaves the colours alone and clips the frame to an ellipse with a soft edge.
inline constexpr uint16_t kHueEllipse = 999;

// A frame is the part of its file's image that is not empty. Offsets count from the image's top left.
struct SPRFRAMSINFO {
    uint16_t frames = 0;
    uint16_t imageWidth = 0, imageHeight = 0;
    uint16_t centerX = 0, centerY = 0;
    uint16_t width = 0, height = 0;
    uint16_t offsetX = 0, offsetY = 0;
    uint16_t interval = 0;  // milliseconds
};

struct SpriteFrame {
    engine::TexturePtr texture;  // null when the frame cannot be had
    SPRFRAMSINFO info;

    explicit operator bool() const { return texture != nullptr; }

    // From a record's point to the frame's top-left corner, y downwards, by kDrawCentred and kDrawWithoutOffset.
    KRPosition2 CornerOffset(uint8_t renderFlags) const;
};

struct SpritePixels {
    int width = 0;
    int height = 0;
    int frames = 0;
    std::vector<uint8_t> pixels;  // blue, green, red, alpha; rows from the top
};

// Textures live in the engine's cache and are decoded again if the graphics context is lost. Nothing is reported for
// what cannot be had. Render thread only, but for getImageData.
class KGetIniData {
public:
    // What nearly everyone wants: the path may be in any case, and a frame that was asked for before costs one lookup.
    SpriteFrame GetFrameTexture(SpriteName file, int frame = 0, uint16_t hue = 0);
    // Has frames that were missing looked for again.
    void ForgetFrames() { m_Known.clear(); }

    // The same for a path that must end in a lower-case ".spr".
    static SpriteFrame getinidata_one(std::string_view path, int frame = 0, uint16_t hue = 0);
    // Puts every frame into the texture cache under FileTextureKey, and gives frame 0.
    static SpriteFrame getinidata_new(std::string_view path);
    // For the Java side; any thread.
    static std::optional<SpritePixels> getImageData(std::string_view path, int frame);

private:
    struct KnownFrame {
        std::weak_ptr<engine::Texture> texture;  // the cache may drop it
        SPRFRAMSINFO info;
        bool missing = false;
    };

    std::unordered_map<uint64_t, KnownFrame> m_Known;
};

extern KGetIniData _getinidata;

// The cache key of a frame made by getinidata_new; with frame 0 also that of a picture file of the packs.
std::string FileTextureKey(std::string_view path, int frame = 0);

// A PNG or JPEG file of the packs, such as a map's picture, through the cache. Null when it cannot be had.
engine::TexturePtr GetPackedPicture(std::string_view path);
