// The files of a finished map.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "base/format.h"
#include "sample/ground_objects.h"
#include "sample/maps/map_plan.h"

namespace sample {
namespace {

constexpr int kPictureScale = 16;  // screen pixels to one of the map's picture

constexpr std::pair<RegionEntry, std::string_view> kSeparateFiles[] = {{RegionEntry::Ground, "Ground.dat"},
                                                                       {RegionEntry::Buildings, "BuildinObj.Dat"},
                                                                       {RegionEntry::Obstacles, "OBSTACLE.DAT"},
                                                                       {RegionEntry::Traps, "Trap.dat"}};

// Has no separator at its end: Finish appends an extension or the picture's suffix directly to the
// folder's name.
std::string FolderOf(const MapInfo& map) { return "\\maps\\" + std::string(map.folder); }

}  // namespace

// The regions are written last, after the trees, obstacles and tiles have been put into them, and
// the picture needs the marks of the forest's trees. GrowForest and LayTiles draw from the same
// dice, so swapping them changes the map. To be called once on a plan, as LayTiles appends to the
// regions.
void MapPlan::Finish(World& world) {
    GrowForest();
    BlockTerrain();
    LayTiles();
    for (int y = m_Map.top; y <= m_Map.bottom; ++y) {
        for (int x = m_Map.left; x <= m_Map.right; ++x) AddRegion(world, x, y);
    }
    world.AddText(FolderOf(m_Map) + ".wor",
                  Format("[MAIN]\nrect=%d,%d,%d,%d\n", m_Map.left, m_Map.top, m_Map.right, m_Map.bottom));
    // The client tells a picture's format by its content.
    world.AddFile(FolderOf(m_Map) + "24.jpg", DrawPicture().ToPng());
}

void MapPlan::AddRegion(World& world, int x, int y) {
    // x and y count regions across the whole world, while RegionAt takes pixels from this map's
    // corner; PointOf takes the map's origin off.
    devkit::Region& region = RegionAt(PointOf({x * kRegionWidth, y * kRegionHeight}));
    region.objects = RegionObjects(m_Map.id, x, y);
    // Layer 0 comes before the shadows of layer 1, and within a layer the higher on the screen
    // comes first. Being stable, the sort keeps covers of equal rank in the order in which they
    // were put.
    std::ranges::stable_sort(region.covers, {}, [](const auto& it) { return std::tuple(int{it.layer}, int{it.y}); });
    const auto path = [&](std::string_view name) { return RegionFilePath(FolderOf(m_Map), {x, y}, name); };
    // Stays kNoRegion unless StoreSeparately was called.
    if (MakeRegionId(x, y) != m_SeparateRegion) {
        world.AddFile(path(kRegionContainerName), devkit::WriteRegionContainer(region));
        return;
    }
    for (const auto& [entry, name] : kSeparateFiles) world.AddFile(path(name), devkit::WriteRegionEntry(region, entry));
}

Canvas MapPlan::DrawPicture() const {
    Canvas canvas(m_nWidth / kPictureScale, m_nHeight / kPictureScale);
    canvas.Rectangle(canvas.Bounds()).Fill(palette::kCyan.Lighter(0.6));
    // Goes in the order of Terrain, so a later terrain paints over an earlier one, as the tiles
    // do.
    for (int i = 0; i < kTerrainCount; ++i) {
        const auto terrain = static_cast<Terrain>(i);
        for (double y = 0; y < canvas.Height(); ++y) {
            // The width has to be tested here: DepthAt clamps to the map, so a terrain that
            // reaches the right side would otherwise never end and the loop below would run on.
            const auto isIn = [&](double x) {
                return x < canvas.Width() &&
                       DepthAt(terrain, {(x + 0.5) * kPictureScale, (y + 0.5) * kPictureScale}) > -4;
            };
            for (double x = 0; x < canvas.Width(); ++x) {
                // Collects a run of pixels into one rectangle: inside from 10 to 13, x stops at 14
                // and the rectangle is 4 wide. The runs of all rows are then filled together.
                const double start = x;
                while (isIn(x)) ++x;
                if (x > start) canvas.Rectangle({start, y, x - start, 1});
            }
        }
        canvas.Fill(TerrainColor(terrain));
    }
    // Marks are kept in map pixels, so from here on the canvas is scaled down to the picture. The
    // corner radius below is in map pixels too.
    const Canvas::Transform shrink(canvas, {}, 0, 1.0 / kPictureScale);
    for (const MapMark& mark : m_Marks)
        canvas.Rectangle(mark.box, std::min(mark.box.ShortSide() / 2, 36.0)).Fill(mark.color);
    return canvas;
}

}  // namespace sample
