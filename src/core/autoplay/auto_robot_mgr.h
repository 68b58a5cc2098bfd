// The route manager, which walks the player's character to a chosen cell of the current map.
#pragma once

#include <vector>

#include "scene/paint_records.h"

enum class enRobotMode { Idle = 1, Walking = 2, Waiting = 5 };

enum class AutoRunResult { Started = 0, TooSoon = 2 };

class AutoRobotMgr {
public:
    static AutoRobotMgr& Singleton() {
        static AutoRobotMgr manager;
        return manager;
    }

    // Prepares the path finder; called once when the core is created.
    void InitAStar();

    // Plans a route to a cell of the obstacle grid. A call within 500 ms of the one before does nothing.
    AutoRunResult AutoRunTo(int cellX, int cellY, int resolution, bool reportFailure, bool keepTarget,
                            bool announceArrival);

    // Going from walking to idle stops the character.
    void SetMode(enRobotMode mode, enRobotMode nextMode = enRobotMode::Idle);
    enRobotMode GetMode() const { return m_Mode; }

    // One logic step; called by the scene place.
    void Activate();

    // Called whenever the server places the player's character again.
    void ReCalculatePath();

    // Forgets the destination.
    void StopMapSearch();

    // Replaces the list by map points along the rest of the route; empty when none is walked.
    void GetWalkingPos(std::vector<KRPosition2>& points) const;

private:
    enRobotMode m_Mode = enRobotMode::Idle;
};
