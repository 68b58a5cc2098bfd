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
    // As for something pressed or disabled.
    constexpr Color Darkened() const {
        return {static_cast<uint8_t>(r * 3 / 4), static_cast<uint8_t>(g * 3 / 4), static_cast<uint8_t>(b * 3 / 4)};
    }
    constexpr operator Rgba() const { return WithAlpha(kOpaque); }
    constexpr bool operator==(const Color&) const = default;
};

// The product of two channels that stand for fractions of 255.
constexpr uint8_t MultiplyChannels(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

constexpr Rgba Modulate(Rgba color, Rgba tint) {
    return {MultiplyChannels(color.r, tint.r), MultiplyChannels(color.g, tint.g), MultiplyChannels(color.b, tint.b),
            MultiplyChannels(color.a, tint.a)};
}

constexpr Rgba Premultiplied(Rgba color) { return Modulate(color, {color.a, color.a, color.a, kOpaque}); }

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
