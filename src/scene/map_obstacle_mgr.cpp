/*
 * Keeps a grid of free and blocked cells for each prepared map. LoadMapObstacle first looks for a
 * cached bitmap, whose cells are used as they are. Failing that, GenOriginObstacle assembles a
 * grid from the obstacle entries of the map's regions, and FillObstacle then blocks what cannot be
 * reached from a start cell. That second step needs a known position, so m_UnfilledMap remembers
 * the assembled grid until FillPending succeeds.
 */
#include "scene/map_obstacle_mgr.h"

#include <algorithm>
#include <utility>

#include "base/byte_reader.h"
#include "base/file_path.h"
#include "base/format.h"
#include "base/ini_file.h"
#include "base/pak_file.h"
#include "scene/region_files.h"

KMapObstacleMgr g_MapObstacleMgr;

namespace {

constexpr size_t kMaxFolderLength = 127;
constexpr int kLastNumberedCache = 99;  // the cached grids of later maps go by the map's folder name
constexpr int kMaxRegionNumber = 0xFFFF;
constexpr int kMaxRegionsAcross = 512;

constexpr uint16_t kBitmapMagic = 0x4D42;  // "BM"
constexpr uint16_t kBitsPerCell = 8;
constexpr size_t kFullPalette = 256;

#pragma pack(push, 1)
// The part before width takes 20 bytes, two more than in a standard bitmap, and carries the map
// position of the grid in regions. The structure is read straight from the file, so its fields
// must keep their sizes and order.
struct BitmapHead {
    uint16_t magic;
    uint8_t unused1[6];
    uint16_t leftRegion, topRegion;
    uint8_t unused2[8];
    int32_t width, height;
    uint16_t unused3, bitsPerCell;
    uint8_t unused4[16];
    uint32_t paletteSize;  // 0 for a full one
    uint8_t unused5[4];
};
#pragma pack(pop)
static_assert(sizeof(BitmapHead) == 16 + 40);

struct BitmapColor {
    uint8_t unused1[2], cell, unused2;
};

// Reads header, palette and cells one after another. The rows are taken as stored, top row first
// and without padding, so exactly width times height bytes must follow the palette. A short file
// gives nothing.
std::optional<ObstacleMapEntry> ParseBitmap(ByteReader file) {
    const auto head = file.Read<BitmapHead>();
    if (!head || head->magic != kBitmapMagic || head->bitsPerCell != kBitsPerCell) return std::nullopt;
    if (head->width <= 0 || head->height <= 0) return std::nullopt;
    const auto palette = file.ReadArray<BitmapColor>(head->paletteSize != 0 ? head->paletteSize : kFullPalette);
    const auto cells = file.ReadBytes(static_cast<size_t>(head->width) * static_cast<size_t>(head->height));
    if (!palette || !cells) return std::nullopt;

    ObstacleMapEntry grid{head->width, head->height, head->leftRegion * kRegionCellsX, head->topRegion * kRegionCellsY,
                          Bytes(cells->size())};
    // A cell's value is one byte of its palette colour, not the index itself. An index beyond a
    // shortened palette counts as blocked, so with 16 colours index 16 is blocked.
    std::ranges::transform(*cells, grid.data.begin(), [&](uint8_t index) {
        return index < palette->size() ? (*palette)[index].cell : ObstacleMapEntry::kBlocked;
    });
    return grid;
}

// Both ends are inclusive: 100 to 611 is 512 regions and passes, 100 to 612 does not. The limit
// bounds the size of the grid that is allocated from these numbers.
bool IsSensibleSpan(int first, int last) {
    return first >= 0 && last >= first && last <= kMaxRegionNumber && last - first < kMaxRegionsAcross;
}

// The region must lie inside the grid, for nothing is checked here. The obstacles come column by
// column while the grid is stored row by row, hence the swapped indices.
void MarkObstacles(ObstacleMapEntry& grid, KRPosition2 region, const RegionObstacles& obstacles) {
    const int left = region.nX * kRegionCellsX - grid.left;
    const int top = region.nY * kRegionCellsY - grid.top;
    for (int column = 0; column < kRegionCellsX; ++column) {
        for (int row = 0; row < kRegionCellsY; ++row) {
            // Any kind or shape blocks the whole cell, so a triangle's open half is lost to route
            // planning.
            if (obstacles[column][row] != 0) grid.data[(top + row) * grid.width + left + column] = grid.kBlocked;
        }
    }
}

// The cell itself, or the first free one in the region-sized box to its right and below, as an index into the grid.
std::optional<int> FindStart(const ObstacleMapEntry& grid, int cellX, int cellY) {
    if (cellX < 0 || cellY < 0 || cellX >= grid.left + grid.width || cellY >= grid.top + grid.height) return {};
    // The outermost cells are skipped because BlockBorder is about to block them. With left 100
    // and width 50, only columns 101 to 148 can hold a start. Each column is searched downwards
    // before the next one to the right.
    for (int x = std::max(cellX, grid.left + 1); x < std::min(cellX + kRegionCellsX, grid.left + grid.width - 1); ++x) {
        for (int y = std::max(cellY, grid.top + 1); y < std::min(cellY + kRegionCellsY, grid.top + grid.height - 1);
             ++y) {
            if (grid.IsFree(x, y)) return (y - grid.top) * grid.width + x - grid.left;
        }
    }
    return {};
}

void BlockBorder(ObstacleMapEntry& grid) {
    for (int y = 0; y < grid.height; ++y) {
        const auto row = grid.data.begin() + y * grid.width;
        if (y == 0 || y == grid.height - 1) std::fill_n(row, grid.width, grid.kBlocked);
        row[0] = row[grid.width - 1] = grid.kBlocked;
    }
}

}  // namespace

