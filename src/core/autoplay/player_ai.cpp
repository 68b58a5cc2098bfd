/*
 * Drives the automatic play and serves the targeting that the player does by hand. Active passes
 * its gates, runs the upkeep, and then gives the step to the first taker: a manual move, a support
 * skill, the walk to the captain, collecting, fighting and, last, roaming. The helpers for this
 * live together in one State, which Init replaces as a whole. The manual functions work on the
 * character's own target fields and do not need the automatic play to be switched on.
 */
#include "core/autoplay/player_ai.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/timer.h"
#include "core/autoplay/auto_collector.h"
#include "core/autoplay/auto_fighter.h"
#include "core/autoplay/auto_upkeep.h"
#include "core/autoplay/surroundings.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill_interface.h"

namespace {

constexpr int kHandRadius = 800;         // of the searches that the player starts by hand, in map units
constexpr uint32_t kCheckPeriod = 1000;  // milliseconds

KNpc& Body() { return LocalPlayer().Body(); }

// Between two worlds the player has no body.
bool CanAct() {
    const KNpc& body = Body();
    return body.IsPlayer() && body.IsOnMap() && body.m_Cur.lifeMax > 0 && !body.IsDead() &&
           !LocalPlayer().CheckTrading();
}

void Engage(int npc) { Body().m_Target.npc = Body().m_Target.selected = npc; }

}  // namespace

// The order of the members matters: they are built as declared, and ground, upkeep, fighter and
// collector are constructed from those above them. HuntingGround and AutoUpkeep keep a reference
// to settings, so a State must stay where it was built and not be copied or moved.
struct KPlayerAI::State {
    explicit State(KPlayerAI& ai)
        : fighter(settings, ground, ai.m_nTargetNpc), collector(settings, ground, ai.m_nTargetObj) {}

    AutoPlaySettings settings;
    HuntingGround ground{settings};
    AutoUpkeep upkeep{settings};
    AutoFighter fighter;
    AutoCollector collector;
    std::optional<uint32_t> lastCheckTime;
    std::optional<bool> lastFightMode;
};

KPlayerAI::KPlayerAI() { Init(); }

// Defined here because the unique_ptr can destroy a State only where the type is complete.
KPlayerAI::~KPlayerAI() = default;

void KPlayerAI::Init() {
    m_bActive = m_bManualMove = false;
    m_nTargetNpc = m_nTargetObj = 0;
    // Built after the targets are zeroed, since the fighter and the collector are handed them.
    m_pState = std::make_unique<State>(*this);
}

AutoPlaySettings& KPlayerAI::Settings() { return m_pState->settings; }

const AutoPlaySettings& KPlayerAI::Settings() const { return m_pState->settings; }

bool KPlayerAI::IsActiving() const { return m_bActive && !Body().GetPlayerInfo().autoPlayPaused; }

void KPlayerAI::SetActiving() {
    m_bActive = !m_bActive;
    // IsActiving also heeds the server's pause, so switching on during a pause clears the targets
    // as well.
    if (!IsActiving()) Body().m_Target.npc = Body().m_Target.object = 0;
}

void KPlayerAI::Active() {
    if (!IsActiving() || !CanAct() || LocalPlayer().m_nAutoPathMode == AUTO_PATH_MAP) return;
    State& state = *m_pState;
    const KNpc& body = Body();
    // Comes before the manual move is looked at, so potions are drunk and invitations sent while
    // the player steers.
    state.upkeep.Breathe();

    if (m_bManualMove) {
        // The manual move lasts until the character stands or does nothing. The step that notices
        // this does nothing more, and the automatic play takes over with the next one.
        m_bManualMove = body.GetDoing() != DO_NONE && body.GetDoing() != DO_STAND;
        if (!m_bManualMove) return;
        state.fighter.Reset();
        state.collector.ResetCounts();
        state.collector.Collect(false);
        return;
    }

    // The order is the priority: the first call that returns true ends the step, and those after
    // it are not made. Collecting therefore goes before fighting.
    if (CheckEverySecond() || FollowLeader() || state.collector.Collect(true)) return;
    if (body.IsFightMode() && !state.fighter.Fight()) state.ground.Roam();
}

