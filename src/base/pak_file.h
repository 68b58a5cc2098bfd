// Game files: looked for in the packs first, then on the disk under the writable directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "base/disk_file.h"
#include "base/pack_file.h"

// The whole of a game file; nothing when it is missing or damaged. Parse it with a ByteReader.
std::optional<Bytes> ReadGameFile(std::string_view name);

// The same from the packs alone.
std::optional<Bytes> ReadPackedFile(std::string_view name);

// Copies a file of the packs to the disk under `baseFolder`, the home, by the UTF-8 form of its name, for readers that
// need a real file. Gives the path written; nothing for a name that would take one of the client's own places there.
std::optional<std::string> g_StrCopy(std::string_view baseFolder, std::string_view name);

// A game file that is read piece by piece.
class KPakFile {
public:
    bool Open(std::string_view name);
    void Close();
    bool IsFileInPak() const { return m_Element.has_value(); }

    // Gives the bytes copied.
    size_t Read(std::span<uint8_t> destination);

    // Everything from the position on.
    std::optional<Bytes> ReadToEnd();

    // Gives the new position, which in a pack is clamped to the element.
    uint32_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Start);
    uint32_t Tell() const;
    uint32_t Size() const;

private:
    KFile m_File;
    std::optional<XPackElemFileRef> m_Element;
};
