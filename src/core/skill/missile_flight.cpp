// How a missile moves.
#include <algorithm>
#include <cstdlib>

#include "core/npc/npc.h"
#include "core/skill/missile.h"
#include "core/skill/skill.h"
#include "core/world/sub_world.h"

namespace {

// In map units.
constexpr int kCircleRadius = 30;
constexpr int kSpiralStartRadius = 50;

constexpr int kDefaultAimPeriod = 8;

// Of the map's obstacle kinds, 1 and 3 stop missiles.
bool StopsMissles(int obstacle) { return obstacle == 1 || obstacle == 3; }

}  // namespace

// Checks what ends the flight before moving: an interrupted launcher, an obstacle, the ground,
// then a touched character. The move comes last, so collisions are judged at the place reached in
// the previous step.
void KMissle::OnFly() {
    const bool interrupted = m_pSkill->GetSettings().stopWhenMove == STOP_DURING_FLIGHT && HasLauncherMoved();
    if (interrupted || StopsMissles(SubWorld[m_nSubWorld].TestBarrier(m_Place, 0, 0))) return VanishWithEffect();

    if (m_nHeight <= 0) {
        if (m_Settings.autoExplode) ProcessCollision();
        return VanishWithEffect();
    }
    CheckCollision();
    // A touch may have ended the missile; going on would move one that has already left the scene.
    if (m_eStatus == MS_VANISH) return;

    // A step never crosses more than one cell, so that nothing on the way is missed.
    m_Settings.speed = std::min(m_Settings.speed, kCellSize);
    if (m_Settings.heightAcceleration != 0) Fall();
    if (!Advance()) DoVanish();
}

// Adds the current speed before reducing it: height 100, speed 20 and acceleration 15 give 120,
// then 125, then 115. The height stops at 0, which the next OnFly takes as hitting the ground.
void KMissle::Fall() {
    m_Settings.height = std::max(m_Settings.height + m_Settings.heightSpeed, 0);
    m_Settings.heightSpeed -= m_Settings.heightAcceleration;
    m_nHeight = m_Settings.height >> kOffsetShift;
}

// False when the move leaves the loaded regions.
bool KMissle::Advance() {
    switch (m_Settings.moveKind) {
        case MOVE_STAND: return !m_Settings.staysOnLauncher || JoinLauncher({});
        case MOVE_CIRCLE: return Orbit(m_Settings.speed + kCircleRadius, kCircleRadius);
        // The radius grows by one map unit each step, counted from setup and so including the
        // delay.
        case MOVE_SPIRAL: return Orbit(m_Settings.speed + m_nStep + kSpiralStartRadius, 0);
        case MOVE_HOMING: AimAtTarget(); break;
        case MOVE_ROLL_BACK: TurnBack(); break;
        case MOVE_LINE:
        case MOVE_PARABOLA:
        case MOVE_SINGLE_LINE: break;
        // Other kinds stay in place and live until something else ends them.
        default: return true;
    }
    // Speed in map units times a vector scaled by 1024 gives 1/1024 map units: speed 10 along
    // {1024, 0} moves 10240, or 10 units. The product is 64-bit so that a large speed cannot
    // overflow it.
    return CheckBeyondRegion(int64_t{m_Settings.speed} * m_Vector.x, int64_t{m_Settings.speed} * m_Vector.y);
}

// One sixty-fourth of a turn.
bool KMissle::Orbit(int radius, int centreDistance) {
    const MapPoint now = UnitVector(m_nAngle);
    const MapPoint before = UnitVector(m_nAngle - 1);
    m_nDrawDirection = WrapDirection(m_nAngle + kQuarterTurn);
    m_nAngle = WrapDirection(m_nAngle + (m_Settings.param1 != 0 ? 1 : -1));

    const bool tethered = m_Settings.param2 == 0;
    // A tethered missile is first set beside the launcher, so it follows a walking one. The two
    // vectors add up to nearly twice a unit vector, which puts a circle's offset near 60 map
    // units.
    if (tethered && !JoinLauncher({centreDistance * (now.x + before.x), centreDistance * (now.y + before.y)})) {
        return false;
    }
    return CheckBeyondRegion(int64_t{radius} * (now.x - before.x), int64_t{radius} * (now.y - before.y));
}

void KMissle::TurnBack() {
    // Turns once, at half the lifetime rounded down: after 15 flight steps for a lifetime of 31.
    if (m_bTurnedBack || m_nStep - m_Launch.delay < m_Settings.lifeTime / 2) return;
    m_bTurnedBack = true;
    m_Vector = {-m_Vector.x, -m_Vector.y};
    m_nDrawDirection = WrapDirection(m_nDrawDirection + kDirectionCount / 2);
    // Lets the missile hit again those it passed on the way out. The once list is kept, so without
    // a damage interval they are still hit only once.
    EmptyDamageStack();
}

void KMissle::AimAtTarget() {
    const int period = m_Settings.param3 != 0 ? m_Settings.param3 : kDefaultAimPeriod;
    // The count is compared before it rises, so with a period of 8 eight steps pass and the ninth
    // aims.
    if (m_nStepsSinceAim++ < period) return;
    m_nStepsSinceAim = 0;

    const KNpc& target = Npc[m_Launch.target];
    if (m_Launch.target == 0 || !target.IsOnMap()) return;
    const MapPoint from = GetMpsPos();
    const MapPoint to = target.GetMpsPos();
    // Two equal points give no direction to aim in.
    if (from == to) return;
    m_Vector = UnitVector(from, to);
    // The launch direction changes too, so later hit and vanish effects face the new way.
    m_nDrawDirection = m_Launch.direction = DirectionTo(from, to);
}

// The offset is in 1/1024 map units.
bool KMissle::JoinLauncher(MapPoint offset) {
    RegionPosition place = Npc[m_Launch.launcher].m_Place;
    place.offX += offset.x;
    place.offY += offset.y;
    return MoveTo(place);
}

// In 1/1024 map units.
bool KMissle::CheckBeyondRegion(int64_t dx, int64_t dy) {
    if (dx == 0 && dy == 0) return true;
    // A step of a whole region or more ends the flight; refusing it here also keeps the casts
    // below within range.
    if (std::abs(dx) >= kRegionWidth * kOffsetScale || std::abs(dy) >= kRegionHeight * kOffsetScale) return false;
    return MoveTo(SubWorld[m_nSubWorld].Moved(m_Place, static_cast<int>(dx), static_cast<int>(dy)));
}

// Stays where it is when the place is on no loaded region.
bool KMissle::MoveTo(const RegionPosition& place) {
    if (place.region == kNoRegion) return false;
    // The sub-world needs the old region as well as the new one, so this comes before the place is
    // overwritten.
    if (place.region != m_Place.region)
        SubWorld[m_nSubWorld].MissleChangeRegion(m_Place.region, place.region, m_nIndex);
    m_Place = place;
    return true;
}
