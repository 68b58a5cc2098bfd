// Finding characters by name, by distance and by the point that was touched.
#include <algorithm>
#include <cstdlib>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/options.h"
#include "core/player/player.h"
#include "core/ui_records.h"
#include "core/world/sub_world.h"

namespace {

// Map units.
constexpr int kPickHeight = 120;
constexpr int kPickDepth = 180;  // how far below the touched ground a character's feet may be
// The list of shown players starts from this distance, so a player this far away or farther does
// not get a place.
constexpr int kShownPlayerRange = 800;

// The option is counted in tens: 30 stands for three players.
constexpr int kOptionPerShownPlayer = 10;

// Stops at the first match in the order of the used list, so with several matches the result is
// neither the nearest nor the best. 0 means that none matched.
template <typename Predicate>
int FindFirst(const KLinkArray& used, Predicate matches) {
    for (const int index : used) {
        if (matches(Npc[index])) return index;
    }
    return 0;
}

bool IsOfTemplate(const KNpc& npc, int settingIndex) {
    return settingIndex == KNpcSet::kAnyTemplate || npc.m_nSettingIdx == settingIndex;
}

// IsKindPlayer holds for anyone's player character and IsPlayer for the local one, so this leaves
// the other players that stand on the map.
bool IsOtherPlayer(const KNpc& npc) { return npc.IsKindPlayer() && !npc.IsPlayer() && npc.IsOnMap(); }

// Turns away hidden players and those already in the local team, whether as captain or member. A
// local player in the novice camp may invite novices only; from another camp the invited player's
// camp does not matter.
bool CanBeInvited(const KNpc& npc) {
    const KTeam& team = g_Team[0];
    const int id = static_cast<int>(npc.GetID());
    if (!IsOtherPlayer(npc) || npc.GetPlayerInfo().hidden) return false;
    if (id == team.m_nCaptain || team.FindMemberID(id) != KTeam::kNone) return false;
    return LocalPlayer().Body().GetCamp() != CAMP_NOVICE || npc.GetCamp() == CAMP_NOVICE;
}

// Serves both for counting and for filling, with the same test, so a caller can ask for the count
// first and then pass a span of that size.
int ListPlayers(const KLinkArray& used, bool (*accepts)(const KNpc&), std::span<KUiPlayerItem> items) {
    size_t count = 0;
    for (const int index : used) {
        const KNpc& npc = Npc[index];
        if (!accepts(npc)) continue;
        if (!items.empty()) {
            items[count] = {.name = npc.m_strName,
                            .id = npc.GetID(),
                            .index = index,
                            .menuState = npc.GetMenuState(),
                            .level = npc.m_nLevel};
        }
        // With an empty span the size is 0, which the raised count never equals, so the walk goes
        // on and counts everyone. With a span of 5 it stops after the fifth entry, before writing
        // past the end.
        if (++count == items.size()) break;
    }
    return static_cast<int>(count);
}

// Within a region the offsets are subtracted before they are rounded.
MapPoint Separation(const KNpc& a, const KNpc& b) {
    const RegionPosition& from = b.m_Place;
    const RegionPosition& to = a.m_Place;
    if (from.region == to.region) {
        // Offsets of 2.0 and 1.9 units differ by 0 here, while rounding each one first would give
        // 2 - 1 = 1.
        return {(to.cellX - from.cellX) * kCellSize + ((to.offX - from.offX) >> kOffsetShift),
                (to.cellY - from.cellY) * kCellSize + ((to.offY - from.offY) >> kOffsetShift)};
    }
    // Across regions the cells and offsets have different origins, so whole map positions are
    // compared.
    const MapPoint first = a.GetMpsPos();
    const MapPoint second = b.GetMpsPos();
    return {first.x - second.x, first.y - second.y};
}

}  // namespace

int KNpcSet::FindHost(int settingIndex, std::string_view name, NPCKIND kind) const {
    return FindFirst(m_UseIdx, [&](const KNpc& npc) {
        return npc.GetKind() == kind && npc.m_strName == name && IsOfTemplate(npc, settingIndex);
    });
}

int KNpcSet::FindNpcOwner(int settingIndex, std::string_view hostName, NPCKIND kind) const {
    return FindFirst(m_UseIdx, [&](const KNpc& npc) {
        return npc.GetKind() == kind && npc.GetHostName() == hostName && IsOfTemplate(npc, settingIndex);
    });
}

int KNpcSet::GetDistance(int a, int b) {
    // Separation already gives the difference, so its length is measured from the zero point.
    // Callers must test for -1 before comparing, since it is less than any real distance.
    return Npc[a].m_nSubWorld == Npc[b].m_nSubWorld ? Distance({}, Separation(Npc[a], Npc[b])) : -1;
}

