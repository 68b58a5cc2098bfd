// Casting a skill, and the follow-up skills of its missiles.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/format.h"
#include "base/random.h"
#include "core/npc/npc.h"
#include "core/skill/missile.h"
#include "core/skill/missile_forms.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"

namespace {

// Cuts off skills that start each other in a circle. The total matters because each may start several.
class NestedCast {
public:
    // At depth 0 no cast is under way, so the total starts afresh. A cast started inside another
    // finds a higher depth and adds to the same total, so the outermost cast counts as depth 1 and
    // total 1 and what it sets off counts on from there.
    NestedCast() {
        if (s_nDepth++ == 0) s_nTotal = 0;
        ++s_nTotal;
    }
    ~NestedCast() { --s_nDepth; }
    NestedCast(const NestedCast&) = delete;
    NestedCast& operator=(const NestedCast&) = delete;

    // Both limits are inclusive: eight casts inside one another pass and the ninth is refused. A
    // refused cast has still been counted, because the constructor counts before anyone asks.
    bool IsAllowed() const { return s_nDepth <= kMaxDepth && s_nTotal <= kMaxTotal; }

private:
    static constexpr int kMaxDepth = 8;
    static constexpr int kMaxTotal = 4096;

    static inline int s_nDepth = 0;
    static inline int s_nTotal = 0;
};

// An empty result also means that the launcher cannot cast at all: its index is out of range, its
// missile slot is not in use, or its kind is neither of the two. The index test stands before each
// array access.
std::optional<int> SubWorldOfLauncher(int launcher, eSkillLauncherType kind) {
    if (kind == SKILL_LT_NPC && IsNpcIndex(launcher)) return Npc[launcher].m_nSubWorld;
    if (kind == SKILL_LT_MISSLE && IsMissleIndex(launcher) && Missle[launcher].IsInUse()) {
        return Missle[launcher].m_nSubWorld;
    }
    return std::nullopt;
}

// Only a line and a spread can be cast from a bare direction. For any other form nothing is
// launched and the result is false.
bool CastInDirection(const KMissleForms& forms, int form, int direction, MapPoint origin) {
    if (form == MF_LINE) forms.CastLine(direction, origin);
    if (form == MF_SPREAD) forms.CastSpread(direction, origin);
    return form == MF_LINE || form == MF_SPREAD;
}

}  // namespace

// The meaning of y depends on x: after kCastAtCharacter it is a character's index, after
// kCastInDirection a direction, and otherwise (x, y) is a point on the map. True means that the
// request was accepted; the result of CastMissles does not change it.
bool KSkill::Cast(int launcher, int x, int y, int delay, eSkillLauncherType kind) const {
    const NestedCast nested;
    const auto subWorld = SubWorldOfLauncher(launcher, kind);
    if (!nested.IsAllowed() || !subWorld || (x < 0 && y < 0)) return false;
    // A character as target must share the launcher's sub-world. IsNpcIndex comes first because y
    // is used as an array index right after it.
    if (x == kCastAtCharacter && (!IsNpcIndex(y) || Npc[y].m_nIndex <= 0 || Npc[y].m_nSubWorld != *subWorld)) {
        return false;
    }

    // What the other styles do is up to the character or the server.
    delay = std::max(delay, 0);
    if (GetSkillStyle() == SKILL_SS_MISSLES) CastMissles(launcher, x, y, delay, kind);

    // The start event applies to skills of every style. The next skill gets the same launcher,
    // target and clamped delay, and since it goes through Cast, it counts towards the limits of
    // NestedCast.
    if (m_Settings.startEvent.enabled) {
        const KSkill* next = g_SkillManager.GetOrdinSkill(m_Settings.startEvent.skillId, m_Settings.eventLevel);
        if (next) next->Cast(launcher, x, y, delay, kind);
    }
    return true;
}

bool KSkill::CastMissles(int launcher, int x, int y, int delay, eSkillLauncherType kind) const {
    // Cast has tested this already, but OnMissleEvent calls in here directly.
    if (!SubWorldOfLauncher(launcher, kind)) return false;
    return kind == SKILL_LT_MISSLE ? CastFromMissle(launcher, x, y, delay) : CastFromNpc(launcher, x, y, delay);
}

bool KSkill::CastFromMissle(int missile, int x, int y, int delay) const {
    const KMissle& parent = Missle[missile];
    // The new missiles belong to the character that launched the parent, so that character has to
    // be there still.
    if (!parent.IsLauncherPresent()) return false;

    const KMissleForms forms(
        *this,
        {.launcher = parent.GetLauncher(), .parentMissle = missile, .delay = delay, .target = parent.GetTarget()});
    const MapPoint here = parent.GetMpsPos();
    if (x == kCastInDirection) {
        // A y equal to kDirectionCount is still accepted and left to WrapDirection; anything above
        // it fails the cast.
        return y <= kDirectionCount && CastInDirection(forms, m_Settings.form, WrapDirection(y), here);
    }

    // From here on x and y play no part: position, direction and target all come from the parent
    // missile.
    const int direction = parent.GetDirection();
    switch (m_Settings.form) {
        case MF_WALL: forms.CastWall(WrapDirection(direction + kQuarterTurn), here); break;
        case MF_LINE: forms.CastLine(direction, here); break;
        case MF_SPREAD: forms.CastSpread(direction, here); break;
        case MF_CIRCLE: forms.CastCircle(direction, here); break;
        case MF_ROUND: forms.CastRound(direction, here); break;
        case MF_ZONE_FOLLOW:
        case MF_ZONE_AT_TARGET:
        case MF_ZONE: forms.CastZone(direction, here); break;
        default: break;
    }
    return true;
}

