// Where the automatic play keeps the character: near its captain, around a fixed point or on a round of patrol points.
#pragma once

#include <cstdint>
#include <optional>

#include "core/autoplay/auto_play_settings.h"

// The disc that targets and objects must lie in.
struct HuntingRange {
    MapPoint center;
    int radius = 0;

    bool Holds(MapPoint point, int margin = 0) const { return Distance(center, point) - int64_t{margin} <= radius; }
};

class HuntingGround {
public:
    explicit HuntingGround(const AutoPlaySettings& settings) : m_Settings(settings) {}

    // The position of the team's captain, if it is to be followed and is in sight.
    std::optional<MapPoint> FindLeader() const;
    // Nothing when there is no limit.
    std::optional<HuntingRange> GetRange() const;
    // For a step with nothing else to do: walks back to the fixed point, or on to the next patrol point.
    void Roam();

private:
    bool StaysOnThisMap() const;
    std::optional<int> GetPatrolIndex() const;

    const AutoPlaySettings& m_Settings;
    int m_nPatrolIndex = 0;
};