int KNpcSet::GetDistanceSquare(int a, int b) {
    return Npc[a].m_nSubWorld == Npc[b].m_nSubWorld ? DistanceSquared({}, Separation(Npc[a], Npc[b])) : -1;
}

int KNpcSet::GetAroundPlayer(std::span<KUiPlayerItem> items) const {
    return ListPlayers(m_UseIdx, IsOtherPlayer, items);
}

int KNpcSet::GetAroundPlayerForTeamInvite(std::span<KUiPlayerItem> items) const {
    return ListPlayers(m_UseIdx, CanBeInvited, items);
}

// Gives the first ally below the limit, not the most wounded one. Sharing a team id or being a
// companion only makes a character a candidate: GetRelation must also call it an ally.
int KNpcSet::GetAroundPlayerForCure(int lifePercentLimit) const {
    const KNpc& own = LocalPlayer().Body();
    return FindFirst(m_UseIdx, [&](const KNpc& npc) {
        const bool teamMate = IsOtherPlayer(npc) && npc.GetPlayerInfo().teamId == own.GetPlayerInfo().teamId;
        const bool companion = npc.GetKind() == KIND_COMPANION && npc.IsOnMap();
        // Without a maximum no percentage can be formed, and the life counts as 0, which is below
        // any positive limit.
        const int life = npc.m_Cur.lifeMax != 0 ? npc.GetLifePercent() : 0;
        return (teamMate || companion) && life < lifePercentLimit &&
               GetRelation(own.m_nIndex, npc.m_nIndex) == RELATION_ALLY;
    });
}

// The touch is a ray that comes down at a slant; a character is hit where the ray passes above its feet.
int KNpcSet::SearchNpcAt(int viewX, int viewY, int relationMask, int limit) const {
    const MapPoint ground = CurrentWorld().GetMpsByLocalPosition(viewX, viewY, 0);
    const MapPoint raised = CurrentWorld().GetMpsByLocalPosition(viewX, viewY, kPickHeight);
    int nearest = 0;
    for (const int index : m_UseIdx) {
        const KNpc& npc = Npc[index];
        // Client-only characters and bystanders cannot be picked, whatever the mask says.
        if (!npc.IsOnMap() || npc.IsClientOnly() || npc.GetKind() == KIND_BYSTANDER) continue;
        const MapPoint feet = npc.GetMpsPos();
        if (feet.y < ground.y || feet.y > ground.y + kPickDepth) continue;

        const int rayX = ground.x + (ground.x - raised.x) * (ground.y - feet.y) / (ground.y - raised.y);
        const int miss = std::abs(rayX - feet.x);
        // The relation is asked last, only for a character that would beat the best so far.
        if (miss < limit && (GetRelation(LocalPlayer().m_nIndex, index) & relationMask) != 0) {
            // Each hit narrows the limit: starting from 40, a miss of 25 is taken, then one of 30
            // is refused and one of 10 replaces it. On a tie the earlier one stays.
            limit = miss;
            nearest = index;
        }
    }
    return nearest;
}

// 0 stands for no limit.
int KNpcSet::GetShownPlayerLimit() {
    // An option of 35 gives 3 players and 250 is held to 10, the size of the list; from 0 to 9 it
    // gives 0.
    return std::clamp(GetCoreOption(OPTION_PLAYERS_SHOWN) / kOptionPerShownPlayer, 0, kMaxShownPlayers);
}

// Keeps the nearest players in one pass by replacing the farthest kept one. With two places and
// players at 300, 500 and 400, the distances go from 800, 800 to 300, 800, then 300, 500, then
// 300, 400.
void KNpcSet::UpdateShownPlayers() {
    const int limit = GetShownPlayerLimit();
    if (limit == 0) return;

    m_ShownPlayers = {};
    std::array<int, kMaxShownPlayers> distances;
    distances.fill(kShownPlayerRange);  // so an empty place is taken before any other
    for (const int index : m_UseIdx) {
        if (!IsOtherPlayer(Npc[index])) continue;
        const int distance = GetDistance(index, LocalPlayer().m_nIndex);
        // Only the first places up to the limit compete; the rest stay 0, and IsPlayerShown does
        // not read them.
        const auto farthest = std::max_element(distances.begin(), distances.begin() + limit);
        if (distance > 0 && distance < *farthest) {
            *farthest = distance;
            m_ShownPlayers[farthest - distances.begin()] = index;
        }
    }
}

// Answers from the list as the last UpdateShownPlayers left it. The local player is not put in
// that list, so under a limit the answer for its own slot is false.
bool KNpcSet::IsPlayerShown(int index) const {
    const int limit = GetShownPlayerLimit();
    return limit == 0 || std::count(m_ShownPlayers.begin(), m_ShownPlayers.begin() + limit, index) > 0;
}
