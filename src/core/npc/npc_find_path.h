// Steers one walking character around what is directly in its way. It never searches for a route.
#pragma once

#include "scene/geometry.h"

class KBarrierProbe;
class KNpc;

class KNpcFindPath {
public:
    enum class Result { kOffMap = -1, kStop = 0, kGo = 1 };

    void Init(int npcIndex);
    void ClearSomeParameter();

    // The direction (0..63) of the next step of `step` map units.
    Result GetDir(MapPoint from, MapPoint dest, int step, int& dir);

    // The obstacle kind that the character would meet after moving by (dx, dy), in 1/1024 map units; 0 when free.
    int CheckBarrier(int dx, int dy) const;

    // Whether the points are at least one step apart.
    static bool CheckDistance(MapPoint from, MapPoint to, int step);

private:
    // The tries of one decision all start from where the character stands.
    static KBarrierProbe ProbeFrom(const KNpc& npc);
    static int CheckStep(const KBarrierProbe& probe, int dir, int step);
    Result ContinueDetour(const KBarrierProbe& probe, int wanted, int step, int& dir);
    Result StartDetour(const KBarrierProbe& probe, int wanted, int step, int& dir);
    bool IsWorthADetour(MapPoint from) const;

    int m_nNpcIndex = 0;
    MapPoint m_Dest;
    int m_nDetourSteps = 0;
    int m_nDetourStarts = 0;  // for the remembered destination
    int m_nSide = 0;          // +1 turns toward larger directions, -1 toward smaller
    bool m_bDetouring = false;
};
