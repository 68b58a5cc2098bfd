// The records of an SPR sprite file.
#pragma once

#include <cstdint>

constexpr uint32_t kSprMagic = 0x00525053;  // "SPR"
constexpr int kSprMaxColors = 256;

// How a frame's pixels get their alpha. Any value not named here means Runs.
enum class SprFrameCoding : uint8_t {
    Runs = 0,   // from the run
    Light = 1,  // the largest colour component; drawn additively
    LightAlternate = 2,
};

// The palette follows, then a frame table, then the frames.
struct SPRHEAD {
    uint32_t magic = kSprMagic;
    uint16_t width = 0, height = 0;
    uint16_t centerX = 0, centerY = 0;  // the reference point
    uint16_t frames = 0;
    uint16_t colors = 0;
    uint16_t directions = 0;
    uint16_t interval = 0;
    int16_t packIndex = 0;  // filled on loading; -1 for a disk file
    SprFrameCoding frameCoding = SprFrameCoding::Runs;
    uint8_t reserved1 = 0;
    int32_t elementIndex = 0;  // filled on loading
    uint32_t reserved2 = 0;

    bool IsLight() const {
        return frameCoding == SprFrameCoding::Light || frameCoding == SprFrameCoding::LightAlternate;
    }
};
static_assert(sizeof(SPRHEAD) == 32);

struct SprColor {
    uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const SprColor&) const = default;
};
static_assert(sizeof(SprColor) == 3);

// The frame table of an ordinary sprite.
struct SPROFFS {
    uint32_t offset = 0;  // from the end of the table
    uint32_t length = 0;
};

// The frame table of a sprite that a pack stores frame by frame.
struct SprStoredFrame {
    uint32_t storedLength = 0;
    int32_t length = 0;  // negative when the frame is stored raw
};

// Runs follow: a count and an alpha, then that many palette indices unless the alpha is 0.
struct SPRFRAME {
    uint16_t width = 0, height = 0;
    uint16_t offsetX = 0, offsetY = 0;
};
static_assert(sizeof(SPRFRAME) == 8);
