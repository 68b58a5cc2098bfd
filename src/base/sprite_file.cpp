/*
 * Parses sprites and fetches their frames. An ordinary sprite keeps all its bytes and hands out
 * views of them; one stored frame by frame keeps only its tables, and each frame is fetched
 * through the pack list.
 */
#include "base/sprite_file.h"

#include <utility>

#include "base/pak_file.h"
#include "base/pak_list.h"

size_t KSprFile::FramesOffset(const SPRHEAD& head) {
    // Both kinds of frame table have entries of one size, so one formula serves both.
    static_assert(sizeof(SPROFFS) == sizeof(SprStoredFrame));
    return sizeof(SPRHEAD) + head.colors * sizeof(SprColor) + head.frames * sizeof(SPROFFS);
}

std::optional<KSprFile> KSprFile::Parse(Bytes bytes, bool byFrame) {
    ByteReader reader(bytes);
    const auto head = reader.Read<SPRHEAD>();
    if (!head || head->magic != kSprMagic || head->colors > kSprMaxColors) return std::nullopt;
    // Must precede the array reads, whose value() relies on the tables being there in full.
    if (FramesOffset(*head) > bytes.size()) return std::nullopt;

    KSprFile sprite{.head = *head, .palette = reader.ReadArray<SprColor>(head->colors).value(), .byFrame = byFrame};
    if (byFrame) {
        sprite.storedFrames = reader.ReadArray<SprStoredFrame>(head->frames).value();
        return sprite;
    }

    sprite.offsets = reader.ReadArray<SPROFFS>(head->frames).value();
    sprite.bytes = std::move(bytes);
    for (int frame = 0; frame < head->frames; ++frame) {
        if (!sprite.Frame(frame)) return std::nullopt;
    }
    return sprite;
}

std::optional<ByteView> KSprFile::Frame(int frame) const {
    if (frame < 0 || frame >= std::ssize(offsets)) return std::nullopt;
    // Frame offsets count from the end of the tables. A sprite stored frame by frame has no
    // offsets and gives nothing here.
    return ByteReader(bytes).BytesAt(FramesOffset(head) + offsets[frame].offset, offsets[frame].length);
}

std::optional<KSprFile> SprGetHeader(std::string_view name) {
    if (const auto element = g_pPakList ? g_pPakList->pGetFilePath(name) : std::nullopt) {
        // An element found in a pack is final: if it is damaged, the disk is not tried.
        return g_pPakList->GetSprHeader(*element);
    }
    auto bytes = ReadGameFile(name);
    auto sprite = bytes ? KSprFile::Parse(std::move(*bytes), false) : std::nullopt;
    // Replaces whatever the file held, so that no pack is asked for this sprite's frames.
    if (sprite) sprite->head.packIndex = -1;
    return sprite;
}

std::optional<Bytes> SprGetFrame(const KSprFile& sprite, int frame) {
    return g_pPakList ? g_pPakList->GetSprFrame(sprite, frame) : std::nullopt;
}
