/*
 * Steers the local player's body toward its targets, a little at each logic step. Activate stores
 * the body's index, and the private methods act for that body. A character target is dropped once
 * CheckNpc refuses it; otherwise its kind, relation and distance decide between approaching,
 * talking, attacking and following. A ground object is handled after that in the same step. Walks
 * and skills go out through the body's Client methods, so a pursuit is made of repeated orders and
 * not of one long call.
 */
#include "core/npc/npc_ai.h"

#include <cmath>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/world/object.h"
#include "core/world/sub_world.h"
#include "net/protocol/script_messages.h"
#include "scene/scene_place.h"

KNpcAI NpcAI;

namespace {

// Map units.
constexpr int kFollowGap = 48;
constexpr int kFollowOnFootWithin = 100;
constexpr int kObjectReach = 400;

// A moving target must not wait for the usual pause between two move requests.
void AllowNextMoveAtOnce() { LocalPlayer().m_uMoveThrottle = 0; }

}  // namespace

void KNpcAI::Activate(int npcIndex) {
    m_nIndex = npcIndex;
    if (!Npc[npcIndex].IsPlayer()) return;
    g_ScenePlace.m_bPlayerPlaced = true;
    ProcessPlayer();
}

void KNpcAI::ProcessPlayer() {
    const NpcTargets& targets = Npc[m_nIndex].m_Target;
    if (targets.npc > 0) FollowPeople(targets.npc);
    if (targets.object > 0) FollowObject(targets.object);
}

bool KNpcAI::CheckNpc(int target) {
    // An open trade also ends the pursuit, as does an index outside the pool.
    if (LocalPlayer().CheckTrading() || !IsNpcIndex(target)) return true;
    const KNpc& npc = Npc[target];
    return npc.m_Cur.lifeMax <= 0 || !npc.IsOnMap() || npc.m_Condition.invisible || npc.IsDead();
}

void KNpcAI::FollowPeople(int target) {
    KNpc& body = Npc[m_nIndex];
    if (CheckNpc(target)) {
        body.m_Target.npc = 0;
        return;
    }

    const int distanceSquare = KNpcSet::GetDistanceSquare(m_nIndex, target);
    if (Npc[target].GetKind() == KIND_DIALOGER) {
        if (distanceSquare > Npc[target].m_nDialogRadiusSquare) {
            ApproachDialoger(target, distanceSquare);
        } else if (body.GetDoing() == DO_STAND) {
            return StartDialog(target);
        }
    }

    if (NpcSet.GetRelation(m_nIndex, target) == RELATION_ENEMY) {
        Attack(target);
    } else if (Npc[target].IsKindPlayer()) {
        FollowPlayer(target, distanceSquare);
    }
}

// Aims well inside the dialogue radius, so that stopping a little short still is near enough.
void KNpcAI::ApproachDialoger(int target, int distanceSquare) {
    KNpc& body = Npc[m_nIndex];
    const MapPoint own = body.GetMpsPos();
    const MapPoint other = Npc[target].GetMpsPos();
    // Aiming at half the squared radius means about 0.71 of the radius. With a radius of 512 and a
    // distance of 1024, the scale is about 0.354 and the point lies some 362 units from the
    // target. The caller comes here only beyond the radius, which keeps the divisor above zero.
    const double scale = std::sqrt(Npc[target].m_nDialogRadiusSquare / 2.0 / distanceSquare);
    MapPoint point{other.x + static_cast<int>((own.x - other.x) * scale),
                   other.y + static_cast<int>((own.y - other.y) * scale)};
    // A blocked point is replaced by the target's own position.
    if (CurrentWorld().TestBarrier(point.x, point.y) != kNoBarrier) point = other;
    body.ClientGotoPos(point.x, point.y);
}

void KNpcAI::StartDialog(int target) {
    SendToServer(DialogNpcPacket{.npcId = Npc[target].GetID()});
    // Cleared so that the next step does not ask for the same dialogue again.
    Npc[m_nIndex].m_Target.npc = 0;
    LocalPlayer().m_nDialogNpc = target;
    Npc[target].TurnTo(m_nIndex);
}

void KNpcAI::Attack(int target) {
    KNpc& body = Npc[m_nIndex];
    if (!body.CheckCanSkill()) return;
    if (KNpcSet::GetDistance(m_nIndex, target) <= body.m_nAttackRadius) {
        body.ClientDoSkill(body.m_nActiveSkillId, kCastAtCharacter, target);
    } else {
        body.ClientGotoNpc(target);
        AllowNextMoveAtOnce();
    }
}

void KNpcAI::FollowPlayer(int target, int distanceSquare) {
    KNpc& body = Npc[m_nIndex];
    if (body.GetPlayerInfo().noFollowing) {
        body.m_Target.npc = 0;
    } else if (target == body.m_Target.followed && distanceSquare > kFollowGap * kFollowGap) {
        const bool near = distanceSquare < kFollowOnFootWithin * kFollowOnFootWithin;
        body.ClientGotoNpc(target, near ? GOTO_WALK : GOTO_BY_TOGGLE);
        AllowNextMoveAtOnce();
    }
}

void KNpcAI::FollowObject(int object) {
    if (object >= std::ssize(Object)) return;
    if (DistanceSquared(Npc[m_nIndex].GetMpsPos(), Object[object].GetMpsPos()) < kObjectReach * kObjectReach) {
        LocalPlayer().CheckObject(object);
    }
}
