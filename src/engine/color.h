// Colours, without and with opacity.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr uint8_t kOpaque = 255;

// Not premultiplied.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = kOpaque;

    constexpr bool operator==(const Rgba&) const = default;
};

struct Color {
    uint8_t r = 0, g = 0, b = 0;

    // From 0xRRGGBB; higher bits are ignored.
    static constexpr Color FromHex(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }

    constexpr Rgba WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr operator Rgba() const { return WithAlpha(kOpaque); }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
