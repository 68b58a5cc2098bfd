// A sample map being laid out, and the files that are made from it.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "sample/map_ids.h"
#include "sample/maps/ground_art.h"
#include "sample/maps/scenery_art.h"
#include "writers/region_writer.h"

namespace sample {

// Points are screen pixels from the map's top-left corner, as MapInfo::At takes them. Lay the ground first, then what
// stands on it, and scatter the rest last.
class MapPlan {
public:
    // All is grass; outside the open land it is forest that cannot be entered.
    MapPlan(const MapInfo& map, Box openLand);

    Point PointOf(MapPoint spot) const;

    // Everything within `radius` of the line through the points.
    void Lay(Terrain terrain, std::initializer_list<Point> line, double radius);
    // The same, but the ground ends there.
    void Cut(std::initializer_list<Point> line, double radius);
    void LayPatches(Terrain terrain, int count);

    void Put(const Prop& prop, Point foot);
    // Its crown hangs over the characters.
    void PutGreatTree(Point foot);
    void PutWall(WallStyle style, Point left, Point right);
    void PutCover(Cover cover, Point center);
    void PutTrap(MapPoint spot, uint32_t id);

    // Nothing is scattered there.
    void KeepClear(Point center, double radius) { m_Clearings.push_back({center, radius}); }
    // Tries that many places on the open grass.
    void Scatter(std::initializer_list<const Prop*> props, int tries);
    void ScatterCovers(int tries);

    // The region that holds the spot is written as four files.
    void StoreSeparately(MapPoint spot) { m_SeparateRegion = RegionIdAt(spot.x, spot.y); }
    // Grows the forest, blocks the water and adds the map's files.
    void Finish(World& world);

    const std::set<WallShape>& Walls() const { return m_Walls; }

private:
    struct Clearing {
        Point center;
        double radius;
    };
    struct MapMark {
        Box box;
        Color color;
    };

    // How many pixels each corner of the tiles lies inside a terrain.
    using Depths = std::vector<float>;

    void ForCornersNear(std::initializer_list<Point> line, double radius,
                        const std::function<void(size_t, float)>& use);
    double DepthAt(Terrain terrain, Point point) const;
    bool IsOpenGrass(Point point, double margin) const;
    bool IsInside(Point point) const;
    MapPoint SpotOf(Point point) const;
    devkit::Region& RegionAt(Point point);
    int32_t& CellAt(Point point);
    void Block(Box box);

    void GrowForest();
    void BlockTerrain();
    void LayTiles();
    void AddRegion(World& world, int x, int y);
    Canvas DrawPicture() const;

    const MapInfo& m_Map;
    Box m_OpenLand;
    int m_nWidth;
    int m_nHeight;
    int m_nCornersAcross;
    Dice m_Dice;
    std::array<Depths, kTerrainCount> m_Depths;
    std::vector<devkit::Region> m_Regions;
    std::vector<Clearing> m_Clearings;
    std::vector<MapMark> m_Marks;
    std::set<WallShape> m_Walls;
    int m_SeparateRegion = kNoRegion;
};

MapPlan PlanTown();
MapPlan PlanWild();

}  // namespace sample