bool KSkill::CastFromNpc(int npc, int x, int y, int delay) const {
    const bool atCharacter = x == kCastAtCharacter;
    if (atCharacter && !IsNpcIndex(y)) return false;

    // MF_ZONE uses an aimed-at character only for the direction. Its missiles get 0 as their
    // target, the same as a cast at a point.
    const bool keepsTarget = atCharacter && m_Settings.form != MF_ZONE;
    const KMissleForms forms(*this, {.launcher = npc, .delay = delay, .target = keepsTarget ? y : 0});
    const MapPoint caster = Npc[npc].GetMpsPos();
    if (x == kCastInDirection) return CastInDirection(forms, m_Settings.form, WrapDirection(y), caster);

    const MapPoint target = atCharacter ? Npc[y].GetMpsPos() : MapPoint{x, y};
    if (target.x < 0 || target.y < 0) {
        std::fputs(t_sprintf("--函数获得参数违法！nParam1 ,nParam2 [%d,%d]--\n"_gbk, x, y).c_str(), stdout);
    }
    const int direction = DirectionTo(caster, target);
    // With the target on the caster's own spot there is no direction between the two, so lines and
    // spreads go where the character faces.
    const int aim = target == caster ? Npc[npc].m_nDir : direction;
    const bool param1 = m_Settings.param1 != 0;
    const bool param2 = m_Settings.param2 != 0;
    switch (m_Settings.form) {
        case MF_WALL: forms.CastWall(WrapDirection(direction + kQuarterTurn), target); break;
        case MF_LINE: forms.CastExtractiveLineMissle(aim, caster, target); break;
        case MF_SPREAD: forms.CastExtractiveSpreadMissle(aim, caster, target); break;
        // With a nonzero param1 the circle opens around the target point, with zero around the
        // caster.
        case MF_CIRCLE: forms.CastCircle(direction, param1 ? target : caster); break;
        case MF_ROUND: forms.CastRound(direction, param1 && param2 ? caster : target); break;
        case MF_ZONE_FOLLOW:
        case MF_ZONE: forms.CastZone(direction, caster); break;
        case MF_ZONE_AT_TARGET: forms.CastZone(direction, target); break;
        default: break;
    }
    return true;
}

// The order counts: the library entry fills the missile, the skill's attributes change it, and the
// launcher's modifiers then work on the result. launch.launcher must be a valid character index,
// as it is not tested here.
void KSkill::CreateMissle(KMissle& missile, const KMissleLaunch& launch) const {
    missile.Create(g_MisslesLib[m_Settings.childId], *this, launch);
    for (const KMagicAttrib& attribute : m_MissleAttribs) missile.ApplyAttrib(attribute);

    KNpc& launcher = Npc[launch.launcher];
    KMissleSettings& settings = missile.m_Settings;
    if (IsMelee()) {
        settings.lifeTime = launcher.ModifyMissleLifeTime(settings.lifeTime);
    } else {
        settings.speed = launcher.ModifyMissleSpeed(settings.speed);
        settings.vanishOnCollision = launcher.ModifyMissleCollsion(settings.vanishOnCollision);
    }
}

// The step at which child number n appears, counted from 0. With a wait of 10, a step of 4 and 5
// children, child 2 comes at 18 in order, while every child comes at 14 when delayed. From the
// centre, child 2 comes at 10 and children 0 and 4 at 18.
int KSkill::GetMissleGenerateTime(int n) const {
    const int wait = m_Settings.waitTime;
    const int step = m_Settings.generateStep;
    const int count = m_Settings.childCount;
    switch (m_Settings.generate) {
        case GENERATE_DELAYED: return wait + step;
        case GENERATE_IN_ORDER: return wait + n * step;
        // The draw is shifted back by half a step, so a child may come before or after its turn:
        // with the numbers above, child 2 gets 16 plus the draw. A negative step is raised to 0
        // for the draw only.
        case GENERATE_IN_LOOSE_ORDER: return wait + n * step - step / 2 + g_Random(std::max(step, 0));
        case GENERATE_AT_RANDOM: return wait + g_Random(std::max(step, 0));
        case GENERATE_FROM_CENTRE: return count > 1 ? wait + step * std::abs(n - count / 2) : wait;
        default: return wait;
    }
}

bool KSkill::OnMissleEvent(eSkillEvent event, const KMissle& missile) const {
    const KSkillSettings::Event& trigger = event == SKILL_EVENT_START     ? m_Settings.startEvent
                                           : event == SKILL_EVENT_FLY     ? m_Settings.flyEvent
                                           : event == SKILL_EVENT_COLLIDE ? m_Settings.collideEvent
                                                                          : m_Settings.vanishEvent;
    // These tests must precede the use of the launcher's index below.
    if (!trigger.enabled || !missile.IsInUse() || !missile.IsLauncherPresent()) return false;
    const KNpc& owner = Npc[missile.GetLauncher()];
    if (owner.m_nSubWorld != missile.m_nSubWorld || !owner.IsOnMap()) return false;

    const KSkill* skill = g_SkillManager.GetOrdinSkill(trigger.skillId, m_Settings.eventLevel);
    // The follow-up goes straight to CastMissles, which handles missiles only. Cast is passed
    // over, and with it the follow-up's own start event.
    if (!skill || skill->GetSkillStyle() != SKILL_SS_MISSLES) return false;

    if (m_Settings.byMissle) {
        const MapPoint at = missile.GetMpsPos();
        return skill->CastMissles(missile.GetIndex(), at.x, at.y, 0, SKILL_LT_MISSLE);
    }
    // The owner's own position is passed as the target, so CastFromNpc finds target and caster
    // equal and sends lines and spreads where the owner faces.
    const MapPoint at = owner.GetMpsPos();
    return skill->CastMissles(missile.GetLauncher(), at.x, at.y, 0, SKILL_LT_NPC);
}
