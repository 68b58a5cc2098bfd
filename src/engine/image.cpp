#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

size_t OffsetOf(const Image& image, int x, int y) {
    return (static_cast<size_t>(y) * image.width + x) * Image::kBytesPerPixel;
}

// The library reads many more formats; outside bytes reach only these two decoders.
SDL_Surface* LoadSurface(SDL_RWops* stream) {
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
    return nullptr;
}

}  // namespace

Image Image::Filled(int width, int height, Rgba color) {
    Image image{width, height};
    image.pixels.resize(OffsetOf(image, 0, height));
    for (size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel)
        std::memcpy(&image.pixels[i], &color, sizeof color);
    return image;
}

bool Image::IsValid() const { return width > 0 && height > 0 && pixels.size() == OffsetOf(*this, 0, height); }

Rgba Image::At(int x, int y) const {
    const uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::Set(int x, int y, Rgba color) { std::memcpy(&pixels[OffsetOf(*this, x, y)], &color, sizeof color); }

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    const Surface decoded(LoadSurface(stream.get()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image{rgba->w, rgba->h};
    image.pixels.resize(OffsetOf(image, 0, image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels[OffsetOf(image, 0, y)], row, OffsetOf(image, 0, 1));
    }
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    if (!image.IsValid()) return false;
    // The surface only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<uint8_t*>(image.pixels.data()), image.width, image.height,
                              Image::kBytesPerPixel * 8, image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
