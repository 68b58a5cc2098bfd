// A missile's life: set up, waiting, flying, vanishing, freed.
#include "core/skill/missile.h"

#include "core/magic_attrib.h"
#include "core/npc/npc.h"
#include "core/npc/npc_relation.h"
#include "core/skill/missile_set.h"
#include "core/skill/skill.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"

std::array<KMissle, MAX_MISSLE> Missle;

// The slot's index, sub-world and place must be set before this call: the resources are bound to
// the index, and DoWait shows its effect at the missile's position.
void KMissle::Create(const KMissleTemplate& source, const KSkill& skill, const KMissleLaunch& launch) {
    m_Settings = source.settings;
    m_nHeight = m_Settings.height >> kOffsetShift;
    m_pSkill = &skill;
    m_Launch = launch;
    m_nDrawDirection = launch.direction;
    m_nAngle = WrapDirection(launch.direction);

    // Slots can be reused, so the ids taken here tell later whether the same characters are still
    // in them. The camp and start positions are kept to notice a change of side or a move.
    const KNpc& launcher = Npc[launch.launcher];
    m_uLauncherId = launcher.GetID();
    m_LauncherCamp = launcher.GetCamp();
    m_LauncherStart = launcher.GetMpsPos();
    m_ParentStart = GetParentPos();
    m_uTargetId = Npc[launch.target].GetID();

    m_Res.Init(m_nIndex, source);
    DoWait();
}

// The other missile attributes matter to the server alone.
void KMissle::ApplyAttrib(const KMagicAttrib& attribute) {
    const int value = attribute.nValue[0];
    switch (attribute.nAttribType) {
        case magic::missle_movekind_v: m_Settings.moveKind = eMissleMoveKind{value}; break;
        case magic::missle_speed_v: m_Settings.speed = value; break;
        case magic::missle_lifetime_v: m_Settings.lifeTime = value; break;
        case magic::missle_height_v: m_Settings.height = value; break;
        case magic::missle_damagerange_v: m_Settings.damageRange = value; break;
        case magic::missle_hitcount: m_Hits.remaining = value; break;
        case magic::missle_dmginterval: m_Settings.damageInterval = value; break;
        case magic::missle_zspeed: m_Settings.heightSpeed = value; break;
        // This attribute carries two ranges: the first value is for touching, the third for
        // damage.
        case magic::missle_range:
            m_Settings.collideRange = value;
            m_Settings.damageRange = attribute.nValue[2];
            break;
        default: break;
    }
}

bool KMissle::IsLauncherPresent() const {
    const KNpc& launcher = Npc[m_Launch.launcher];
    return launcher.m_nIndex > 0 && launcher.GetID() == m_uLauncherId;
}

MapPoint KMissle::GetMpsPos() const { return SubWorld[m_nSubWorld].NewMap2Mps(m_Place); }

KRPosition3 KMissle::GetPosition() const {
    const MapPoint at = GetMpsPos();
    return {at.x, at.y, m_nHeight};
}

MapPoint KMissle::GetParentPos() const {
    return m_Launch.parentMissle != 0 ? Missle[m_Launch.parentMissle].GetMpsPos() : Npc[m_Launch.launcher].GetMpsPos();
}

// Compares with the start position alone, so a launcher that has walked away and come back counts
// as unmoved.
bool KMissle::HasLauncherMoved() const { return Npc[m_Launch.launcher].GetMpsPos() != m_LauncherStart; }

KLightInfo KMissle::GetLightInfo() const {
    const KRColor& light = m_Settings.light;
    // Packed as alpha, red, green, blue with full alpha: red 255, green 128, blue 0 gives
    // 0xFFFF8000.
    return {GetPosition(), 0xFF000000u | light.r << 16 | light.g << 8 | light.b, m_Settings.lightRadius};
}

bool KMissle::Activate() {
    if (!IsInUse() || !IsOnMap()) return false;

    m_Res.StepEffects();
    // Asked after the effects have stepped, so a vanished missile is freed in the same step in
    // which its last effect ends. A launcher that changes camp frees it at once, without waiting
    // for effects.
    const bool finished = m_eStatus == MS_VANISH && !m_Res.HasEffects();
    if (finished || !m_pSkill || KNpcRelations::CampOf(m_Launch.launcher) != m_LauncherCamp) {
        Remove();
        return false;
    }
    DropLostTarget();

    // The end is checked before the flight. With a delay of 5 and a lifetime of 10, the missile
    // flies on steps 5 to 14 and expires on step 15; with a lifetime of 0 it never flies.
    if (m_eStatus != MS_VANISH && m_nStep >= GetEndStep()) Expire();
    if (m_eStatus != MS_VANISH && m_nStep == m_Launch.delay) DoFly();
    if (m_eStatus == MS_FLY) StepFlight();

    // DoVanish has already taken a vanished missile out of the scene, and moving it here would put
    // it back.
    if (m_eStatus != MS_VANISH) {
        const bool lit = m_Settings.lightRadius != 0 && m_eStatus != MS_WAIT;
        const MapPoint at = GetMpsPos();
        g_ScenePlace.MoveObject(SceneObjectKind::Missile, m_nIndex, at.x, at.y, m_nHeight,
                                lit ? kSceneLitMissileFlags : kSceneMissileFlags);
    }
    ++m_nStep;
    return true;
}

