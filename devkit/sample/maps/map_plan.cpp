// Laying out a map.
#include "sample/maps/map_plan.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

constexpr int kRegionSide = kRegionWidth;   // pixels
// Cells are square in map units, and a screen pixel spans two of those downwards, as in PointOf.
constexpr int kCellHeight = kCellSize / 2;  // pixels
constexpr float kFar = 1000;                // deeper inside, or further outside, than matters
// IsOpenGrass is asked for margins up to 50, and a tile's corner can be 45 pixels, the tile's
// diagonal, from the point in question. Together that is 95, so a smaller reach could mix -kFar
// into depths that matter.
constexpr int kDepthReach = 96;             // depths are true this far outside a terrain
constexpr int32_t kSolid = MakeObstacle(1, ObstacleShape::Whole);
constexpr int kWaterKind = 2;

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // Clamping t measures to the nearer end when p lies past the segment. If a and b coincide, t
    // is 0 and the result is the distance to that point, which ForCornersNear needs for its first
    // step.
    const double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Negative outside.
double DepthInBox(Point p, Box box) {
    // The distance to the nearest side. Outside it is the larger overshoot of the two axes, not
    // the diagonal: 10 past the right side and 20 below the bottom gives -20.
    return std::min(std::min(p.x - box.x, box.x + box.width - p.x), std::min(p.y - box.y, box.y + box.height - p.y));
}

}  // namespace

// The sizes are used by the initializers after them, so they must stay declared first in the
// class. The map is kept by reference and has to outlive the plan. Its id seeds the dice, so a map
// comes out the same each time.
MapPlan::MapPlan(const MapInfo& map, Box openLand)
    : m_Map(map),
      m_OpenLand(openLand),
      m_nWidth((map.right - map.left + 1) * kRegionSide),
      m_nHeight((map.bottom - map.top + 1) * kRegionSide),
      m_nCornersAcross(m_nWidth / kTileSide + 1),
      m_Dice(static_cast<uint64_t>(map.id)),
      m_Regions(static_cast<size_t>(m_nWidth / kRegionSide * (m_nHeight / kRegionSide))) {
    // A row of tiles has one more corner than it has tiles, and so has a column.
    const int corners = m_nCornersAcross * (m_nHeight / kTileSide + 1);
    m_Depths.fill(Depths(corners, -kFar));
    m_Depths[static_cast<int>(Terrain::Grass)].assign(corners, kFar);
    for (int i = 0; i < corners; ++i) {
        const Point corner{1.0 * (i % m_nCornersAcross * kTileSide), 1.0 * (i / m_nCornersAcross * kTileSide)};
        const double wave = 18 * std::sin(corner.x / 70) + 18 * std::sin(corner.y / 55);
        // The wave moves the forest's edge by up to 36 pixels either way. A corner 50 outside the
        // open land has a depth of 50 plus the wave, one 40 inside at most -4.
        m_Depths[static_cast<int>(Terrain::Forest)][i] = static_cast<float>(wave - DepthInBox(corner, openLand));
    }
}

Point MapPlan::PointOf(MapPoint spot) const {
    const MapPoint origin = m_Map.At(0, 0);
    return {static_cast<double>(spot.x - origin.x), (spot.y - origin.y) / 2.0};
}

// The way back from PointOf, except that fractions of a pixel are cut off.
MapPoint MapPlan::SpotOf(Point point) const { return m_Map.At(static_cast<int>(point.x), static_cast<int>(point.y)); }

bool MapPlan::IsInside(Point point) const {
    return point.x >= 0 && point.y >= 0 && point.x < m_nWidth && point.y < m_nHeight;
}

// Regions are stored row by row, so the point has to lie on the map: a column past the right side
// would count as one of the next row.
devkit::Region& MapPlan::RegionAt(Point point) {
    const int column = static_cast<int>(point.x) / kRegionSide, row = static_cast<int>(point.y) / kRegionSide;
    return m_Regions.at(row * (m_nWidth / kRegionSide) + column);
}

