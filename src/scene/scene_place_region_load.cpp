// Reading a region's files.
#include <algorithm>
#include <cstdlib>

#include "base/pak_file.h"
#include "scene/scene_place_region.h"

namespace {

// A tile row is two cells tall, while LoadTiles steps columns by a single cell.
constexpr int kTileHeight = 2 * kCellSize;  // map units

// Nothing real lies this far from its region, and the draw order's arithmetic relies on that.
constexpr int64_t kMaxReach = 1 << 16;

// Each value is widened to 64 bits first, because the absolute value of the lowest 32-bit integer
// does not fit in 32 bits. The limit itself is allowed for x and y but not for z.
bool IsSensible(FilePoint point) {
    return std::abs(int64_t{point.x}) <= kMaxMapCoordinate && std::abs(int64_t{point.y}) <= kMaxMapCoordinate &&
           std::abs(int64_t{point.z}) < kMaxReach;
}

KRPosition3 ToPosition(FilePoint point) { return {point.x, point.y, point.z}; }

KBuildinObj ToBuilding(const BuildingRecord& record) {
    return {.nFlags = record.flags,
            .oCornerA = ToPosition(record.cornerA),
            .oCornerC = ToPosition(record.cornerC),
            .oCornerD = ToPosition(record.cornerD),
            .nWidth = record.width,
            .nHeight = record.height,
            .szImage = FieldText(record.image),
            .nAnimationStart = record.animationStart,
            .nFrame = record.frame,
            .nFrameCount = record.frameCount,
            .nInterval = record.interval,
            .oBaseStart = ToPosition(record.baseStart),
            .oBaseEnd = ToPosition(record.baseEnd),
            .fSlope = record.slope,
            .fIntercept = record.intercept};
}

}  // namespace

// A container for the region takes precedence, and the four separate files are read when none can
// be opened. Both ways end in the same four loaders.
void KScenePlaceRegionC::LoadRe(std::string_view folder) {
    if (const auto container = RegionContainer::Open(folder, m_Index)) {
        Load(*container);
        return;
    }
    // A file that cannot be read becomes an empty buffer, so its loader finds no head and leaves
    // that part as it was.
    const auto read = [&](std::string_view name) {
        return ReadGameFile(RegionFilePath(folder, m_Index, name)).value_or(Bytes{});
    };
    // Each buffer is a temporary that lasts until the end of its own statement, so the loaders
    // must copy what they keep.
    LoadGround(read("Ground.dat"));
    LoadBuildings(read("BuildinObj.Dat"));
    SetObstacles(ReadRegionObstacles(read("OBSTACLE.DAT")));
    LoadTraps(read("Trap.dat"));
}

void KScenePlaceRegionC::Load(const RegionContainer& container) {
    LoadGround(container.Entry(RegionEntry::Ground));
    LoadBuildings(container.Entry(RegionEntry::Buildings));
    SetObstacles(ReadRegionObstacles(container.Entry(RegionEntry::Obstacles)));
    LoadTraps(container.Entry(RegionEntry::Traps));
}

// Both distances must stay below 65536 map units, so with the corner at x = 512 the range is
// -65023 to 66047. The subtraction is done in 64 bits, since a damaged file can hold any
// coordinate.
bool KScenePlaceRegionC::IsNear(int x, int y) const {
    return std::abs(int64_t{x} - Corner().nX) < kMaxReach && std::abs(int64_t{y} - Corner().nY) < kMaxReach;
}

void KScenePlaceRegionC::LoadTraps(ByteReader entry) {
    const auto head = entry.Read<TrapHead>();
    const auto runs = head ? entry.ReadArray<TrapRun>(static_cast<uint32_t>(head->count)) : std::nullopt;
    if (!runs) return;
    for (const TrapRun& run : *runs) {
        // A run may end exactly at the last column: column + length is one past its last cell.
        // Column 3 with length 4 marks columns 3 to 6 of the row. A run that does not fit is
        // skipped whole, and a later run overwrites an earlier one where they meet.
        if (run.row >= kRegionCellsY || run.column + run.length > kRegionCellsX) continue;
        for (int i = 0; i < run.length; ++i) m_Traps[run.column + i][run.row] = run.id;
    }
}

