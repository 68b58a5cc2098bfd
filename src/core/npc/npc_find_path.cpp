#include "core/npc/npc_find_path.h"

#include "core/npc/npc.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kMaxDetourSteps = 30;
constexpr int kMaxDetourStarts = 2;  // the second start for one destination gives up
constexpr int kMaxTurn = 3;          // eighths of a circle: never straight back
constexpr int kNearDestination = 64;

constexpr int Dir8To64(int dir8) { return WrapDirection(dir8 * (kDirectionCount / kNeighbourCount)); }

// Whether the direction lies on the larger side of the nearest of the eight.
constexpr bool LeansToLarger(int dir) { return dir > Dir8To64(ToEightDirections(dir)) && dir < kDirectionCount - 4; }

// A detour goes on only where the wanted direction is blocked, so its tries need not ask again where that direction is
// one of the eight.
constexpr bool IsOneOfEight(int dir) { return Dir8To64(ToEightDirections(dir)) == dir; }

}  // namespace

void KNpcFindPath::Init(int npcIndex) {
    *this = {};
    m_nNpcIndex = npcIndex;
}

void KNpcFindPath::ClearSomeParameter() {
    m_nDetourSteps = 0;
    m_nDetourStarts = 0;
    m_bDetouring = false;
}

bool KNpcFindPath::CheckDistance(MapPoint from, MapPoint to, int step) {
    return DistanceSquared(from, to) >= step * step;
}

// One off the map meets kBarrierUnloaded everywhere.
KBarrierProbe KNpcFindPath::ProbeFrom(const KNpc& npc) {
    return {CurrentWorld(), npc.m_Place, npc.m_ObstacleMode != OBSTACLE_MODE_MAP_ONLY};
}

int KNpcFindPath::CheckBarrier(int dx, int dy) const {
    const KNpc& npc = Npc[m_nNpcIndex];
    return npc.m_ObstacleMode == OBSTACLE_MODE_NONE ? kNoBarrier : ProbeFrom(npc).Test(dx, dy);
}

int KNpcFindPath::CheckStep(const KBarrierProbe& probe, int dir, int step) {
    return probe.Test(step * g_nCos[dir], step * g_nSin[dir]);
}

bool KNpcFindPath::TryDir8(const KBarrierProbe& probe, int dir8, int step, int& dir) {
    if (CheckStep(probe, Dir8To64(dir8), step) != kNoBarrier) return false;
    dir = Dir8To64(dir8);
    return true;
}

KNpcFindPath::Result KNpcFindPath::GetDir(MapPoint from, MapPoint dest, int step, int& dir) {
    if (!CheckDistance(from, dest, step)) {
        ClearSomeParameter();
        return Result::kStop;
    }
    if (dest != m_Dest) {
        ClearSomeParameter();
        m_Dest = dest;
    }

    const int wanted = WrapDirection(DirectionTo(from, dest));
    const KNpc& npc = Npc[m_nNpcIndex];
    const KBarrierProbe probe = ProbeFrom(npc);
    const int barrier = npc.m_ObstacleMode == OBSTACLE_MODE_NONE ? kNoBarrier : CheckStep(probe, wanted, step);
    if (barrier == kNoBarrier) {
        m_bDetouring = false;
        dir = wanted;
        return Result::kGo;
    }
    if (barrier == kBarrierUnloaded) return Result::kOffMap;
    if (m_bDetouring) return ContinueDetour(probe, wanted, step, dir);

    if (!IsWorthADetour(from) || ++m_nDetourStarts >= kMaxDetourStarts) {
        m_nDetourStarts = 0;
        return Result::kStop;
    }
    return StartDetour(probe, wanted, step, dir);
}

// Not when the barrier in the way is likely the very thing that it was sent to. The distance is asked first: it is
// the cheaper question, and in a crowd most detours start far from their destination.
bool KNpcFindPath::IsWorthADetour(MapPoint from) const {
    return CheckDistance(from, m_Dest, kNearDestination) ||
           CurrentWorld().TestBarrier(m_Dest.x, m_Dest.y) == kNoBarrier;
}

KNpcFindPath::Result KNpcFindPath::StartDetour(const KBarrierProbe& probe, int wanted, int step, int& dir) {
    const auto start = [this](int side) {
        m_bDetouring = true;
        m_nDetourSteps = 0;
        m_nSide = side;
        return Result::kGo;
    };
    const int nearest = ToEightDirections(wanted);
    if (TryDir8(probe, nearest, step, dir)) return start(LeansToLarger(wanted) ? -1 : 1);
    for (int turn = 1; turn <= kMaxTurn; ++turn) {
        for (const int side : {1, -1}) {
            if (TryDir8(probe, nearest + side * turn, step, dir)) return start(side);
        }
    }
    return Result::kStop;
}

KNpcFindPath::Result KNpcFindPath::ContinueDetour(const KBarrierProbe& probe, int wanted, int step, int& dir) {
    if (m_nDetourSteps < kMaxDetourSteps) {
        ++m_nDetourSteps;
        // The nearest of the eight is passed over when it lies on the wrong side of the wanted direction, or when it is
        // the wanted direction itself. Both are worked out, so that the choice costs no branch.
        const bool wrongSide = LeansToLarger(wanted) == (m_nSide > 0);
        const int firstTurn = (wrongSide | IsOneOfEight(wanted)) ? 1 : 0;
        for (int turn = firstTurn; turn <= kMaxTurn; ++turn) {
            if (TryDir8(probe, ToEightDirections(wanted) + m_nSide * turn, step, dir)) return Result::kGo;
        }
    }
    m_bDetouring = false;
    m_nDetourSteps = 0;
    return Result::kStop;
}