int32_t& MapPlan::CellAt(Point point) {
    const int x = static_cast<int>(point.x) % kRegionSide, y = static_cast<int>(point.y) % kRegionSide;
    // The column is the first index and the row the second.
    return RegionAt(point).obstacles[x / kCellSize][y / kCellHeight];
}

// Hands over radius minus distance, which is positive inside. A corner is visited once for each
// segment near it, so `use` has to combine values and not just store the last. The line needs at
// least one point.
void MapPlan::ForCornersNear(std::initializer_list<Point> line, double radius,
                             const std::function<void(size_t, float)>& use) {
    const auto corners = [radius](double a, double b, int limit) {
        // Limited to the map before dividing. The limit itself gives the last corner, which exists
        // because of the extra one in each row and column.
        return std::pair(std::max(static_cast<int>(std::min(a, b) - radius - kDepthReach), 0) / kTileSide,
                         std::min(static_cast<int>(std::max(a, b) + radius + kDepthReach), limit) / kTileSide);
    };
    // The first step runs from the first point to itself, so a line of one point gives a disc.
    Point from = *line.begin();
    for (const Point to : line) {
        const auto [left, right] = corners(from.x, to.x, m_nWidth);
        const auto [top, bottom] = corners(from.y, to.y, m_nHeight);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double distance = DistanceToSegment({1.0 * x * kTileSide, 1.0 * y * kTileSide}, from, to);
                use(static_cast<size_t>(y * m_nCornersAcross + x), static_cast<float>(radius - distance));
            }
        }
        from = to;
    }
}

void MapPlan::Lay(Terrain terrain, std::initializer_list<Point> line, double radius) {
    Depths& depths = m_Depths[static_cast<int>(terrain)];
    // Taking the larger depth joins the shapes: a corner already 10 inside stays so when another
    // line passes 20 away.
    ForCornersNear(line, radius, [&](size_t corner, float depth) { depths[corner] = std::max(depths[corner], depth); });
}

void MapPlan::Cut(std::initializer_list<Point> line, double radius) {
    // The depth is negated, as being inside the line now means being outside the ground. A corner
    // 10 pixels beyond the line keeps at most 10 of grass and -22 of any other terrain. Ground
    // laid afterwards is not cut.
    ForCornersNear(line, radius, [this](size_t corner, float depth) {
        for (Depths& depths : m_Depths) {
            // The rest ends before the grass does, so that its rocky rim shows.
            const float inset = &depths == &m_Depths.front() ? 0 : kTileSide;
            depths[corner] = std::min(depths[corner], -depth - inset);
        }
    });
}

void MapPlan::LayPatches(Terrain terrain, int count) {
    for (int i = 0; i < count; ++i) {
        const Point from = m_OpenLand.At(m_Dice.Between(0, 1), 0);
        const double y = from.y + m_Dice.Between(0, m_OpenLand.height);
        // Braces evaluate from left to right, so these two draws keep their order with any
        // compiler.
        const Point to{from.x + m_Dice.Between(60, 240), y + m_Dice.Between(-50, 50)};
        Lay(terrain, {{from.x, y}, to}, m_Dice.Between(36, 90));
    }
}

double MapPlan::DepthAt(Terrain terrain, Point point) const {
    // Stopping a pixel short of the far side keeps column + 1 and the row below within the array.
    // A point off the map gets the depth at its edge.
    const double x = std::clamp(point.x, 0.0, m_nWidth - 1.0) / kTileSide;
    const double y = std::clamp(point.y, 0.0, m_nHeight - 1.0) / kTileSide;
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float* top = &m_Depths[static_cast<int>(terrain)][row * m_nCornersAcross + column];
    const float* bottom = top + m_nCornersAcross;
    // Blends along the tile's upper and lower sides, then between the two.
    const double upper = top[0] + (top[1] - top[0]) * (x - column);
    const double lower = bottom[0] + (bottom[1] - bottom[0]) * (x - column);
    return upper + (lower - upper) * (y - row);
}