bool FillObstacle(ObstacleMapEntry& grid, int cellX, int cellY) {
    // The start is looked for before anything is changed, so that a failure leaves the grid as it
    // was and the fill can be tried again from another cell.
    const auto start = FindStart(grid, cellX, cellY);
    if (!start) return false;
    BlockBorder(grid);

    // With the border blocked, every neighbour of a free cell lies inside the grid.
    std::vector<uint8_t> reached(grid.data.size(), grid.kBlocked);
    // An explicit stack instead of recursion, whose depth could grow with the number of cells in
    // the map.
    std::vector<int> seeds{*start};
    reached[*start] = grid.kFree;
    while (!seeds.empty()) {
        const int cell = seeds.back();
        seeds.pop_back();
        // Only the four straight neighbours count, so two areas that touch just at a corner remain
        // separate.
        for (const int next : {cell - 1, cell + 1, cell - grid.width, cell + grid.width}) {
            // A cell is marked when it is pushed, which keeps it from entering the stack twice and
            // makes the loop end.
            if (grid.data[next] != grid.kFree || reached[next] == grid.kFree) continue;
            reached[next] = grid.kFree;
            seeds.push_back(next);
        }
    }
    grid.data = std::move(reached);
    return true;
}

// The list is loaded anew on each call. An empty name is treated like a missing one.
std::optional<std::string> KMapObstacleMgr::GetMapName(int mapId) {
    KIniFile list;
    if (!list.Load("\\settings\\MapList.ini")) return std::nullopt;
    std::string name = list.GetString("List", std::to_string(mapId), {}, kMaxFolderLength);
    if (name.empty()) return std::nullopt;
    return name;
}

const ObstacleMapEntry* KMapObstacleMgr::GetMapObstacle(int mapId) const {
    const auto found = m_Grids.find(mapId);
    return found != m_Grids.end() ? &found->second : nullptr;
}

bool KMapObstacleMgr::LoadMapObstacle(int mapId, int cellX, int cellY) {
    // The old grid goes first, so a failed load leaves this map without one. Grids of other maps
    // stay.
    m_Grids.erase(mapId);
    // Only one map can wait for its fill; preparing another gives up the earlier wait.
    m_UnfilledMap.reset();
    const auto name = GetMapName(mapId);
    if (!name) return false;
    g_SetFilePath("\\");
    if (LoadMapObstacleBitmap(mapId, *name)) return true;
    if (!GenOriginObstacle(mapId, MapFolder(*name))) return false;
    // This must precede FillPending, which ignores a map that is not marked. If no start is found
    // the mark stays, and a later call can try again.
    m_UnfilledMap = mapId;
    // Cell (0, 0) is what the world says while it does not know where the player is.
    if (cellX != 0 || cellY != 0) FillPending(mapId, cellX, cellY);
    return true;
}

void KMapObstacleMgr::FillPending(int mapId, int cellX, int cellY) {
    // The mark is set only after the grid exists, so at() finds it.
    if (m_UnfilledMap == mapId && FillObstacle(m_Grids.at(mapId), cellX, cellY)) m_UnfilledMap.reset();
}

bool KMapObstacleMgr::LoadMapObstacleBitmap(int mapId, const std::string& name) {
    const std::string stem = mapId <= kLastNumberedCache ? std::to_string(mapId) : name;
    for (const char* cache : {"Spr\\mapcache", "UserData\\MapCache"}) {
        const auto file = ReadGameFile(Format("\\%s\\%s.bmp", cache, stem.c_str()));
        if (!file) continue;
        auto grid = ParseBitmap(*file);
        // The first cache file that exists decides. If it cannot be parsed, the second folder is
        // not tried and the caller assembles the grid from the regions.
        if (!grid) return false;
        m_Bounds.left = grid->left;
        m_Bounds.top = grid->top;
        m_Grids[mapId] = std::move(*grid);
        return true;
    }
    return false;
}

bool KMapObstacleMgr::GenOriginObstacle(int mapId, const std::string& folder) {
    KIniFile worldFile;
    const auto stored = worldFile.Load(folder + ".wor") ? worldFile.GetRect("MAIN", "rect") : std::nullopt;
    if (!stored) return false;
    const RECT rect = *stored;  // regions
    if (!IsSensibleSpan(rect.left, rect.right) || !IsSensibleSpan(rect.top, rect.bottom)) return false;
    m_Bounds = {rect.left * kRegionCellsX, rect.top * kRegionCellsY, rect.right * kRegionCellsX,
                rect.bottom * kRegionCellsY};

    ObstacleMapEntry& grid = m_Grids[mapId];
    grid.left = m_Bounds.left;
    grid.top = m_Bounds.top;
    // The rectangle names its last region inclusively, so one more region is added: regions 3 to 5
    // give a difference of two and a width of three.
    grid.width = m_Bounds.right - m_Bounds.left + kRegionCellsX;
    grid.height = m_Bounds.bottom - m_Bounds.top + kRegionCellsY;
    grid.data.assign(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), grid.kFree);
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            const auto container = RegionContainer::Open(folder, {x, y});
            // A region without a container, or with too short an entry, leaves its cells free.
            if (container) MarkObstacles(grid, {x, y}, ReadRegionObstacles(container->Entry(RegionEntry::Obstacles)));
        }
    }
    return true;
}