// True when a support skill has used up the step.
bool KPlayerAI::CheckEverySecond() {
    State& state = *m_pState;
    const uint32_t now = IR_GetCurrentTime();
    // An empty time lets the first call through; after that more than 1000 milliseconds must have
    // passed.
    if (state.lastCheckTime && now - *state.lastCheckTime <= kCheckPeriod) return false;
    state.lastCheckTime = now;

    KNpc& body = Body();
    // An empty lastFightMode differs from both true and false, so the first check after Init
    // counts as a change too and resets both helpers.
    if (std::exchange(state.lastFightMode, body.IsFightMode()) != body.IsFightMode()) {
        state.fighter.Reset();
        state.collector.Reset();
        if (!body.IsFightMode()) body.ClientGotoNpc(body.m_nIndex);
    }
    return state.fighter.CheckSupportSkill();
}

bool KPlayerAI::FollowLeader() {
    const auto leader = m_pState->ground.FindLeader();
    // The same distance serves GetRange as the radius around the captain, so the walk begins where
    // the hunting disc ends.
    if (!leader || Distance(Body().GetMpsPos(), *leader) <= Settings().m_nLeaderRange) return false;
    Body().ClientGotoPos(leader->x, leader->y);
    m_nTargetNpc = m_nTargetObj = 0;
    return true;
}

void KPlayerAI::SetLockTarget(int npc) {
    NpcTargets& targets = Body().m_Target;
    // Only a call without an npc releases a lock; a positive npc replaces the one held.
    if (npc <= 0 && targets.locked != 0) {
        targets.locked = 0;
    } else {
        const int wanted = npc > 0 ? npc : targets.selected;
        // When the wanted character is not an enemy the nearest enemy is locked instead, and with
        // none in reach the result is 0, which leaves nothing locked.
        targets.locked = IsEnemy(wanted) ? wanted : GetNearestNpcArray(RELATION_ENEMY, kHandRadius);
    }
    m_nTargetNpc = targets.locked;
    CoreDataChanged(NTF_LOCK_TARGET, targets.locked);
}

void KPlayerAI::ChangeTarget(int npc) {
    if (npc > 0) {
        if (IsEnemy(npc)) Body().m_Target.npc = npc;
    } else if (const int next = m_pState->fighter.GetNearNpcArray(kHandRadius)) {
        m_pState->fighter.Skip(next);  // so that the next call moves on
        Body().m_Target.selected = next;
    }
}

int KPlayerAI::GetDialogerNear() const { return CanAct() ? GetNearestNpcArray(RELATION_SPECIAL, kHandRadius) : 0; }

void KPlayerAI::FindDialogerNear() {
    if (const int npc = GetDialogerNear()) Engage(npc);
}

void KPlayerAI::AIUseSkill() {
    KNpc& body = Body();
    const ISkill* skill = body.GetActiveSkill();
    if (!skill || !CanAct()) return;

    // A curse stays on the present target while that is an enemy; any other skill goes to the
    // nearest one.
    const bool keepTarget = IsCurse(*skill) && IsEnemy(body.m_Target.npc);
    const int target = keepTarget ? body.m_Target.npc : GetNearestNpcArray(RELATION_ENEMY, kHandRadius);
    if (target == 0) return;
    Engage(target);
    body.SetActiveSkill(body.m_nActiveSkillId);
    // Out of reach or unable to cast, the character keeps the new target but casts nothing.
    if (body.CheckCanSkill() && DistanceToNpc(target) <= body.m_nAttackRadius) {
        body.ClientDoSkill(body.m_nActiveSkillId, kCastAtCharacter, target);
    }
}
