/*
 * Serializes a map region into its binary parts and computes some of the records they contain.
 * WriteRegionEntry chooses the writer for one part; WriteRegionContainer calls it for each entry
 * number and puts a table of places before the results. MakeBuilding and MakeCover lie outside
 * that path: they give records for a caller to put into the region's lists.
 */
#include "writers/region_writer.h"

#include "base/byte_writer.h"

namespace devkit {
namespace {

void WriteTraps(ByteWriter& out, const Region& region) {
    out.Write(TrapHead{static_cast<int32_t>(region.traps.size()), {}});
    for (const TrapRun& run : region.traps) out.Write(run);
}

// The tiles go to a buffer first, because the head must tell where the covers begin, and that
// depends on the lengths of the tiles' image names.
void WriteGround(ByteWriter& out, const Region& region) {
    ByteWriter tiles;
    for (const GroundTile& tile : region.tiles) {
        tiles.Write(GroundTileHead{static_cast<uint16_t>(tile.column), static_cast<uint16_t>(tile.row),
                                   static_cast<uint16_t>(tile.frame), static_cast<uint16_t>(tile.image.size())});
        tiles.WriteText(tile.image);
    }
    out.Write(GroundHead{static_cast<uint32_t>(region.tiles.size()), static_cast<uint32_t>(region.covers.size()),
                         static_cast<uint32_t>(sizeof(GroundHead) + tiles.Size())});
    out.WriteBytes(tiles.View());
    for (const auto& cover : region.covers) out.Write(cover);
}

void WriteBuildings(ByteWriter& out, const Region& region) {
    const auto count = [](const auto& records) { return static_cast<uint16_t>(records.size()); };
    BuildingsHead head{.pointCount = count(region.points),
                       .lineCount = count(region.lines),
                       .branchCount = count(region.branches),
                       .aboveHeadCount = count(region.aboveHead)};
    head.objectCount = head.pointCount + head.lineCount + head.branchCount + head.aboveHeadCount;
    out.Write(head);
    // The groups do not follow the order of the head's counts. With 2 branches, 3 lines and 1
    // point, the point is record 5, counted from 0.
    for (const auto* records : {&region.branches, &region.lines, &region.points, &region.aboveHead}) {
        for (const BuildingRecord& record : *records) out.Write(record);
    }
}

}  // namespace

// A part without content still has a result: Npcs gives no bytes, while Traps, Ground and
// Buildings give at least their heads.
Bytes WriteRegionEntry(const Region& region, RegionEntry entry) {
    ByteWriter out;
    switch (entry) {
        case RegionEntry::Obstacles: out.Write(region.obstacles); break;
        case RegionEntry::Traps: WriteTraps(out, region); break;
        case RegionEntry::Npcs: break;
        case RegionEntry::Objects: out.WriteBytes(region.objects); break;
        case RegionEntry::Ground: WriteGround(out, region); break;
        case RegionEntry::Buildings: WriteBuildings(out, region); break;
    }
    return out.Take();
}

Bytes WriteRegionContainer(const Region& region) {
    ByteWriter file, entries;
    file.Write<uint32_t>(kRegionEntryCount);
    // The loop counter is cast to the entry, so the table's order is that of the enum's values. An
    // empty entry keeps its row, or later ones would shift.
    for (int i = 0; i < kRegionEntryCount; ++i) {
        const Bytes entry = WriteRegionEntry(region, static_cast<RegionEntry>(i));
        // Offsets count from the end of the table, not from the start of the file: entries of 40,
        // 0 and 12 bytes get 0, 40 and 40.
        file.Write(RegionEntryPlace{static_cast<uint32_t>(entries.Size()), static_cast<uint32_t>(entry.size())});
        entries.WriteBytes(entry);
    }
    return file.WriteBytes(entries.View()).Take();
}

BuildingRecord MakeBuilding(std::string_view image, MapPoint corner, int width, int height, MapPoint baseStart,
                            MapPoint baseEnd, uint32_t flags) {
    const int right = corner.x + width;
    // One pixel of height spans two map units, one of width a single unit: a 64 x 100 picture at
    // (10, 20) ends at (74, 220).
    const int bottom = corner.y + 2 * height;
    const int run = baseEnd.x - baseStart.x;
    // A base from (100, 200) to (300, 250) has slope 0.25 and intercept 175; the cast keeps the
    // fraction, which integer division would drop. A vertical base has no slope and takes 0, which
    // makes the intercept its starting y.
    const double slope = run != 0 ? static_cast<double>(baseEnd.y - baseStart.y) / run : 0;
    BuildingRecord record{.flags = flags,
                          .cornerA = {corner.x, corner.y, 0},
                          .cornerB = {right, corner.y, 0},
                          .cornerC = {right, bottom, 0},
                          .cornerD = {corner.x, bottom, 0},
                          .width = static_cast<int16_t>(width),
                          .height = static_cast<int16_t>(height),
                          .baseStart = {baseStart.x, baseStart.y, 0},
                          .baseEnd = {baseEnd.x, baseEnd.y, 0},
                          .slope = static_cast<float>(slope),
                          .intercept = static_cast<float>(baseStart.y - slope * baseStart.x)};
    SetFieldText(record.image, image);
    return record;
}

// The size stays in pixels here, without the doubling of height that MakeBuilding applies to its
// corners.
KSPRCoverGroundObj MakeCover(std::string_view image, MapPoint corner, int width, int height, int frame) {
    KSPRCoverGroundObj cover{.x = corner.x,
                             .y = corner.y,
                             .width = static_cast<uint16_t>(width),
                             .height = static_cast<uint16_t>(height),
                             .frame = static_cast<uint16_t>(frame)};
    SetFieldText(cover.image, image);
    return cover;
}

}  // namespace devkit
