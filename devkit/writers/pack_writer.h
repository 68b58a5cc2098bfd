// Writes pack files and packed ini files. What cannot be written throws std::runtime_error.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "base/pack_format.h"
#include "writers/sprite_writer.h"

namespace devkit {

enum class Compression { None, Nrv2b };

// A file in the form in which a pack holds it.
struct PackElement {
    Bytes stored;
    uint32_t size = 0;  // when decoded
    uint8_t method = kPackMethodStored;
};

// Bytes that compression would not shrink are stored as they are; so is each such frame.
PackElement PackBytes(ByteView content, Compression compression = Compression::Nrv2b);
PackElement PackSpriteByFrame(const Sprite& sprite, Compression compression = Compression::Nrv2b);

class PackWriter {
public:
    // `name` is the game file name as the client asks for it, in GBK; case does not matter. Two names with one id
    // throw.
    PackWriter& Add(std::string_view name, PackElement element);
    PackWriter& Add(std::string_view name, std::string_view content) { return Add(name, PackBytes(AsBytes(content))); }

    // The same elements give the same bytes, in whatever order they were added.
    Bytes Finish() const;

    static uint32_t ElementId(std::string_view name);

private:
    struct Entry {
        std::string name;
        PackElement element;
    };

    std::map<uint32_t, Entry> m_Entries;
};

Bytes WritePackedIni(std::string_view text, PackedIniMethod method = PackedIniMethod::Lzo);

}  // namespace devkit