// Meadow and forest do not count against it, since they only colour the grass.
bool MapPlan::IsOpenGrass(Point point, double margin) const {
    return DepthAt(Terrain::Grass, point) > margin && DepthAt(Terrain::Road, point) < -margin &&
           DepthAt(Terrain::Paving, point) < -margin && DepthAt(Terrain::Water, point) < -margin;
}

void MapPlan::Block(Box box) {
    // Samples the box one cell apart, and the last sample is pulled back onto the far side. A
    // width of 2.5 cells is tested at 0, 1, 2 and 2.5, so no cell is missed, and a box of no size
    // still blocks the cell it lies in.
    for (double y = box.y; y < box.y + box.height + kCellHeight; y += kCellHeight) {
        for (double x = box.x; x < box.x + box.width + kCellSize; x += kCellSize) {
            const Point point{std::min(x, box.x + box.width), std::min(y, box.y + box.height)};
            if (IsInside(point)) CellAt(point) = kSolid;
        }
    }
}

// The foot is the middle of the front of the blocked ground, which extends upwards from it. It has
// to lie on the map, as RegionAt is called with it unchecked.
void MapPlan::Put(const Prop& prop, Point foot) {
    constexpr int kWidestPoint = 200;  // anything wider stands on a line
    const Box ground{foot.x - prop.blockedWidth / 2, foot.y - prop.blockedDepth, 1.0 * prop.blockedWidth,
                     1.0 * prop.blockedDepth};
    const MapPoint corner = SpotOf({foot.x - prop.width / 2, foot.y + kPropMargin - prop.height});
    // A wide prop is recorded with both ends of its front side, a narrow one with its foot as both
    // ends.
    if (prop.width > kWidestPoint) {
        RegionAt(foot).lines.push_back(devkit::MakeBuilding(prop.path, corner, prop.width, prop.height,
                                                            SpotOf(ground.At(0, 1)), SpotOf(ground.At(1, 1)),
                                                            kBuildingLine));
    } else {
        auto record = devkit::MakeBuilding(prop.path, corner, prop.width, prop.height, SpotOf(foot), SpotOf(foot));
        record.interval = prop.frames > 1;
        RegionAt(foot).points.push_back(record);
    }
    if (prop.height > prop.width && prop.width > kCoverWidth / 2) PutCover(Cover::Shade, foot);
    Block(ground);
    // Keeps what Scatter tries later away from this prop: a width of 80 clears a radius of 90.
    // Scatter looks only at the open land, so trees outside it need no clearing.
    if (DepthInBox(foot, m_OpenLand) > 0) KeepClear({foot.x, foot.y - prop.blockedDepth / 2}, prop.width * 0.5 + 50);
    m_Marks.push_back(
        {{foot.x - prop.width * 0.35, foot.y - prop.height * 0.5, prop.width * 0.7, prop.height * 0.5}, prop.mapColor});
}

void MapPlan::PutGreatTree(Point foot) {
    constexpr int kCrownLift = 84;
    const Prop& crown = props::kCrown;
    Put(props::kTrunk, foot);
    for (const double side : {-36, 36}) PutCover(Cover::Shade, {foot.x + side, foot.y - 4});
    KeepClear(foot, crown.width * 0.7);
    // The crown's lower side hangs kCrownLift above the foot, but the record carries the foot as
    // its position.
    const MapPoint corner = SpotOf({foot.x - crown.width / 2, foot.y - kCrownLift - crown.height});
    RegionAt(foot).aboveHead.push_back(
        devkit::MakeBuilding(crown.path, corner, crown.width, crown.height, SpotOf(foot), SpotOf(foot)));
}

