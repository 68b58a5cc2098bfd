/*
 * Lays the children of one cast out over a shape on the map: a wall, line, fan, circle, disc or
 * square. Each shape works out a point, a heading and an index for a child, and the skill's
 * baseSkill setting then decides whether that child is a missile or a cast of another skill.
 * Missiles pass through Launch, which takes a pool slot and has the skill fill it, after which the
 * shape may set the flight vector. The index serves only to stagger the delays.
 */
#include "core/skill/missile_forms.h"

#include <algorithm>
#include <cmath>

#include "core/npc/npc.h"
#include "core/skill/missile.h"
#include "core/skill/missile_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"

namespace {

// The kinds that most forms send off in their direction.
constexpr std::initializer_list<eMissleMoveKind> kFlyingKinds = {MOVE_LINE, MOVE_HOMING, MOVE_ROLL_BACK};

// Catches negative coordinates only; a missile's point that lies on no loaded region is turned
// down later by MissleSet.Add.
bool IsOffMap(MapPoint point) { return point.x < 0 || point.y < 0; }

bool IsOfKind(const KMissle& missile, std::initializer_list<eMissleMoveKind> kinds) {
    return std::ranges::count(kinds, missile.m_Settings.moveKind) != 0;
}

MapPoint PointToward(MapPoint from, MapPoint to, int distance) {
    // The unit vector is in fixed point, so the product is shifted back by kOffsetShift, and 64
    // bits keep it from overflowing before that. The shift rounds down: a product of -1 gives -1,
    // not 0.
    const MapPoint unit = UnitVector(from, to);
    return {static_cast<int>(from.x + (int64_t{unit.x} * distance >> kOffsetShift)),
            static_cast<int>(from.y + (int64_t{unit.y} * distance >> kOffsetShift))};
}

// Throws the missile so that it comes down after `distance` map units.
void Lob(KMissleSettings& missile, int distance) {
    // A speed of 0 would divide by zero below. With distance 320, speed 10 and acceleration 100
    // the flight takes 32 steps, and heightSpeed becomes 100 * 31 / 2 = 1550.
    if (missile.speed <= 0) return;
    missile.heightSpeed = static_cast<int>(int64_t{missile.heightAcceleration} * (distance / missile.speed - 1) / 2);
}

}  // namespace

// Keeps references to the skill and its settings, so the skill must outlive this object; the
// parameters are copied.
KMissleForms::KMissleForms(const KSkill& skill, const TSkillParam& param)
    : m_Skill(skill), m_Settings(skill.GetSettings()), m_Param(param) {}

// Param1 is the spacing; with Param2 the missiles face across the wall.
void KMissleForms::CastWall(int direction, MapPoint centre) const {
    const int facing = m_Settings.param2 != 0 ? WrapDirection(direction - kQuarterTurn) : direction;
    // With 4 children at spacing 32 the offsets are -64, -32, 0 and 32, so the wall reaches one
    // spacing further on the negative side.
    int offset = -m_Settings.childCount * m_Settings.param1 / 2;
    for (int i = 0; i < m_Settings.childCount; ++i) {
        const MapPoint point = PointAlong(centre, direction, offset);
        if (!IsOffMap(point) && Place(point, facing, i, kFlyingKinds)) offset += m_Settings.param1;
    }
}

// Param1 is the spacing.
void KMissleForms::CastLine(int direction, MapPoint origin) const {
    for (int i = 0; i < m_Settings.childCount; ++i) {
        // Counting from 1 keeps the origin itself free: at spacing 32 the children stand 32, 64
        // and 96 units ahead.
        Place(PointAlong(origin, direction, (i + 1) * m_Settings.param1), direction, i, kFlyingKinds);
    }
}

void KMissleForms::CastExtractiveLineMissle(int direction, MapPoint origin, MapPoint target) const {
    if (!m_Settings.baseSkill) return CastLine(direction, origin);

    for (int i = 0; i < m_Settings.childCount; ++i) {
        const MapPoint point = PointAlong(origin, direction, (i + 1) * m_Settings.param1);
        // Drops this child alone, whereas a failed Launch below ends the whole line.
        if (IsOffMap(point)) continue;
        KMissle* missile = Launch(point, direction, i);
        if (!missile) return;
        // The vector runs from the origin rather than from each missile's own point, so the
        // missiles fly parallel to each other.
        if (IsOfKind(*missile, {MOVE_LINE, MOVE_HOMING, MOVE_PARABOLA})) {
            missile->SetFlightVector(UnitVector(origin, target));
        }
        if (IsOfKind(*missile, {MOVE_PARABOLA})) Lob(missile->m_Settings, Distance(origin, target));
    }
}

void KMissleForms::CastSpread(int direction, MapPoint origin) const {
    if (IsNpcIndex(m_Param.target) && Npc[m_Param.target].m_nIndex > 0) {
        CastExtractiveSpreadMissle(direction, origin, Npc[m_Param.target].GetMpsPos());
    } else {
        Fan(direction, origin);
    }
}

void KMissleForms::CastExtractiveSpreadMissle(int direction, MapPoint origin, MapPoint target) const {
    // The target decides only whether the fan is cast: the point at the starting radius toward it
    // must not be off the map. The headings still come from the direction.
    if (!IsOffMap(PointToward(origin, target, m_Settings.param2))) Fan(direction, origin);
}

