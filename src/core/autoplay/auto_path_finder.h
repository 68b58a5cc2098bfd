// Plans one route over the current map and walks the player's character along it. Cells are the obstacle grid's.
#pragma once

#include <optional>
#include <vector>

#include "core/autoplay/a_star_path_finder.h"
#include "scene/paint_records.h"

class AutoPathFinder {
public:
    // Stops the character and plans a route. A blocked target gives way to a free cell near it or, failing that and
    // with `keepTarget`, to the last free one on the line to it. False, leaving no route, when there is no way, or
    // when that line ends at the character's own cell.
    bool GoTo(MapPoint target, bool keepTarget, bool announceArrival);
    // One walking step. The route is gone afterwards when the character has arrived or cannot go on.
    void Active();
    // Drops the route and stops the character.
    void Stop();

    // Takes the search's memory for the largest map, once.
    void InitAStar();
    size_t GetAStarPoolSize() const { return m_AStar.GetPoolSize(); }

    bool HasRoute() const { return !m_Route.empty(); }
    // Map points of every fifth cell of what is left of the route, and of its last.
    std::vector<KRPosition2> GetWalkingPos() const;

private:
    void OnWaypoint(MapPoint cell);
    void OnStandstill(MapPoint cell);
    void SendOn(MapPoint from, MapPoint to);
    std::optional<MapPoint> GetNextCellInPath(MapPoint cell) const;
    std::optional<MapPoint> GetNextFirstCellInPath(MapPoint cell) const;

    AStarPathFinder m_AStar;
    std::vector<MapPoint> m_Route;  // from the start to the target
    MapPoint m_Waypoint;            // the cell that the character was last sent to
    MapPoint m_LastPosition;        // map units, at the previous walking step
    int m_nReplanCount = 0;
    int m_nStuckCount = 0;
    bool m_bAnnounceArrival = false;
};
