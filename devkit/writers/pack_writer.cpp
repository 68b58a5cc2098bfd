/*
 * Turns game files into pack elements, lays those out as one pack file, and wraps ini texts in a
 * small packed form of their own. PackBytes and PackSpriteByFrame both go through Compress, whose
 * empty answer makes them keep the original bytes. The element they return carries its decoded
 * size and method, which PackWriter copies into the index. Add files elements by id, and Finish
 * then writes data and index in one pass.
 */
#include "writers/pack_writer.h"

#include <lzo/lzo1x.h>
#include <ucl/ucl.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "base/byte_writer.h"
#include "base/file_path.h"
#include "base/game_text.h"

namespace devkit {
namespace {

// What either compressor may need for bytes that do not compress.
size_t WorstCaseSize(size_t size) { return size + size / 8 + 256; }

// Nothing when the bytes are better left as they are.
std::optional<Bytes> Compress(ByteView content, Compression compression) {
    if (compression == Compression::None || content.empty()) return std::nullopt;
    constexpr int kFastestLevel = 1;
    Bytes stream(WorstCaseSize(content.size()));
    auto length = static_cast<ucl_uint>(stream.size());
    if (ucl_nrv2b_99_compress(content.data(), static_cast<ucl_uint>(content.size()), stream.data(), &length, nullptr,
                              kFastestLevel, nullptr, nullptr) != UCL_E_OK) {
        throw std::runtime_error("NRV2B compression failed");
    }
    // A stream of equal length is dropped too: 100 bytes that come out as 100 are stored plain, so
    // a compressed result is shorter than its content.
    if (length >= content.size()) return std::nullopt;
    stream.resize(length);
    return stream;
}

// Unlike Compress, this gives the stream even when it is longer than the content, as the caller
// has already settled the method.
Bytes CompressLzo(ByteView content) {
    Bytes workspace(LZO1X_1_MEM_COMPRESS);
    Bytes stream(WorstCaseSize(content.size()));
    lzo_uint length = stream.size();
    // LZO requires lzo_init before its other functions; calling it again for each text is allowed.
    if (lzo_init() != LZO_E_OK ||
        lzo1x_1_compress(content.data(), content.size(), stream.data(), &length, workspace.data()) != LZO_E_OK) {
        throw std::runtime_error("LZO compression failed");
    }
    stream.resize(length);
    return stream;
}

}  // namespace

PackElement PackBytes(ByteView content, Compression compression) {
    const auto size = static_cast<uint32_t>(content.size());
    if (auto stream = Compress(content, compression)) return {std::move(*stream), size, kPackMethodNrv2b};
    return {Bytes(content.begin(), content.end()), size, kPackMethodStored};
}

PackElement PackSpriteByFrame(const Sprite& sprite, Compression compression) {
    ByteWriter element;
    ByteWriter frames;
    element.WriteBytes(WriteSpriteHead(sprite));
    size_t decodedFrames = 0;
    for (const Bytes& frame : sprite.frames) {
        const auto stream = Compress(frame, compression);
        const ByteView stored = stream ? *stream : frame;
        const auto length = static_cast<int32_t>(frame.size());
        // The element has one method for all its frames, so a negative length marks a frame left
        // plain. A frame of 1000 bytes packed into 400 gives 400 and 1000; one that does not
        // shrink gives 1000 and -1000.
        const bool raw = compression == Compression::Nrv2b && !stream;
        element.Write(SprStoredFrame{static_cast<uint32_t>(stored.size()), raw ? -length : length});
        frames.WriteBytes(stored);
        decodedFrames += frame.size();
    }
    // Taken before the frames are appended below: at this point the element holds the head,
    // palette and frame table, and the frames are counted by their decoded lengths.
    const auto size = static_cast<uint32_t>(element.Size() + decodedFrames);
    const uint8_t frameMethod = compression == Compression::Nrv2b ? kPackMethodNrv2b : kPackMethodStored;
    return {element.WriteBytes(frames.View()).Take(), size, static_cast<uint8_t>(kPackMethodByFrame | frameMethod)};
}

uint32_t PackWriter::ElementId(std::string_view name) { return g_CheckFileExist('\\' + g_GetPackPath(name)); }

PackWriter& PackWriter::Add(std::string_view name, PackElement element) {
    // Finish puts the stored size and the method into one 32-bit field, so the size must stay
    // below the method's bits.
    if (element.stored.size() > XPackIndexRecord::kMaxStoredSize) {
        throw std::runtime_error(gbk2utf8(name) + " is too large for a pack");
    }
    // A second element with the same id leaves the first in place; the name is kept for this
    // message.
    const auto [entry, isNew] = m_Entries.try_emplace(ElementId(name), Entry{std::string(name), std::move(element)});
    if (!isNew) throw std::runtime_error(gbk2utf8(name) + " has the same id as " + gbk2utf8(entry->second.name));
    return *this;
}

// The map yields ids in ascending order, so the index is sorted by id.
Bytes PackWriter::Finish() const {
    ByteWriter pack;
    ByteWriter index;
    pack.WriteZeros(sizeof(XPackHeader));
    for (const auto& [id, entry] : m_Entries) {
        const PackElement& element = entry.element;
        // The record goes first because the pack's size before the element is written is the
        // element's offset, counted from the start of the file.
        index.Write(
            XPackIndexRecord{.id = id,
                             .offset = static_cast<uint32_t>(pack.Size()),
                             .size = element.size,
                             .storedSizeAndMethod = static_cast<uint32_t>(element.stored.size()) |
                                                    uint32_t{element.method} << XPackIndexRecord::kMethodShift});
        pack.WriteBytes(element.stored);
    }
    // The header's place was left as zeros until the count and the end of the data were known. The
    // index begins at that end, so this must precede appending it.
    pack.WriteAt(0, XPackHeader{.count = static_cast<uint32_t>(m_Entries.size()),
                                .indexOffset = static_cast<uint32_t>(pack.Size()),
                                .dataOffset = sizeof(XPackHeader)});
    return pack.WriteBytes(index.View()).Take();
}

Bytes WritePackedIni(std::string_view text, PackedIniMethod method) {
    const Bytes stored = method == PackedIniMethod::Lzo ? CompressLzo(AsBytes(text)) : Bytes(text.begin(), text.end());
    const PackedIniHeader header{.textSize = static_cast<uint32_t>(text.size()),
                                 .storedSize = static_cast<uint32_t>(stored.size()),
                                 .method = method};
    return ByteWriter().Write(header).WriteBytes(stored).Take();
}

}  // namespace devkit
