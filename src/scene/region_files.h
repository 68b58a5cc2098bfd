// Finding and opening the files of a region.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "scene/geometry.h"
#include "scene/region_format.h"

inline constexpr std::string_view kRegionContainerName = "Region_C.dat";

// The path of one of the files of a region of the map in `folder`.
inline std::string RegionFilePath(std::string_view folder, KRPosition2 region, std::string_view name) {
    return std::string(folder).append(Format("\\v_%03d\\%03d_", region.nY, region.nX)).append(name);
}

// The one file that holds all the parts of a region.
class RegionContainer {
public:
    explicit RegionContainer(std::vector<uint8_t> bytes);

    // Nothing when the region has no container.
    static std::optional<RegionContainer> Open(std::string_view folder, KRPosition2 region);

    // Empty for an entry that is absent or does not lie inside the file.
    std::span<const uint8_t> Entry(RegionEntry entry) const;

private:
    struct Extent {
        size_t offset = 0;
        size_t length = 0;
    };

    std::vector<uint8_t> m_Bytes;
    std::array<Extent, kRegionEntryCount> m_Entries;
};

// The obstacle cells of a region, column after column.
using RegionObstacles = std::array<std::array<int32_t, kRegionCellsY>, kRegionCellsX>;

// All free when the entry is too short.
RegionObstacles ReadRegionObstacles(std::span<const uint8_t> entry);
