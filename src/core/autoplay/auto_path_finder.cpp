/*
 * Turns a target cell into a route and feeds it to the character as a series of straight runs.
 * GoTo mends a blocked target, has the A* search plan the cells and marks the start as the
 * waypoint, which makes the next Active send the character off. Active then compares the
 * character's cell with the route's end and the waypoint, and leaves it alone while it is moving
 * in between. An empty m_Route means that there is nothing to walk, and Stop is what empties it.
 */
#include "core/autoplay/auto_path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/world/sub_world.h"
#include "scene/map_obstacle_mgr.h"

namespace {

constexpr size_t kAStarPool = 800'000;  // cells
constexpr int kNearCells = 8;
constexpr int kLongestStretch = 32;  // cells beyond the second
constexpr int kMaxStuckSteps = 10;
constexpr int kStandstillsPerReplan = 20;
constexpr int kCellsPerMark = 5;

MapPoint BodyPosition() { return LocalPlayer().Body().GetMpsPos(); }

MapPoint CellOf(MapPoint point) { return {point.x / kCellSize, point.y / kCellSize}; }

void RunTo(MapPoint point) {
    KNpc& body = LocalPlayer().Body();
    if (!body.IsOnMap()) return;
    // The run is ordered both on the local character and at the server, so that the two set off
    // together.
    body.SendCommand(DO_RUN, point.x, point.y);
    SendClientCmdRun(point.x, point.y);
}

std::optional<MapPoint> FindFreeCellNear(const ObstacleMapEntry& grid, MapPoint cell) {
    // Takes the first free cell in scanning order, not the nearest. For cell (100, 50) it tries x
    // from 92 to 107, and for each x the y from 42 to 57.
    for (int x = cell.x - kNearCells; x < cell.x + kNearCells; ++x) {
        for (int y = cell.y - kNearCells; y < cell.y + kNearCells; ++y) {
            if (grid.IsFree(x, y)) return MapPoint{x, y};
        }
    }
    return std::nullopt;
}

// Halves the line from a free cell to a blocked one until it is short, and gives its free end.
MapPoint FindMapEdgePos(const ObstacleMapEntry& grid, MapPoint free, MapPoint blocked) {
    // Each pass moves one end to the middle and keeps `free` on a free cell. From (0, 0) to a
    // blocked (40, 0), with cells free up to x = 27, the middles are 20, 30 and 25, and (25, 0) is
    // the result. Where walls cross the line more than once, it may settle beyond the first of
    // them.
    while (Distance(free, blocked) > kNearCells) {
        const MapPoint middle{(free.x + blocked.x) / 2, (free.y + blocked.y) / 2};
        (grid.IsFree(middle.x, middle.y) ? free : blocked) = middle;
    }
    return free;
}

// Aims at the far side of the cell, so that a run that ends a little short still ends inside it.
int AimInCell(int fromCell, int toCell, int present) {
    // Keeping the present coordinate on an axis without a change of cell holds the run straight.
    if (toCell == fromCell) return present;
    // Were a cell 32 units wide, going from cell 3 to 5 would aim at 190 and going from 3 to 2 at
    // 65, each just inside the far border.
    return toCell * kCellSize + (toCell > fromCell ? kCellSize - 2 : 1);
}

}  // namespace

void AutoPathFinder::InitAStar() { m_AStar.InitAStar(kAStarPool); }

bool AutoPathFinder::GoTo(MapPoint target, bool keepTarget, bool announceArrival) {
    // Comes first, so that each early return below leaves no route behind.
    Stop();
    m_bAnnounceArrival = announceArrival;
    const ObstacleMapEntry* grid = g_MapObstacleMgr.GetMapObstacle(CurrentWorld().m_nMapId);
    if (!grid || !grid->Contains(target.x, target.y)) return false;

    const MapPoint start = CellOf(BodyPosition());
    if (!grid->IsFree(target.x, target.y)) {
        if (const auto near = keepTarget ? std::nullopt : FindFreeCellNear(*grid, target)) {
            target = *near;  // the character may already stand there, and so has arrived
        } else {
            target = FindMapEdgePos(*grid, start, target);
            // The line gave up where the character stands: no step leads towards the blocked cell.
            if (target == start) return false;
        }
    }
    m_Route = m_AStar.FindPath(*grid, start, target);
    m_Waypoint = start;
    return HasRoute();
}

