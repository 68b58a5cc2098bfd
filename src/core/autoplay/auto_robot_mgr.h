// The route manager, which walks the player's character to a chosen cell of the current map.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/game_text.h"
#include "core/autoplay/auto_path_finder.h"
#include "scene/paint_records.h"

// Waiting lasts from the planning of a route to the next step, which sets off or reports the failure.
enum class enRobotMode { Idle = 1, Walking = 2, Waiting = 5 };

enum class AutoRunResult { Started = 0, TooSoon = 2 };

class AutoRobotMgr {
public:
    static AutoRobotMgr& Singleton() {
        static AutoRobotMgr manager;
        return manager;
    }

    // Called once, when the core is made.
    void InitAStar() { m_Finder.InitAStar(); }
    size_t GetAStarPoolSize() const { return m_Finder.GetAStarPoolSize(); }

    // Plans a route to a cell of the obstacle grid. A call within 500 ms of the one before does nothing.
    AutoRunResult AutoRunTo(int cellX, int cellY, bool reportFailure, bool keepTarget, bool announceArrival);

    // Becoming idle drops the route, stops a character that was on it and ends the player's auto-path mode.
    void SetMode(enRobotMode mode);
    enRobotMode GetMode() const { return m_Mode; }

    // One logic step; called by the scene place.
    void Activate();

    // Called whenever the server places the player's character again. Every fifth time the route is planned anew.
    void ReCalculatePath();

    // Forgets the destination.
    void StopMapSearch();

    // Replaces the list by map points along the rest of the route; empty when none is walked.
    void GetWalkingPos(std::vector<KRPosition2>& points) const { points = m_Finder.GetWalkingPos(); }

private:
    void Plan(MapPoint destination, bool keepTarget, bool announceArrival);

    enRobotMode m_Mode = enRobotMode::Idle;
    AutoPathFinder m_Finder;
    std::optional<MapPoint> m_Destination;
    int m_nCorrectionCount = 0;
    GameText m_strCharacterName;
    bool m_bReportFailure = false;
    std::optional<int64_t> m_LastRequestTime;  // milliseconds
};