// Param1 is the angle between neighbours, Param2 the radius at which they start.
void KMissleForms::Fan(int direction, MapPoint origin) const {
    int turns = m_Settings.childCount / 2;
    for (int i = 0; i < m_Settings.childCount; ++i) {
        // With 5 children, an angle of 2 and direction 10, turns runs from 2 down to -2 and the
        // headings are 6, 8, 10, 12 and 14.
        const int heading = WrapDirection(direction - turns * m_Settings.param1);
        const MapPoint point = PointAlong(origin, heading, m_Settings.param2);
        if (IsOffMap(point)) continue;

        if (!m_Settings.baseSkill) {
            // Child skills are cast at the origin itself; the radius moves missiles only.
            CastChild(origin, i, m_Param.parentMissle);
        } else if (KMissle* missile = Launch(point, heading, i)) {
            missile->SetFlightVector(UnitVector(heading));
        } else {
            continue;
        }
        --turns;
    }
}

// Param2 is the radius.
void KMissleForms::CastCircle(int direction, MapPoint centre) const {
    for (int i = 0; i < m_Settings.childCount; ++i) {
        // The division drops its remainder: of 64 directions, 5 children take steps of 12, which
        // leaves 16 between the last and the first.
        const int heading = WrapDirection(direction + i * (kDirectionCount / m_Settings.childCount));
        Place(PointAlong(centre, heading, m_Settings.param2), heading, i, {MOVE_LINE, MOVE_HOMING});
    }
}

// A filled disc, as many points across as the skill has children. Param1 is the spacing.
void KMissleForms::CastRound(int direction, MapPoint centre) const {
    const int across = m_Settings.childCount;
    const int spacing = std::max(m_Settings.param1, 1);
    for (int row = -(across / 2); row <= across / 2; ++row) {
        // The root is never taken of a negative number, as row stays within half of across. For 5
        // across, the rows hold 3, 5, 5, 5 and 3 points.
        const int halfWidth = static_cast<int>(std::sqrt(static_cast<float>(across * across / 4 - row * row)));
        for (int column = -halfWidth; column <= halfWidth; ++column) {
            PlaceInGrid({centre.x + column * spacing, centre.y + row * spacing}, direction, column + row * across);
        }
    }
}

// A square of cells. With Param1 at 1 the missiles leave its corners out.
void KMissleForms::CastZone(int direction, MapPoint centre) const {
    const int side = m_Settings.childCount;
    // A single cell sits right on the centre; a larger square starts half its width before it.
    const int margin = side == 1 ? 0 : side * kCellSize / 2;
    const bool rounded = m_Settings.baseSkill && m_Settings.param1 == 1;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // For a side of 5 the limit is 25 / 4 = 6, so just the four corner cells, at a squared
            // distance of 8, are left out.
            if (rounded && DistanceSquared({column, row}, {side / 2, side / 2}) > side * side / 4) continue;
            const MapPoint point = {centre.x - margin + column * kCellSize, centre.y - margin + row * kCellSize};
            PlaceInGrid(point, direction, column + row * side);
        }
    }
}

bool KMissleForms::Place(MapPoint point, int direction, int index,
                         std::initializer_list<eMissleMoveKind> flyingKinds) const {
    if (!m_Settings.baseSkill) {
        // A child skill counts as placed whatever its cast comes to, so a wall moves on to its
        // next point.
        CastChild(point, index, m_Param.parentMissle);
        return true;
    }
    KMissle* missile = Launch(point, direction, index);
    // The kind is read from the missile, whose settings are filled in during Launch. Other kinds
    // keep the flight vector they were created with.
    if (missile && IsOfKind(*missile, flyingKinds)) missile->SetFlightVector(UnitVector(direction));
    return missile != nullptr;
}

// A grid's child skills are cast by the character, because a missile would cast them all where it is.
void KMissleForms::PlaceInGrid(MapPoint point, int direction, int index) const {
    if (m_Settings.baseSkill) {
        Place(point, direction, index, kFlyingKinds);
    } else {
        CastChild(point, index, 0);
    }
}

KMissle* KMissleForms::Launch(MapPoint point, int direction, int index) const {
    // Checked before Add, so that a bad point or template id takes no slot.
    if (IsOffMap(point) || !IsMissleIndex(m_Settings.childId)) return nullptr;
    const int slot = MissleSet.Add(Npc[m_Param.launcher].m_nSubWorld, point.x, point.y);
    if (slot < 0) return nullptr;

    // Add has already put the slot on the map, so it is filled at once, before the caller adjusts
    // it.
    m_Skill.CreateMissle(Missle[slot], {.launcher = m_Param.launcher,
                                        .parentMissle = m_Param.parentMissle,
                                        .target = m_Param.target,
                                        .delay = DelayOf(index),
                                        .direction = direction});
    return &Missle[slot];
}

void KMissleForms::CastChild(MapPoint point, int index, int parentMissle) const {
    const KSkill* child = g_SkillManager.GetOrdinSkill(m_Settings.childId, m_Settings.childLevel);
    if (!child || IsOffMap(point)) return;
    // The launcher type must match the number passed, which is a missile's slot in one case and a
    // character's index in the other.
    if (parentMissle != 0) {
        child->Cast(parentMissle, point.x, point.y, DelayOf(index), SKILL_LT_MISSLE);
    } else {
        child->Cast(m_Param.launcher, point.x, point.y, DelayOf(index), SKILL_LT_NPC);
    }
}

int KMissleForms::DelayOf(int index) const { return m_Param.delay + m_Skill.GetMissleGenerateTime(index); }