// A target is lost when its slot holds someone else, or when it changes sub-world or turns
// invisible. The loss is final: a homing missile then keeps its last heading.
void KMissle::DropLostTarget() {
    const KNpc& target = Npc[m_Launch.target];
    if (target.GetID() != m_uTargetId || target.m_nSubWorld != m_nSubWorld || target.m_Condition.invisible) {
        m_Launch.target = 0;
    }
}

void KMissle::Expire() {
    if (m_Settings.autoExplode) {
        // This last damage pass can itself end the missile; the DoVanish below then does nothing.
        ProcessCollision();
        m_pSkill->Collidsion(*this);
    }
    DoVanish();
}

void KMissle::StepFlight() {
    OnFly();
    const int flown = m_nStep - m_Launch.delay;
    const int period = m_pSkill->GetSettings().flyEventPeriod;
    // A period of 5 fires the event on flight steps 0, 5, 10 and so on; a period of 0 fires it
    // once, on the first.
    if (period != 0 ? flown % period == 0 : flown == 0) m_pSkill->FlyEvent(*this);
}

void KMissle::DoWait() {
    m_eStatus = MS_WAIT;
    m_Res.CreateSpecialEffect(MS_WAIT, GetPosition(), m_Launch.direction, 0);
}

void KMissle::DoFly() {
    if (!PrePareFly()) return DoVanish();
    m_Res.PlaySound(MS_FLY);
    m_eStatus = MS_FLY;
}

bool KMissle::PrePareFly() {
    const KSkillSettings& skill = m_pSkill->GetSettings();
    // Any setting but STOP_NEVER cancels the launch if the launcher moved during the wait; OnFly
    // goes on checking for STOP_DURING_FLIGHT.
    if (skill.stopWhenMove != STOP_NEVER && HasLauncherMoved()) return false;
    if (!skill.heelAtParent) return true;

    // The parent may have moved during the wait; the missile keeps its place beside it.
    const KMissle& parent = Missle[m_Launch.parentMissle];
    // A parent slot that is free, or now holds another launcher's missile, gives no position to
    // follow.
    if (m_Launch.parentMissle != 0 && (!parent.IsInUse() || parent.m_uLauncherId != m_uLauncherId)) return false;
    const MapPoint anchor = GetParentPos();
    const MapPoint own = GetMpsPos();
    // Shifts by the parent's own movement: if the parent went from x 100 to 130, a missile at 110
    // starts from 140.
    return MoveTo(
        SubWorld[m_nSubWorld].Mps2Map(own.x + anchor.x - m_ParentStart.x, own.y + anchor.y - m_ParentStart.y));
}

// The slot stays taken until the effects have run out.
void KMissle::DoVanish() {
    // Several paths can end a missile in one step; this check and the early status change let the
    // skill's Vanish run once.
    if (m_eStatus == MS_VANISH) return;
    m_eStatus = MS_VANISH;
    m_pSkill->Vanish(*this);
    LeaveScene();
}

// The effect keeps the slot taken, as Activate frees a vanished missile only when no effects are
// left.
void KMissle::VanishWithEffect() {
    m_Res.CreateSpecialEffect(MS_VANISH, GetPosition(), m_Launch.direction, 0);
    DoVanish();
}

void KMissle::Paint() {
    if (!IsInUse() || m_eStatus != MS_FLY) return;
    // A missile with height acceleration points along its flight vector; others use the direction
    // kept by the flight code.
    const int direction = m_Settings.heightAcceleration != 0 ? DirectionOf(m_Vector.x, m_Vector.y) : m_nDrawDirection;
    m_Res.Draw(GetPosition(), direction, m_Settings.lifeTime, int64_t{m_nStep} - m_Launch.delay);
}

void KMissle::LeaveScene() const {
    g_ScenePlace.RemoveObject(SceneObjectKind::Missile, m_nIndex);
    if (g_pRenderBridge) g_pRenderBridge->MoveObject(ContainerKind::Missile, m_nIndex, 0, true, 0, 0, 0);
}

bool KMissle::Remove() {
    if (!IsInUse()) return false;
    MissleSet.Remove(m_nIndex);
    return true;
}

// The scene and the resources are cleared first because they need the index, which the reset sets
// back to -1.
void KMissle::Release() {
    LeaveScene();
    m_Res.Clear();
    *this = KMissle();
}
