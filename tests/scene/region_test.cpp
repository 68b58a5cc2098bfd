/*
 * Feeds region files, written by the devkit writers or byte by byte, to KScenePlaceRegionC and
 * reads back ground, buildings, obstacles and traps. Load goes through a single container in
 * memory, while LoadRe looks for files under a folder. The expected positions are absolute map
 * units, so they start from the corner of the region at kIndex. GroundOf and Buildings turn what a
 * region holds into lists that can be compared.
 */
#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "scene/scene_place_region.h"
#include "support/home.h"
#include "writers/region_writer.h"

namespace {

using devkit::MakeBuilding;
using devkit::MakeCover;
using testing::ElementsAre;

constexpr KRPosition2 kIndex{2, 3};
// A region is 16 by 32 cells of 32 units, that is 512 by 1024. Index 2, 3 therefore has its corner
// at 2 * 512 = 1024 and 3 * 1024 = 3072, and these constants must change together with kIndex.
constexpr int kLeft = 1024;
constexpr int kTop = 3072;

// One record of each kind, so that a part lost in reading shows up in a count. The object above
// head is a fourth building record, but it is kept in a layer of its own and does not add to
// Buildings::Count.
devkit::Region Furnished() {
    const MapPoint at{kLeft + 100, kTop + 100};
    devkit::Region region{.traps = {{.column = 1, .row = 1, .length = 1, .id = 9}},
                          .tiles = {{1, 2, 5, "Grass.spr"}, {15, 15, 6, "road.spr"}},
                          .covers = {MakeCover("flowers.spr", at, 40, 20)},
                          .branches = {MakeBuilding("wall.spr", at, 9, 9, at, {at.x + 90, at.y}, kBuildingLine)},
                          .lines = {MakeBuilding("fence.spr", at, 9, 9, at, {at.x + 50, at.y + 50}, kBuildingLine)},
                          .points = {MakeBuilding("oak.spr", at, 9, 9, at, {-999999, 0})},
                          .aboveHead = {MakeBuilding("crown.spr", at, 9, 9, at, at)}};
    // The first index is the column and the second the row; the probes look for it at 3 * 32 and 4
    // * 32 from the corner.
    region.obstacles[3][4] = MakeObstacle(2, ObstacleShape::Whole);
    return region;
}

KScenePlaceRegionC Load(Bytes container, KRPosition2 index = kIndex) {
    KScenePlaceRegionC region(index);
    region.Load(RegionContainer(std::move(container)));
    return region;
}

std::vector<std::string> GroundOf(const KScenePlaceRegionC& region) {
    std::vector<std::string> names;
    for (const auto& record : region.GetGround()) names.push_back(record.szImage.Path());
    return names;
}

// Holds the lists as they were at construction, so it has to be built again after the region
// changes.
struct Buildings {
    explicit Buildings(KScenePlaceRegionC& region) { region.GetBuildinObjs(branches, lines, points); }
    size_t Count() const { return branches.size() + lines.size() + points.size(); }

