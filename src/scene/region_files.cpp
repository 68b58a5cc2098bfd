/*
 * Opens a region's container and hands out its entries as views into the bytes read. The
 * constructor checks each table place against the file once, so Entry needs no further check.
 */
#include "scene/region_files.h"

#include <algorithm>
#include <utility>

#include "base/byte_reader.h"
#include "base/pak_file.h"

RegionContainer::RegionContainer(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) {
    ByteReader reader(m_Bytes);
    const size_t count = reader.Read<uint32_t>().value_or(0);
    // Uses the file's own count, even above six, because offsets start where its table ends: with
    // six entries, offset 0 is byte 4 + 6 * 8 = 52.
    const size_t tableEnd = reader.Position() + count * sizeof(RegionEntryPlace);
    for (size_t i = 0; i < std::min(count, m_Entries.size()); ++i) {
        const auto place = reader.Read<RegionEntryPlace>();
        if (!place) break;
        const Extent extent{tableEnd + place->offset, place->length};
        if (reader.BytesAt(extent.offset, extent.length)) m_Entries[i] = extent;
    }
}

std::optional<RegionContainer> RegionContainer::Open(std::string_view folder, KRPosition2 region) {
    auto bytes = ReadGameFile(RegionFilePath(folder, region, kRegionContainerName));
    if (!bytes) return std::nullopt;
    return RegionContainer(std::move(*bytes));
}

// The view lasts only as long as the container's bytes.
std::span<const uint8_t> RegionContainer::Entry(RegionEntry entry) const {
    const Extent& extent = m_Entries[static_cast<size_t>(entry)];
    return std::span(m_Bytes).subspan(extent.offset, extent.length);
}

RegionObstacles ReadRegionObstacles(std::span<const uint8_t> entry) {
    return ByteReader(entry).Read<RegionObstacles>().value_or(RegionObstacles{});
}
