// Writes the files of a map's region.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "scene/region_files.h"

namespace devkit {

struct GroundTile {
    int column = 0, row = 0, frame = 0;
    std::string image;
};

struct Region {
    RegionObstacles obstacles{};
    std::vector<TrapRun> traps;
    Bytes objects;  // the ground objects, as the core reads them
    std::vector<GroundTile> tiles;
    std::vector<KSPRCoverGroundObj> covers;
    std::vector<BuildingRecord> branches, lines, points, aboveHead;
};

// One part, as an entry of the container and as a file of its own.
Bytes WriteRegionEntry(const Region& region, RegionEntry entry);
Bytes WriteRegionContainer(const Region& region);

// The picture's top-left corner and the base line are in map units, its size in pixels.
BuildingRecord MakeBuilding(std::string_view image, MapPoint corner, int width, int height, MapPoint baseStart,
                            MapPoint baseEnd, uint32_t flags = 0);
KSPRCoverGroundObj MakeCover(std::string_view image, MapPoint corner, int width, int height, int frame = 0);

}  // namespace devkit
