// Which characters a missile touches and hits.
#include <algorithm>

#include "core/npc/npc.h"
#include "core/npc/npc_relation.h"
#include "core/npc/npc_set.h"
#include "core/skill/missile.h"
#include "core/skill/skill.h"
#include "core/world/sub_world.h"

namespace {

// In map units: a higher missile flies over everyone, and a character that jumps higher escapes hostile ones.
constexpr int kHighestTouchingMissle = 20;
constexpr int kHighestTouchedEnemy = 19;

// No cell farther away than this is in a neighbouring region.
constexpr int kMaxCellRange = 2 * kRegionCellsY;

// The missiles of these skills touch only what stands on their own cell, unless their range is above 1.
constexpr int kPreciseSkills[] = {117, 1409, 1410, 1411, 1412};

}  // namespace

RegionPosition KMissle::GetOffsetAxis(const RegionPosition& from, int cellsX, int cellsY) const {
    return SubWorld[m_nSubWorld].WrapCell({from.region, from.cellX + cellsX, from.cellY + cellsY});
}

bool KMissle::CanReach(const KNpc& npc, const RegionPosition& cell) const {
    if (npc.m_Place.cellX != cell.cellX || npc.m_Place.cellY != cell.cellY) return false;
    return (m_pSkill->GetRelationMask() & RELATION_ENEMY) == 0 || npc.m_nHeight <= kHighestTouchedEnemy;
}

bool KMissle::CanTouch(const KNpc& npc, const RegionPosition& cell) const {
    return CanReach(npc, cell) &&
           (NpcSet.GetRelation(m_Launch.launcher, npc.m_nIndex) & m_pSkill->GetRelationMask()) != 0;
}

// Looks for the first character in reach.
void KMissle::CheckCollision() {
    if (m_nHeight > kHighestTouchingMissle) return;

    const bool near = m_Settings.collideRange <= 1;
    const bool precise = near && std::ranges::count(kPreciseSkills, m_pSkill->GetSkillId()) != 0;
    const int range = precise ? 0 : std::clamp(m_Settings.collideRange, -1, kMaxCellRange);
    const int mask = m_pSkill->GetRelationMask();
    // Nothing changes until something is touched, so the launcher's side of the relation holds meanwhile.
    const KNpcRelations relations(m_Launch.launcher);
    const KSubWorld& world = SubWorld[m_nSubWorld];
    for (int x = -range; x <= range; ++x) {
        for (int y = -range; y <= range; ++y) {
            // As GetOffsetAxis, here where the position can stay in registers.
            const RegionPosition cell = world.WrapCell({m_Place.region, m_Place.cellX + x, m_Place.cellY + y});
            const KRegion* region = world.GetRegion(cell.region);
            const int count = region ? region->NpcsOnCell(cell.cellX, cell.cellY) : 0;
            if (count == 0) continue;
            // Most occupied cells hold one character, asked about here without a call.
            const int npc = count == 1 ? relations.IfRelated(region->SoleNpcOnCell(cell.cellX, cell.cellY), mask)
                                       : region->FindNpc(cell.cellX, cell.cellY, relations, mask);
            if (npc == 0 || !CanReach(Npc[npc], cell)) continue;

            if (near && m_Settings.damageRange == 1) {
                ProcessCollision(cell, 1);
            } else {
                ProcessCollision();
            }
            return DoCollision(npc);
        }
    }
}

void KMissle::ProcessCollision() {
    if (!m_pSkill->GetSettings().clientSend) ProcessCollision(m_Place, m_Settings.damageRange);
}

// One damage pass over a square of cells, `range` across.
void KMissle::ProcessCollision(const RegionPosition& centre, int range) {
    if (m_Settings.damageInterval != 0) {
        const int64_t now = g_SubWorldSet.m_nLoopCount;
        if (now < m_Hits.nextDamageFrame) return;
        m_Hits.nextDamageFrame = now + m_Settings.damageInterval;
    }
    if (range <= 0) return;

    const int reach = std::min(range / 2, kMaxCellRange);
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            const RegionPosition cell = GetOffsetAxis(centre, x, y);
            const KRegion* region = SubWorld[m_nSubWorld].GetRegion(cell.region);
            if (!region || region->NpcsOnCell(cell.cellX, cell.cellY) == 0) continue;
            for (const int npc : region->Npcs()) {
                if (CanTouch(Npc[npc], cell) && !Hit(npc)) return;
            }
        }
    }
}

// False when the pass must end.
bool KMissle::Hit(int npc) {
    if (m_Settings.damageInterval == 0) {
        if (std::ranges::count(m_Hits.once, npc) != 0) return true;
        const auto free = std::ranges::find(m_Hits.once, 0);
        if (free == m_Hits.once.end()) return false;
        *free = npc;
    }
    if (!CheckCanDamage(npc)) return true;

    if (!Npc[npc].m_Condition.invisible) {
        const MapPoint at = Npc[npc].GetMpsPos();
        m_Res.CreateSpecialEffect(MS_COLLISION, {at.x, at.y, m_nHeight}, m_Launch.direction,
                                  m_Settings.hitFollowsTarget ? npc : 0);
    }
    PushNpcInDamageStack(npc);

    if (m_Hits.remaining > 0 && --m_Hits.remaining == 0) {
        if (m_Settings.vanishOnCollision) DoVanish();
        return false;
    }
    return m_eStatus != MS_VANISH;
}

void KMissle::DoCollision(int npc) {
    m_pSkill->Collidsion(*this);
    if (m_Settings.vanishOnCollision) {
        VanishWithEffect();
    } else if (!m_Res.HasEffects()) {
        const MapPoint at = Npc[npc].GetMpsPos();
        m_Res.CreateSpecialEffect(MS_COLLISION, {at.x, at.y, m_nHeight}, m_Launch.direction, 0);
    }
}

bool KMissle::CheckRepeatDamage(int npc) const { return std::ranges::count(m_Hits.stack, npc) != 0; }

bool KMissle::CheckCanDamage(int npc) const { return m_Settings.moveKind == MOVE_STAND || !CheckRepeatDamage(npc); }

void KMissle::PushNpcInDamageStack(int npc) {
    if (CheckRepeatDamage(npc)) return;
    m_Hits.stackPosition = (m_Hits.stackPosition + 1) % kRememberedHits;
    m_Hits.stack[m_Hits.stackPosition] = npc;
}
