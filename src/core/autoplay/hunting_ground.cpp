/*
 * Decides where the character belongs and walks it there. GetRange takes the first that applies of
 * the captain, the fixed point and the patrol point as the centre of the allowed disc, while Roam
 * walks to the fixed point or round the patrol. Only the patrol index is kept between calls, and
 * only Roam changes it; the rest is worked out anew from settings and positions.
 */
#include "core/autoplay/hunting_ground.h"

#include "core/autoplay/surroundings.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kArrivalDistance = 50;

bool IsOnThisMap(const MapSpot& spot) { return spot.IsSet() && spot.mapId == CurrentWorld().m_nMapId; }

// Searches the character's own region and then its neighbours, so anyone further away counts as
// not found, which is 0.
int FindNpcNamed(const GameText& name) {
    const KSubWorld& world = CurrentWorld();
    const KRegion* own = world.GetRegion(LocalPlayer().Body().m_Place.region);
    if (!own || name.empty()) return 0;
    if (const int npc = own->SearchNpcName(name)) return npc;
    for (const int slot : own->m_nNeighbour) {
        const KRegion* region = world.GetRegion(slot);
        if (const int npc = region ? region->SearchNpcName(name) : 0) return npc;
    }
    return 0;
}

std::optional<HuntingRange> RangeAround(MapPoint center, int radius) {
    // A centre with a zero coordinate counts as no place, and no range means no limit.
    if (center.x == 0 || center.y == 0) return std::nullopt;
    return HuntingRange{center, radius};
}

// False when the character is there already.
bool WalkTo(MapPoint point) {
    KNpc& body = LocalPlayer().Body();
    if (Distance(body.GetMpsPos(), point) <= kArrivalDistance) return false;
    body.ClientGotoPos(point.x, point.y);
    return true;
}

}  // namespace

std::optional<MapPoint> HuntingGround::FindLeader() const {
    const KPlayer& player = LocalPlayer();
    if (!m_Settings.m_bFollowLeader || !player.m_cTeam.m_bInTeam || player.Body().GetPlayerInfo().noFollowing) {
        return std::nullopt;
    }
    const int leader = FindNpcNamed(g_Team[0].m_Lines[0].name);
    // A character that bears the captain's name but is an enemy is not followed.
    if (leader == 0 || IsEnemy(leader)) return std::nullopt;
    return Npc[leader].GetMpsPos();
}

std::optional<HuntingRange> HuntingGround::GetRange() const {
    if (const auto leader = FindLeader()) return RangeAround(*leader, m_Settings.m_nLeaderRange);
    if (StaysOnThisMap()) return RangeAround(m_Settings.m_nStayPoint.at, m_Settings.m_nStayRadius);
    const auto index = GetPatrolIndex();
    if (!index || !IsOnThisMap(m_Settings.m_nPatrolPoint[*index])) return std::nullopt;
    return RangeAround(m_Settings.m_nPatrolPoint[*index].at, m_Settings.m_nPatrolRadius);
}

void HuntingGround::Roam() {
    if (StaysOnThisMap()) {
        WalkTo(m_Settings.m_nStayPoint.at);
    } else if (const auto index = GetPatrolIndex()) {
        const MapSpot& point = m_Settings.m_nPatrolPoint[*index];
        // Reaching the point, or finding it on another map, only moves the index; the walk to the
        // next point starts with the next call. The index may become kListSize here, which the
        // modulo in GetPatrolIndex brings back to 0.
        m_nPatrolIndex = IsOnThisMap(point) && WalkTo(point.at) ? *index : *index + 1;
    }
}

bool HuntingGround::StaysOnThisMap() const { return m_Settings.m_bStayAtPoint && IsOnThisMap(m_Settings.m_nStayPoint); }

// The entry of the point now visited: the next one that is set, going round.
std::optional<int> HuntingGround::GetPatrolIndex() const {
    if (!m_Settings.m_bPatrol) return std::nullopt;
    for (int ahead = 0; ahead < AutoPlaySettings::kListSize; ++ahead) {
        // Starts at the stored index itself, so the point being walked to stays the same from call
        // to call as long as it is set.
        const int index = (m_nPatrolIndex + ahead) % AutoPlaySettings::kListSize;
        if (m_Settings.m_nPatrolPoint[index].IsSet()) return index;
    }
    return std::nullopt;
}