    std::vector<KIpotBuildinObj> branches, lines, points;
};

using RegionFilesTest = support::HomeTest;

TEST_F(RegionFilesTest, BothFormsGiveTheSameRegion) {
    const devkit::Region data = Furnished();
    // The folder carries the row of the region and the file name its column, each with three
    // digits.
    home.Write("one/v_003/002_Region_C.dat", devkit::WriteRegionContainer(data));
    home.Write("four/v_003/002_Ground.dat", devkit::WriteRegionEntry(data, RegionEntry::Ground));
    home.Write("four/v_003/002_BuildinObj.Dat", devkit::WriteRegionEntry(data, RegionEntry::Buildings));
    home.Write("four/v_003/002_OBSTACLE.DAT", devkit::WriteRegionEntry(data, RegionEntry::Obstacles));
    home.Write("four/v_003/002_Trap.dat", devkit::WriteRegionEntry(data, RegionEntry::Traps));
    for (const char* folder : {"\\one", "\\four"}) {
        SCOPED_TRACE(folder);
        KScenePlaceRegionC region(kIndex);
        region.LoadRe(folder);
        ASSERT_THAT(GroundOf(region), ElementsAre("grass.spr", "road.spr", "flowers.spr"));
        // The tile at column 1, row 2 lands at 1 * 32 and 2 * 64, so a tile row is two cells high.
        // Its name was written as "Grass.spr" and comes back in lower case.
        EXPECT_EQ(region.GetGround()[0].oPosition, (KRPosition3{kLeft + 32, kTop + 128}));
        EXPECT_EQ(region.GetGround()[0].nFrame, 5);
        const Buildings buildings(region);
        ASSERT_EQ(buildings.Count(), 3u);
        EXPECT_EQ(buildings.lines.at(0).pBuilding->szImage, "fence.spr");
        EXPECT_EQ(region.GetAboveHeadLayer().size(), 1u);
        EXPECT_EQ(region.GetObstacleInfoMin(kLeft + 3 * 32, kTop + 4 * 32, 0, 0), 2);
        EXPECT_EQ(region.GetTrap(kLeft + 32, kTop + 32), 9u);
    }
}

// The writer shares the reader's records, so their layout is pinned here by offsets.
TEST(RegionTest, ReadsTheLayoutOfTheFiles) {
    ByteWriter file;
    // The container starts with its entry count and then an offset and a length for each entry.
    // The offsets count from the end of this table, here byte 4 + 7 * 8 = 60.
    file.Write<uint32_t>(7).WriteZeros(7 * 8);
    const size_t table = file.Size();
    // Tile count, cover count and cover offset take 12 bytes. The tile takes 8 more and its
    // one-letter name the last, so the covers start at 21. The 146 zeros are one cover record,
    // filled in below.
    file.WriteBytes(Bytes{1, 0, 0, 0, 1, 0, 0, 0, 21, 0, 0, 0, 2, 0, 3, 0, 4, 0, 1, 0, 't'}).WriteZeros(146);
    file.WriteAt(4 + 4 * 8, std::array<uint32_t, 2>{0, 21 + 146});
    file.WriteAt(table + 21, std::array<int32_t, 3>{kLeft + 5, kTop + 6, 'c'});
    file.WriteAt<uint16_t>(table + 21 + 140, 8);

    const size_t building = file.Size() + 16;
    file.WriteBytes(Bytes{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}).WriteZeros(228 + 28);
    // Entry 5 holds the buildings and begins where the 21 + 146 bytes of ground end.
    file.WriteAt(4 + 5 * 8, std::array<uint32_t, 2>{21 + 146, 16 + 228 + 28});
    file.WriteAt<int32_t>(building + 28, 77);
    file.WriteAt(building + 52, std::array<int16_t, 3>{30, 40, 'b'});
    file.WriteAt<uint16_t>(building + 192, 1);
    file.WriteAt(building + 196, std::array<int32_t, 5>{kLeft + 1, kTop + 2, 0, kLeft + 3, kTop + 4});
    file.WriteAt(building + 220, 0.5f);

    KScenePlaceRegionC region = Load(file.Take());
    ASSERT_THAT(GroundOf(region), ElementsAre("t", "c"));
    EXPECT_EQ(region.GetGround()[0].oPosition, (KRPosition3{kLeft + 64, kTop + 192}));
    EXPECT_EQ(region.GetGround()[1].oPosition, (KRPosition3{kLeft + 5, kTop + 6}));
    EXPECT_EQ(region.GetGround()[1].nFrame, 8);
    const KIpotBuildinObj line = Buildings(region).lines.at(0);
    // The start is stored at kTop + 2 but handed out at kTop + 8, while the end comes back as
    // stored.
    EXPECT_EQ(line.oStart, (KRPosition2{kLeft + 1, kTop + 8}));
    EXPECT_EQ(line.oEnd, (KRPosition2{kLeft + 3, kTop + 4}));
    EXPECT_EQ(line.fSlope, 0.5f);
    const KBuildinObj& record = *line.pBuilding;
    EXPECT_EQ(std::tuple(record.oCornerC.nX, record.nHeight, record.szImage.Path(), record.nInterval),
              std::tuple(77, 40, "b", 1u));
}

TEST(RegionTest, ObstacleShapesIncludeTheirDiagonals) {
    // Near the top, right, bottom and left edge, and the middle.
    constexpr KRPosition2 kProbes[] = {{16, 2}, {30, 16}, {16, 30}, {2, 16}, {16, 16}};
    // The digits follow the order of the probes. For UpperLeft, "30033" means that the top and
    // left edges and the middle are blocked and the right and bottom are open.
    const int32_t upperLeft = MakeObstacle(3, ObstacleShape::UpperLeft);
    // Bits above the shape's count for nothing.
    const std::pair<int32_t, std::string> cases[] = {{upperLeft, "30033"},
                                                     {MakeObstacle(3, ObstacleShape::UpperRight), "33003"},
                                                     {MakeObstacle(3, ObstacleShape::LowerLeft), "00333"},
                                                     {MakeObstacle(3, ObstacleShape::LowerRight), "03303"},
                                                     {MakeObstacle(3, ObstacleShape{9}), "33333"},
                                                     {upperLeft | 0x7f00, "30033"},
                                                     {0x300, "00000"}};
    for (const auto& [cell, expected] : cases) {
        devkit::Region data;
        data.obstacles[1][2] = cell;
        const auto region = Load(devkit::WriteRegionContainer(data));
        std::string found;
        for (const auto [x, y] : kProbes)
            found += std::to_string(region.GetObstacleInfoMin(kLeft + 32 + x, kTop + 64 + y, 0, 0));
        EXPECT_EQ(found, expected) << cell;
        // The middle of the cell lies on the diagonal, which still blocks. A step of 1 to the
        // right through the third argument is enough to leave the shape.
        if (cell == upperLeft) {
            EXPECT_EQ(region.GetObstacleInfoMin(kLeft + 48, kTop + 80, 1, 0), 0);
        }
    }
}

// The run of three from column 14 would end at column 16, past the last one, so it is dropped
// whole and even column 14 stays 0. In row 1 the last entry sets column 15 back to 0 and leaves
// column 14 at 2.
TEST(RegionTest, TrapRunsStayInsideAndLaterOnesWin) {
    const auto region = Load(devkit::WriteRegionContainer(
        {.traps = {{14, 0, 3, 0, 1}, {14, 1, 2, 0, 2}, {0, 32, 1, 0, 3}, {15, 1, 1, 0, 0}}}));
    EXPECT_EQ(region.GetTrap(kLeft + 14 * 32, kTop), 0u);
    EXPECT_EQ(region.GetTrap(kLeft + 14 * 32, kTop + 32), 2u);
    EXPECT_EQ(region.GetTrap(kLeft + 15 * 32, kTop + 32), 0u);
}

TEST(RegionTest, TakesANeighboursCoversOnceAndInOrder) {
    devkit::Region own{
        .tiles = {{0, 0, 0, "tile"}},
        .covers = {MakeCover("upper", {kLeft, kTop + 10}, 9, 9), MakeCover("lower", {kLeft, kTop + 90}, 9, 9)}};
    // A cover 40 wide from kLeft - 40 ends exactly at the border and stays with its owner. One
    // unit more reaches across, and the neighbour has to draw it too.
    devkit::Region west{.covers = {MakeCover("short", {kLeft - 40, kTop + 50}, 40, 9),
                                   MakeCover("reaching", {kLeft - 40, kTop + 50}, 41, 9)}};
    auto region = Load(devkit::WriteRegionContainer(own));
    auto neighbour = Load(devkit::WriteRegionContainer(west), {1, 3});
    // The second round must add nothing, neither a repeated cover nor a borrowed one handed back
    // to its owner.
    for (int i = 0; i < 2; ++i) {
        region.SetNestRegion(neighbour);
        neighbour.SetNestRegion(region);
    }
    // Tiles stay in front, and the borrowed cover at 50 is sorted between the region's own at 10
    // and 90.
    EXPECT_THAT(GroundOf(region), ElementsAre("tile", "upper", "reaching", "lower"));
    EXPECT_THAT(GroundOf(neighbour), ElementsAre("short", "reaching"));
}

TEST(RegionTest, ADamagedPartIsDroppedAndTheRestKept) {
    const Bytes whole = devkit::WriteRegionContainer(Furnished());
    const auto start = [&](RegionEntry entry) {
        // The writer's table has six entries, so the data begins at 4 + 6 * 8 = 52.
        return 52 + *ByteReader(whole).ReadAt<uint32_t>(4 + 8 * static_cast<size_t>(entry));
    };
    struct Case {
        size_t offset;
        uint32_t value;
        size_t ground, buildings;
        int obstacle;
    };
    // Each case overwrites four bytes of an intact container. The obstacles need 16 * 32 * 4 =
    // 2048 bytes, so a length of 2047 loses them alone. A wrong tile count costs the tiles but not
    // the cover, which has its own offset. The value 0x10002 puts 2 into the point count and keeps
    // the line count beside it at 1.
    const Case cases[] = {{0, 0xFFFFFFFF, 0, 0, 0},                               // entry count
                          {8, 2047, 3, 3, 0},                                     // length of the obstacles
                          {4 + 4 * 8, 0xFFFFFFF0, 0, 3, 2},                       // offset of the ground
                          {start(RegionEntry::Ground), 3, 1, 3, 2},               // tile count
                          {start(RegionEntry::Ground) + 4, 2, 2, 3, 2},           // cover count
                          {start(RegionEntry::Ground) + 8, 9999, 0, 3, 2},        // cover offset
                          {start(RegionEntry::Buildings), 5, 3, 0, 2},            // object count
                          {start(RegionEntry::Buildings) + 4, 0x10002, 3, 0, 2},  // point count
                          {start(RegionEntry::Buildings) + 16 + 196, 0x7FFFFFFF, 3, 2, 2}};
    // The last case changes the start of the first building, and that costs one building instead
    // of the whole list.
    for (const Case& damage : cases) {
        ByteWriter file;
        file.WriteBytes(whole).WriteAt(damage.offset, damage.value);
        auto region = Load(file.Take());
        EXPECT_EQ(region.GetGround().size(), damage.ground) << damage.offset;
        EXPECT_EQ(Buildings(region).Count(), damage.buildings) << damage.offset;
        EXPECT_EQ(region.GetObstacleInfoMin(kLeft + 96, kTop + 128, 0, 0), damage.obstacle) << damage.offset;
    }
}

}  // namespace