void AutoPathFinder::Stop() {
    m_Route.clear();
    m_nReplanCount = 0;
    m_nStuckCount = 0;
    RunTo(BodyPosition());
}

void AutoPathFinder::Active() {
    if (!HasRoute()) return;
    const MapPoint position = BodyPosition();
    const MapPoint cell = CellOf(position);
    // Also stores the position that SendOn aims from, so it must run before the handlers below.
    const bool moved = std::exchange(m_LastPosition, position) != position;

    if (cell == m_Route.back()) {
        Stop();
        if (m_bAnnounceArrival) PostSystemMessage("Đã đến nơi cần đến."_tcvn);
    } else if (cell == m_Waypoint) {
        OnWaypoint(cell);
    } else if (!moved) {
        OnStandstill(cell);
    }
}

void AutoPathFinder::OnWaypoint(MapPoint cell) {
    // There is no next cell when this one is missing from the route or is its last. The eleventh
    // such step since the last Stop drops the route.
    if (const auto next = GetNextCellInPath(cell)) {
        SendOn(cell, *next);
    } else if (++m_nStuckCount > kMaxStuckSteps) {
        Stop();
    }
}

// The character was held up, or pushed off the route.
void AutoPathFinder::OnStandstill(MapPoint cell) {
    auto next = GetNextCellInPath(cell);
    if (!next) {
        if (++m_nReplanCount == kStandstillsPerReplan) {
            // The target is passed by value, which matters because GoTo empties the route before
            // using it. Its Stop also sets the replan count back to 0.
            GoTo(m_Route.back(), false, true);
            return;
        }
        // Off the route, the character is sent to the cell after the waypoint it failed to reach.
        next = GetNextFirstCellInPath(m_Waypoint);
    } else if (*next == m_Waypoint) {
        // The same long run has just failed, so only the next single cell is tried.
        next = GetNextFirstCellInPath(cell);
    }
    if (next) SendOn(cell, *next);
}

void AutoPathFinder::SendOn(MapPoint from, MapPoint to) {
    m_Waypoint = to;
    RunTo({AimInCell(from.x, to.x, m_LastPosition.x), AimInCell(from.y, to.y, m_LastPosition.y)});
}

// The end of the straight or diagonal stretch that lies ahead of a cell of the route.
std::optional<MapPoint> AutoPathFinder::GetNextCellInPath(MapPoint cell) const {
    const auto here = std::ranges::find(m_Route, cell);
    // 0 when the cell is not on the route and 1 when it is the last; neither has a way ahead.
    const auto left = m_Route.end() - here;
    if (left < 2) return std::nullopt;
    if (left == 2) return m_Route.back();

    const auto axesOfStepTo = [](auto to) { return std::pair(to->x != to[-1].x, to->y != to[-1].y); };
    // The stretch is measured from the step into the second cell ahead; the step before it is not
    // compared. On (0,0), (1,0), (2,0), (3,0), (4,1) the first cell leads to (3,0), because the
    // step after that changes both axes.
    const auto first = here + 2;
    auto last = first;
    while (last + 1 != m_Route.end() && last - first < kLongestStretch &&
           axesOfStepTo(last + 1) == axesOfStepTo(first)) {
        ++last;
    }
    return *last;
}

std::optional<MapPoint> AutoPathFinder::GetNextFirstCellInPath(MapPoint cell) const {
    const auto here = std::ranges::find(m_Route, cell);
    if (m_Route.end() - here < 2) return std::nullopt;
    return here[1];
}

std::vector<KRPosition2> AutoPathFinder::GetWalkingPos() const {
    const MapPoint here = CellOf(BodyPosition());
    const auto nearest = std::ranges::min_element(
        m_Route, {}, [&](MapPoint cell) { return std::abs(cell.x - here.x) + std::abs(cell.y - here.y); });

    std::vector<KRPosition2> points;
    // On an empty route the index starts at 1 with a size of 0, so the list stays empty.
    for (size_t i = nearest - m_Route.begin() + 1; i < m_Route.size(); ++i) {
        // Counting from the start of the whole route keeps the marks in place as the character
        // advances. From cell 7 of 18 they are 10, 15 and the last, 17.
        if (i % kCellsPerMark == 0 || i + 1 == m_Route.size()) {
            points.push_back({m_Route[i].x * kCellSize, m_Route[i].y * kCellSize});
        }
    }
    return points;
}
