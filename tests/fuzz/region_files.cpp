// Region files: two bytes give the region's place on the map (its column and row), the rest is its container. The
// region and its right-hand neighbour both load it and share their covers; then every cell's obstacle and trap is
// looked up, obstacles are added and cleared, and the buildings are planted in a draw-order tree and walked with a
// few moving things among them. The ground objects' records go to the object set, which tells their kinds by the
// sample's object table; no map is loaded, so none of them is placed.

#include <array>
#include <cstdlib>

#include "base/byte_reader.h"
#include "base/pak_file.h"
#include "core/world/object_set.h"
#include "fuzz_target.h"
#include "sample/map_ids.h"
#include "scene/ipo_tree.h"
#include "scene/region_files.h"
#include "scene/scene_place.h"
#include "scene/scene_place_region.h"
#include "support/home.h"

namespace {

struct RegionPlace {
    uint8_t column, row;
};

class CountingVisitor final : public IpoVisitor {
public:
    void VisitBranchObject(const KIpotBuildinObj&) override { ++visits; }
    void VisitLeafObject(const KIpotBuildinObj&) override { ++visits; }
    void VisitRuntimeObject(const KIpotRuntimeObj&) override { ++visits; }

    int visits = 0;
};

void LookUpCells(KScenePlaceRegionC& region, KRPosition2 corner) {
    for (int column = -1; column <= kRegionCellsX; ++column) {
        for (int row = -1; row <= kRegionCellsY; ++row) {
            const int x = corner.nX + column * kCellSize;
            const int y = corner.nY + row * kCellSize;
            for (const int fine : {0, kCellOffsetSpan / 2, kCellOffsetSpan})
                region.GetObstacleInfoMin(x, y, fine, fine);
            region.GetTrap(x, y);
        }
    }
    region.AddObstacle(corner.nX + kCellSize, corner.nY, MakeObstacle(3, ObstacleShape::LowerLeft));
    region.ClearObstacle(corner.nX, corner.nY + kCellSize);
}

void PaintInOrder(std::array<KScenePlaceRegionC*, 2> regions, KRPosition2 centre) {
    KIpoTree tree{4, 4};
    tree.Fell();
    tree.SetPermanentBranchPos(centre.nX - 1024, centre.nX + 1024, centre.nY - 2048);
    std::vector<KIpotBuildinObj> branches, lines, points;
    for (KScenePlaceRegionC* region : regions) region->GetBuildinObjs(branches, lines, points);
    PlantBuildings(tree, branches, std::move(lines), points);

    for (int i = 0; i < 4; ++i) {
        tree.PlaceRto(SceneObjectKind::Character, i, {centre.nX + (i - 2) * 100, centre.nY + (i - 1) * 90, 0},
                      kSceneCharacterFlags);
    }
    tree.PlaceRto(SceneObjectKind::Missile, 0, {centre.nX, centre.nY, 40}, kSceneMissileFlags);
    const RECT area{centre.nX - 2 * kRegionWidth, centre.nY - 2 * kRegionHeight, centre.nX + 2 * kRegionWidth,
                    centre.nY + 2 * kRegionHeight};
    CountingVisitor visitor;
    tree.Paint(area, kSceneLayerGround, visitor);
    tree.Paint(area, kSceneLayerObjects, visitor);
    tree.PluckRto(SceneObjectKind::Character, 1);
    tree.Paint(area, kSceneLayerObjects, visitor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool objectTable = [] {
        static support::TempHome home;
        home.MountSamplePacks();
        return ObjSet.Init();
    }();
    if (!objectTable) std::abort();

    ByteReader reader(ByteView(data, size));
    const auto place = reader.Read<RegionPlace>();
    if (!place) return 0;
    const ByteView rest = reader.Rest();
    const RegionContainer container(Bytes(rest.begin(), rest.end()));

    const KRPosition2 index{place->column, place->row};
    KScenePlaceRegionC region(index);
    KScenePlaceRegionC right({index.nX + 1, index.nY});
    region.Load(container);
    right.Load(container);
    region.SetNestRegion(right);
    right.SetNestRegion(region);
    ReadRegionObstacles(container.Entry(RegionEntry::Obstacles));
    ObjSet.ClientAddRegionObj(container.Entry(RegionEntry::Objects));

    const KRPosition2 corner{index.nX * kRegionWidth, index.nY * kRegionHeight};
    LookUpCells(region, corner);
    PaintInOrder({&region, &right}, {corner.nX + kRegionWidth, corner.nY + kRegionHeight / 2});
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    support::TempHome home;
    home.MountSamplePacks();
    // The middle and a corner of each sample map.
    for (const sample::MapInfo& map : sample::kMaps) {
        const std::string folder = "\\maps\\" + std::string(map.folder);
        for (const KRPosition2 at : {KRPosition2{(map.left + map.right) / 2, (map.top + map.bottom) / 2},
                                     KRPosition2{map.left, map.top}, KRPosition2{map.right - 1, map.bottom - 2}}) {
            const auto bytes = ReadGameFile(RegionFilePath(folder, at, kRegionContainerName));
            if (!bytes) continue;
            std::string input{static_cast<char>(at.nX), static_cast<char>(at.nY)};
            input += ::AsText(*bytes);
            seeds.Write(std::string(map.folder) + "-" + std::to_string(at.nX) + "-" + std::to_string(at.nY), input);
        }
    }
}
