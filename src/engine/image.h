// Pictures in memory. Any thread may use them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/color.h"

namespace engine {

struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // red, green, blue, alpha, not premultiplied; rows from the top

    static Image Filled(int width, int height, Rgba color);

    // Has a size, and exactly the pixels for it.
    bool IsValid() const;
    // y counts from the top.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba color);
};

// PNG or JPEG, told by content. Nothing for anything else.
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes);

bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
