// A sprite file in memory. Game code gets frames from the image store (base/image_store.h) instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "base/sprite_format.h"

struct KSprFile {
    // Checks the header, the palette and the frame table against the bytes, and in an ordinary sprite every frame's
    // place. For a sprite that is stored frame by frame the bytes end with the table.
    static std::optional<KSprFile> Parse(Bytes bytes, bool byFrame);

    // Where the frames begin in a file with this header.
    static size_t FramesOffset(const SPRHEAD& head);

    // The data of a frame of an ordinary sprite.
    std::optional<ByteView> Frame(int frame) const;

    SPRHEAD head;
    std::vector<SprColor> palette;
    bool byFrame = false;
    uint32_t elementId = 0;                    // in its pack
    std::vector<SPROFFS> offsets;              // of an ordinary sprite
    std::vector<SprStoredFrame> storedFrames;  // of one that is stored frame by frame
    Bytes bytes;
};

// Reads a sprite from the packs or the disk; nothing when it is missing or damaged.
std::optional<KSprFile> SprGetHeader(std::string_view name);

// Fetches one frame of a sprite that is stored frame by frame.
std::optional<Bytes> SprGetFrame(const KSprFile& sprite, int frame);