void KScenePlaceRegionC::LoadTiles(ByteReader tiles, uint32_t count) {
    std::string_view previousName;
    KRUGroundImage image;
    for (uint32_t i = 0; i < count; ++i) {
        const auto tile = tiles.Read<GroundTileHead>();
        const auto name = tile ? tiles.ReadText(tile->nameLength) : std::nullopt;
        if (!name) {
            // Names vary in length, so after a failed read the start of the next tile is unknown.
            // All tiles are dropped, which must happen before LoadGround appends the covers to the
            // same list.
            m_Ground.clear();
            return;
        }
        // The image is reused from tile to tile, so a row of tiles with one name sets it once.
        if (*name != previousName) image.szImage = previousName = *name;
        image.oPosition = {Corner().nX + tile->column * kCellSize, Corner().nY + tile->row * kTileHeight};
        image.nFrame = static_cast<int16_t>(tile->frame);
        m_Ground.push_back(image);
    }
}

void KScenePlaceRegionC::LoadGround(ByteReader entry) {
    const auto head = entry.Read<GroundHead>();
    if (!head) return;
    // The tiles fill the space between the head and coverOffset. If that space cannot be had, the
    // covers are still tried, because they are found by their own offset.
    if (const auto tiles = entry.BytesAt(sizeof(GroundHead), size_t{head->coverOffset} - sizeof(GroundHead))) {
        LoadTiles(*tiles, head->tileCount);
    }
    if (!entry.Seek(head->coverOffset)) return;
    const auto records = entry.ReadArray<KSPRCoverGroundObj>(head->coverCount);
    if (!records) return;
    for (const KSPRCoverGroundObj& record : *records) {
        // A distant cover is left out of both lists, which keeps m_Covers matched with the tail of
        // m_Ground.
        if (!IsNear(record.x, record.y)) continue;
        KRUGroundImage image;
        image.oPosition = {record.x, record.y};
        image.bRenderFlag = kDrawWithoutOffset;
        image.nFrame = static_cast<int16_t>(record.frame);
        image.szImage = FieldText(record.image);
        // The recorded height counts double on the map: y = 100 with height 40 ends at 180.
        const RECT bounds{record.x, record.y, record.x + record.width, record.y + 2 * record.height};
        m_Covers.push_back({image, bounds, record.layer, record.order, kOwnCode});
        m_Ground.push_back(image);
    }
}

void KScenePlaceRegionC::LoadBuildings(ByteReader entry) {
    const auto head = entry.Read<BuildingsHead>();
    const auto records = head ? entry.ReadArray<BuildingRecord>(head->objectCount) : std::nullopt;
    if (!records || !entry.Skip(head->lightCount * sizeof(KBuildInLightInfo))) return;
    // Adding as size_t keeps large counts from wrapping round to a small sum that would pass.
    if (size_t{head->branchCount} + head->lineCount + head->pointCount + head->aboveHeadCount > records->size()) return;

    std::span<const BuildingRecord> rest = *records;
    const auto take = [&](size_t count, std::vector<KBuildinObj>& into) {
        for (const BuildingRecord& record : rest.first(count)) {
            // The base end is not tested yet, because a point building may hold anything there.
            if (IsSensible(record.cornerA) && IsSensible(record.baseStart)) into.push_back(ToBuilding(record));
        }
        // The whole group is consumed even when some of its records were rejected, so the next
        // group starts at the right record.
        rest = rest.subspan(count);
    };
    take(head->branchCount, m_Branches);
    take(head->lineCount, m_Lines);
    take(head->pointCount, m_Points);
    // The above-head records are the last ones. With 10 records and counts of 2, 3, 1 and 2, they
    // are records 8 and 9, and 6 and 7 are passed over.
    rest = rest.last(head->aboveHeadCount);
    take(head->aboveHeadCount, m_AboveHead);

    // A point building need not have a base end; its field may hold anything.
    for (KBuildinObj& point : m_Points) {
        // This has to come before the filter below, which would otherwise drop a point building
        // for a meaningless base end.
        if (!IsNear(point.oBaseEnd.nX, point.oBaseEnd.nY)) point.oBaseEnd = point.oBaseStart;
    }
    for (auto* buildings : {&m_Branches, &m_Lines, &m_Points}) {
        std::erase_if(*buildings, [this](const KBuildinObj& it) {
            return !IsNear(it.oBaseStart.nX, it.oBaseStart.nY) || !IsNear(it.oBaseEnd.nX, it.oBaseEnd.nY);
        });
    }
    for (KBuildinObj& image : m_AboveHead) {
        if (image.nInterval != KBuildinObj::kStill) image.nInterval = KBuildinObj::kNotSetUp;
    }
}
