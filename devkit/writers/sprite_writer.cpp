/*
 * Encodes pixels as runs of equal alpha and joins finished frames with a header and palette into a
 * sprite, whose head PackSpriteByFrame also uses.
 */
#include "writers/sprite_writer.h"

#include "base/byte_writer.h"

namespace devkit {

Bytes EncodeFrame(const SPRFRAME& frame, std::span<const IndexedPixel> pixels) {
    // A run's length is stored in one byte: 300 transparent pixels become 255 0 45 0.
    constexpr size_t kLongestRun = 255;
    Bytes bytes = ByteWriter().Write(frame).Take();
    for (size_t start = 0, end = 0; start < pixels.size(); start = end) {
        const uint8_t alpha = pixels[start].alpha;
        while (end < pixels.size() && end - start < kLongestRun && pixels[end].alpha == alpha) ++end;
        bytes.push_back(static_cast<uint8_t>(end - start));
        bytes.push_back(alpha);
        // Transparent runs carry no colours, so a reader must not expect any after alpha 0.
        if (alpha == 0) continue;
        for (size_t at = start; at < end; ++at) bytes.push_back(pixels[at].color);
    }
    return bytes;
}

Bytes WriteSpriteHead(const Sprite& sprite) {
    SPRHEAD head = sprite.head;
    head.frames = static_cast<uint16_t>(sprite.frames.size());
    head.colors = static_cast<uint16_t>(sprite.palette.size());
    ByteWriter file;
    file.Write(head);
    for (const SprColor& color : sprite.palette) file.Write(color);
    return file.Take();
}

Bytes WriteSprite(const Sprite& sprite) {
    ByteWriter file;
    file.WriteBytes(WriteSpriteHead(sprite));
    SPROFFS place;
    for (const Bytes& frame : sprite.frames) {
        // The right side still reads the previous frame's place; frames of 30 and 20 bytes get
        // offsets 0 and 30, counted from the first frame.
        place = {.offset = place.offset + place.length, .length = static_cast<uint32_t>(frame.size())};
        file.Write(place);
    }
    for (const Bytes& frame : sprite.frames) file.WriteBytes(frame);
    return file.Take();
}

}  // namespace devkit
