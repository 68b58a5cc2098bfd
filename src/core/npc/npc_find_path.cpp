#include "core/npc/npc_find_path.h"

#include <array>
#include <cstdint>
#include <span>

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

// The tries of a detour, in their order, by the nearest of the eight to the wanted direction. A detour starts with the
// nearest itself and then turns ever further, first toward larger directions and then toward smaller ones.
using StartTries = std::array<uint8_t, 1 + 2 * kMaxTurn>;
constexpr std::array<StartTries, kNeighbourCount> kStartTries = [] {
    std::array<StartTries, kNeighbourCount> tries{};
    for (int nearest = 0; nearest < kNeighbourCount; ++nearest) {
        tries[nearest][0] = static_cast<uint8_t>(Dir8To64(nearest));
        for (int turn = 1; turn <= kMaxTurn; ++turn) {
            tries[nearest][2 * turn - 1] = static_cast<uint8_t>(Dir8To64(nearest + turn));
            tries[nearest][2 * turn] = static_cast<uint8_t>(Dir8To64(nearest - turn));
        }
    }
    return tries;
}();

// The side that a detour keeps, when its start found the way free at that try.
constexpr int SideOfStartTry(int wanted, int found) {
    if (found == 0) return LeansToLarger(wanted) ? -1 : 1;
    return found % 2 == 1 ? 1 : -1;
}

// A detour that goes on turns from the nearest of the eight to one side only. The nearest is passed over when it lies
// on the wrong side of the wanted direction, or when it is the wanted direction itself, which is blocked. In a crowd,
// characters detour to either side of every direction, so the tries are looked up by side (smaller, larger) and wanted
// direction rather than chosen by branches.
struct SideTries {
    std::array<uint8_t, 1 + kMaxTurn> directions;
    uint8_t count;
};
constexpr std::array<std::array<SideTries, kDirectionCount>, 2> kSideTries = [] {
    std::array<std::array<SideTries, kDirectionCount>, 2> tries{};
    for (const int side : {-1, 1}) {
        for (int wanted = 0; wanted < kDirectionCount; ++wanted) {
            const bool wrongSide = LeansToLarger(wanted) == (side > 0);
            const int firstTurn = (wrongSide || IsOneOfEight(wanted)) ? 1 : 0;
            SideTries& these = tries[side > 0][wanted];
            for (int turn = firstTurn; turn <= kMaxTurn; ++turn) {
                these.directions[these.count++] =
                    static_cast<uint8_t>(Dir8To64(ToEightDirections(wanted) + side * turn));
            }
        }
    }
    return tries;
}();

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
    const StartTries& tries = kStartTries[ToEightDirections(wanted)];
    const int found = probe.FirstFree(tries, step);
    if (found < 0) return Result::kStop;
    dir = tries[found];
    m_bDetouring = true;
    m_nDetourSteps = 0;
    m_nSide = SideOfStartTry(wanted, found);
    return Result::kGo;
}

KNpcFindPath::Result KNpcFindPath::ContinueDetour(const KBarrierProbe& probe, int wanted, int step, int& dir) {
    if (m_nDetourSteps < kMaxDetourSteps) {
        ++m_nDetourSteps;
        const SideTries& sideTries = kSideTries[m_nSide > 0][wanted];
        const std::span<const uint8_t> tries(sideTries.directions.data(), sideTries.count);
        const int found = probe.FirstFree(tries, step);
        if (found >= 0) {
            dir = tries[found];
            return Result::kGo;
        }
    }
    m_bDetouring = false;
    m_nDetourSteps = 0;
    return Result::kStop;
}