void MapPlan::PutWall(WallStyle style, Point left, Point right) {
    constexpr double kStep = 8;
    const WallShape shape{style, static_cast<int>(right.x - left.x), static_cast<int>(right.y - left.y)};
    // A set, so walls of the same shape share one picture, which AddMaps has drawn.
    m_Walls.insert(shape);
    const MapPoint corner = SpotOf({left.x, std::min(left.y, right.y) - shape.Rise()});
    devkit::Region& region = RegionAt({(left.x + right.x) / 2, (left.y + right.y) / 2});
    (style == WallStyle::Stone ? region.branches : region.lines)
        .push_back(devkit::MakeBuilding(shape.Path(), corner, shape.width, shape.Height(), SpotOf(left), SpotOf(right),
                                        kBuildingLine));
    for (int step = 0; step * kStep < shape.width; ++step) {
        // Follows the slope: with a width of 80 and a drop of 40, step 5 is 40 to the right and 20
        // down.
        const Point base{left.x + step * kStep, left.y + step * kStep * shape.drop / shape.width};
        // One pixel narrower than the step, so that a piece does not reach into the next one's.
        Block({base.x, base.y - kStep, kStep - 1, kStep + 4});
        m_Marks.push_back({Box::Around(base, 20), style == WallStyle::Stone ? palette::kSteel : palette::kWood});
        // Every 64 pixels is enough, as circles of radius 130 overlap widely.
        if (step % 8 == 0) KeepClear(base, 130);
    }
}

void MapPlan::PutCover(Cover cover, Point center) {
    const Point corner{center.x - kCoverWidth / 2, center.y - kCoverHeight / 2};
    // The cover is filed under the region of its corner, not its centre, so it is left out if the
    // corner is off the map.
    if (!IsInside(corner)) return;
    auto record = devkit::MakeCover(kCoverSprite, SpotOf(corner), kCoverWidth, kCoverHeight, CoverFrame(cover, m_Dice));
    // Shadows get layer 1, which AddRegion sorts after the other covers.
    record.layer = cover == Cover::Shade;
    RegionAt(corner).covers.push_back(record);
}

void MapPlan::PutTrap(MapPoint spot, uint32_t id) {
    RegionAt(PointOf(spot))
        .traps.push_back({.column = static_cast<uint8_t>(spot.x % kRegionWidth / kCellSize),
                          .row = static_cast<uint8_t>(spot.y % kRegionHeight / kCellSize),
                          .length = 1,
                          .id = id});
}

// A place that fails is not tried again, so `tries` is an upper limit. Put adds a clearing for
// each prop it sets, which spaces out the ones that follow.
void MapPlan::Scatter(std::initializer_list<const Prop*> props, int tries) {
    for (int i = 0; i < tries; ++i) {
        const double across = m_Dice.Between(0, 1);
        const Point at = m_OpenLand.At(across, m_Dice.Between(0, 1));
        const Prop& prop = *props.begin()[m_Dice.Below(static_cast<int>(props.size()))];
        const auto holds = [at](const Clearing& it) {
            return std::hypot(at.x - it.center.x, at.y - it.center.y) < it.radius;
        };
        // A point 60% up the prop must be over open grass too, so that a tall picture does not
        // hide a road or water behind it.
        const Point top{at.x, at.y - prop.height * 0.6};
        if (IsOpenGrass(at, 50) && IsOpenGrass(top, 0) && std::ranges::none_of(m_Clearings, holds)) Put(prop, at);
    }
}

void MapPlan::ScatterCovers(int tries) {
    for (int i = 0; i < tries; ++i) {
        const double across = m_Dice.Between(0, 1);
        const Point at = m_OpenLand.At(across, m_Dice.Between(0, 1));
        // The margins leave the banks and verges bare: a point 30 pixels into the water gets
        // nothing. Clearings are not asked, so covers may lie close to props.
        if (DepthAt(Terrain::Water, at) > 45) {
            PutCover(Cover::Lilies, at);
        } else if (IsOpenGrass(at, 45)) {
            PutCover(m_Dice.Below(2) != 0 ? Cover::Flowers : Cover::Tufts, at);
        } else if (DepthAt(Terrain::Road, at) > 25 && DepthAt(Terrain::Paving, at) < -45) {
            PutCover(Cover::Pebbles, at);
        }
    }
}

void MapPlan::GrowForest() {
    constexpr Point kSpacing{136, 100};
    constexpr double kSightLimit = 960;  // nobody sees further from the open land
    for (int row = 1; (row + 1) * kSpacing.y < m_nHeight; ++row) {
        // Odd rows start half a spacing further right, at 204 instead of 136. The loops stop a
        // spacing short of the far sides, so the shifts below keep each foot on the map.
        for (double x = kSpacing.x * (1 + row % 2 / 2.0); x + kSpacing.x < m_nWidth; x += kSpacing.x) {
            const Point at{x + m_Dice.Between(-30, 30), row * kSpacing.y + m_Dice.Between(-24, 24)};
            const double depth = -DepthInBox(at, m_OpenLand);
            // Comes after the draws for the shift, so a skipped place still uses up its two.
            if (depth < 16 || depth > kSightLimit || !IsOpenGrass(at, 40)) continue;
            Put(m_Dice.Below(5) < 2 ? props::kOak : props::kPine, at);
        }
    }
}

// A cell with three corners in the water is blocked by the triangle between them.
void MapPlan::BlockTerrain() {
    // Pairs the one dry corner with the triangle opposite it: if the upper left is dry, the lower
    // right is blocked.
    constexpr std::pair<Point, ObstacleShape> kShapeByDryCorner[] = {
        {{0, 0}, ObstacleShape::LowerRight},
        {{kCellSize, 0}, ObstacleShape::LowerLeft},
        {{0, kCellHeight}, ObstacleShape::UpperRight},
        {{kCellSize, kCellHeight}, ObstacleShape::UpperLeft}};
    for (double y = 0; y < m_nHeight; y += kCellHeight) {
        for (double x = 0; x < m_nWidth; x += kCellSize) {
            if (DepthInBox({x, y}, m_OpenLand) < 0 || DepthAt(Terrain::Grass, {x, y}) < kTileSide) {
                CellAt({x, y}) = kSolid;
                continue;
            }
            // A shortcut: this far from the water, no corner of the cell can reach it.
            if (DepthAt(Terrain::Water, {x, y}) < -2 * kCellSize) continue;
            int dry = 0;
            ObstacleShape shape = ObstacleShape::Whole;
            for (const auto& [corner, triangle] : kShapeByDryCorner) {
                // A corner counts as wet up to 8 pixels outside the water's edge.
                if (DepthAt(Terrain::Water, {x + corner.x, y + corner.y}) > -8) continue;
                ++dry;
                shape = triangle;
            }
            // With no dry corner the shape is still Whole, with one it is that corner's triangle.
            // From two on, the shape is just the last one found, and the cell is left as it was.
            if (dry <= 1) CellAt({x, y}) = MakeObstacle(kWaterKind, shape);
        }
    }
}

void MapPlan::LayTiles() {
    constexpr int kTilesAcross = kRegionSide / kTileSide;
    for (int y = 0; y < m_nHeight / kTileSide; ++y) {
        for (int x = 0; x < m_nWidth / kTileSide; ++x) {
            auto& tiles = RegionAt({1.0 * x * kTileSide, 1.0 * y * kTileSide}).tiles;
            // Marks where this tile's layers begin. When a terrain covers the tile fully, the ones
            // beneath are dropped back to here: a road's edge lies over the grass, but a full road
            // tile replaces it.
            const size_t first = tiles.size();
            for (int terrain = 0; terrain < kTerrainCount; ++terrain) {
                // The two upper corners; the lower two are one row of corners further on, in the
                // order TileFrame expects.
                const float* top = &m_Depths[terrain][y * m_nCornersAcross + x];
                int frame = TileFrame({top[0], top[1], top[m_nCornersAcross], top[m_nCornersAcross + 1]});
                if (frame == kEmptyTile) continue;
                if (frame == kFullTile) {
                    tiles.resize(first);
                    frame = FullTileVariant(m_Dice);
                }
                tiles.push_back({x % kTilesAcross, y % kTilesAcross, frame,
                                 std::string(TerrainSprite(static_cast<Terrain>(terrain)))});
            }
        }
    }
}

}  // namespace sample
