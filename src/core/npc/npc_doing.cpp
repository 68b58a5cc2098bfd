// The doing state machine: entering each doing, and the steps that are neither movement nor casting.
#include <algorithm>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"

namespace {

// Drawn frames between two fades; moves leave a longer trail than blows do.
constexpr int kMoveBlurPeriod = 6;

// The bounds of an attack or cast of a character that is not a player.
constexpr int kMinCastFrames = 6;
constexpr int kMaxCastFrames = 27;

// `part` parts in `whole` of the way from `from` to `to`.
int Interpolate(int from, int to, int part, int whole) {
    // The product is taken in 64 bits, so distant points do not overflow it. The division cuts
    // toward zero, and `whole` must not be 0. Three parts in 10 of the way from 100 to 200 give
    // 130.
    return static_cast<int>(from + part * (int64_t{to} - from) / whole);
}

// The faster it goes, the faster its legs move.
int ScaledFrames(int frames, int baseSpeed, int speed) { return static_cast<int>(int64_t{frames} * baseSpeed / speed); }

}  // namespace

void KNpc::SetDoing(NPCCMD doing) {
    if (GetDoing() == DO_RUNATTACK && doing != DO_RUNATTACK) SetAfterImages(false);
    StoreDoing(doing);
    if (IsDead()) m_nAction = ACTION_DEATH;
}

// Starts an action, which holds the character until EndAction.
void KNpc::Begin(NPCCMD doing, int action, int frames) {
    SetDoing(doing);
    m_nAction = action;
    m_nFrames = frames;
    m_nFrame = 0;
    ClearProcessAI();
}

void KNpc::EndAction() {
    // Standing comes first, because SetProcessAI may start the queued skill, which a later DoStand
    // would cut off.
    DoStand(true);
    m_Progress.subStep = 0;
    SetProcessAI();
}

// Advances the frame; true when that completes a pass.
bool KNpc::WaitForFrame() {
    // With 3 frames, starting at 0, the frame goes to 1, to 2 and back to 0, where the third call
    // returns true. A count of 0 or 1 completes a pass at each call.
    if (++m_nFrame < m_nFrames) return false;
    m_nFrame = 0;
    return true;
}

// The division rounds down, so 50 percent of 15 frames is frame 7. It is a test for equality, so
// it no longer holds once that frame has passed.
bool KNpc::IsReachFrame(int percent) const { return m_nFrame == int64_t{percent} * m_nFrames / 100; }

// Keeps its facing when the points are the same.
void KNpc::Face(MapPoint from, MapPoint to) {
    const int dir = DirectionTo(from, to);
    if (dir != kNoDirection) m_nDir = dir;
}

void KNpc::TurnTo(int npcIndex) {
    if (m_nIndex > 0 && IsNpcIndex(npcIndex)) Face(GetMpsPos(), Npc[npcIndex].GetMpsPos());
}

void KNpc::SetAfterImages(bool on) { m_Res.SetBlur(on); }

void KNpc::SetMoveAfterImages() { m_Res.SetBlur(true, kMoveBlurPeriod); }

// The frame count and action are renewed even when the character already stands. The rest runs
// only on entry, so the server is not told of the same stop again.
void KNpc::DoStand(bool tellServer) {
    m_nFrames = m_FrameCounts.stand;
    m_nAction = ACTION_STAND;
    SetAfterImages(false);
    if (GetDoing() == DO_STAND) return;

    FixPos();
    SetDoing(DO_STAND);
    m_nFrame = 0;
    if (tellServer && IsPlayer() && IsOnMap()) {
        const MapPoint at = GetMpsPos();
        SendClientCmdRun(at.x, at.y);
    }
}

void KNpc::DoSit() {
    if (!IsOnMap() || GetDoing() == DO_SIT) return;
    SetDoing(DO_SIT);
    m_nAction = ACTION_SIT;
    m_nFrames = m_FrameCounts.sit;
    m_nFrame = 0;
}

void KNpc::Goto(int x, int y) {
    m_Dest = {m_nSubWorld, x, y};
    DoWalk();
}

void KNpc::RunTo(int x, int y) {
    m_Dest = {m_nSubWorld, x, y};
    DoRun();
}

void KNpc::DoWalk() {
    const int frames = m_FrameCounts.walk;
    // A speed of 0 cannot be divided by, so it keeps the unscaled count. With 15 frames, a base
    // speed of 10 and a current speed of 20, 15 * 10 / 20 gives 7, and one more makes 8.
    BeginMove(DO_WALK, m_Cur.walkSpeed != 0 ? ScaledFrames(frames, m_Base.walkSpeed, m_Cur.walkSpeed) + 1 : frames);
}

void KNpc::DoRun() {
    const int frames = m_FrameCounts.run;
    BeginMove(DO_RUN, m_Cur.runSpeed != 0 ? ScaledFrames(frames, m_Base.runSpeed, m_Cur.runSpeed) : frames);
}

// A new destination does not restart the stride.
void KNpc::BeginMove(NPCCMD doing, int frames) {
    if (!IsOnMap() || IsHurtOrDead()) return;
    if (GetDoing() != doing) m_nFrame = 0;
    SetDoing(doing);
    m_nAction = ACTION_MOVE;
    m_nFrames = frames;
    if (m_Condition.afterImages > 0) SetMoveAfterImages();
}

void KNpc::DoJump() {
    if (!IsOnMap() || GetDoing() == DO_JUMP || IsHurtOrDead()) return;
    Begin(DO_JUMP, ACTION_JUMP, m_Progress.jumpSteps);
    SetMoveAfterImages();
    if (m_Progress.jumpDir != kNoDirection) m_nDir = m_Progress.jumpDir;
}

void KNpc::DoHurt(int frames, int x, int y) {
    if (!IsOnMap() || IsDead()) return;
    if (frames <= 0) return EndAction();
    Begin(DO_HURT, ACTION_HURT, frames);
    m_Progress.hurtTo = {x, y};
    // ProcStatus clears m_nHeight at each step outside a jump, so the height at the moment of the
    // blow is kept here for OnHurt to bring down.
    m_Progress.hurtHeight = std::max(m_nHeight, 0);
}

void KNpc::DoDeath() {
    if (!IsOnMap() || IsDead()) return;
    Begin(DO_DEATH, ACTION_DEATH, m_FrameCounts.death);
    m_bProcessState = false;
    // Emptied so that no skill queued before the death fires when StandUpAgain calls SetProcessAI.
    m_QueuedSkill = {};
    m_nHeight = 0;
    ++m_nDeathCount;

    NpcTargets& playerTargets = LocalPlayer().Body().m_Target;
    if (playerTargets.npc == m_nIndex) playerTargets.npc = 0;
}

// Lying dead until the server revives it.
void KNpc::DoRevive() {
    if (!IsOnMap()) return;
    SetAfterImages(false);
    if (GetDoing() == DO_REVIVE) return;
    Begin(DO_REVIVE, ACTION_DEATH, m_FrameCounts.death);
    // Begin has set the frame to 0; this moves it to the last one at once, so that the fall is not
    // played again.
    OnRevive();
    m_bProcessState = false;
    ClearNormalState();
    for (int slot = 1; slot < KSkillList::kSlotCount; ++slot) m_SkillList.ClearCDTime(slot);
}

void KNpc::DoKnockBack(int frames, int x, int y) { BeginForcedMove(DO_KNOCKBACK, frames, x, y); }

void KNpc::DoDrag(int frames, int x, int y) { BeginForcedMove(DO_DRAG, frames, x, y); }

// A second push of the same kind is ignored while the first lasts, so the first destination and
// frame count stand. The character faces away from the destination and so travels backwards.
void KNpc::BeginForcedMove(NPCCMD doing, int frames, int x, int y) {
    if (!IsOnMap() || IsDead() || GetDoing() == doing) return;
    Face({x, y}, GetMpsPos());
    Begin(doing, ACTION_HURT, frames);
    m_Dest = {m_nSubWorld, x, y};
}

int KNpc::GetCastFrames(int action, bool quick, bool physical) const {
    if (action == ACTION_NONE) return 0;
    if (IsKindPlayer()) {
        if (quick) return std::min(m_FrameCounts.playerAttack, m_FrameCounts.playerCast);
        return physical ? m_FrameCounts.playerAttack : m_FrameCounts.playerCast;
    }
    const int64_t frames = physical ? m_FrameCounts.attack : m_FrameCounts.cast;
    const int bonus = physical ? m_Cur.attackSpeed : m_Cur.castSpeed;
    // Ten points of bonus take off one frame: 20 frames with a bonus of 55 become 15, and with a
    // bonus of 200 they would reach 0 but are held at 6.
    return static_cast<int>(std::clamp<int64_t>(frames - bonus / 10, kMinCastFrames, kMaxCastFrames));
}

void KNpc::DoAttack(int action, bool quick) { Begin(DO_ATTACK, ACTION_ATTACK, GetCastFrames(action, quick, true)); }

void KNpc::DoMagic(int action, bool quick) {
    // Without an action of its own the cast keeps the pose the character is in, and GetCastFrames
    // gives it 0 frames.
    Begin(DO_MAGIC, action == ACTION_NONE ? m_nAction : action, GetCastFrames(action, quick, false));
}

void KNpc::ProcStatus() {
    if (GetDoing() != DO_JUMP) m_nHeight = 0;
    switch (GetDoing()) {
        case DO_STAND: return OnStand();
        case DO_WALK: return OnWalk();
        case DO_RUN: return OnRun();
        case DO_JUMP: return OnJump();
        case DO_MAGIC:
        case DO_ATTACK: return OnSkill();
        case DO_SIT: return OnSit();
        case DO_HURT: return OnHurt();
        case DO_DEATH: return OnDeath();
        case DO_BLURATTACK: return OnBlurAttack();
        case DO_BLURMOVE: return OnBlurMove();
        case DO_RUNATTACK: return OnRunAttack();
        case DO_MANYATTACK: return OnManyAttack();
        case DO_REVIVE: return OnRevive();
        case DO_KNOCKBACK: return OnKnockBack();
        case DO_DRAG: return OnDrag();
        case DO_SUMMON: return OnSummon();
        case DO_NONE:
        case DO_SKILL: return;
    }
}

void KNpc::OnStand() {
    if (WaitForFrame()) m_nAction = ACTION_STAND;
}

void KNpc::OnSit() {
    if (WaitForFrame()) HoldLastFrame();
    FixPos();
}

void KNpc::OnHurt() {
    const MapPoint at = GetMpsPos();
    const MapPoint to = m_Progress.hurtTo;
    const int frames = std::max(m_nFrames, 1);
    // The height falls evenly to the ground: from 80 over 4 frames it is 60, 40, 20 and 0.
    m_nHeight = Interpolate(0, m_Progress.hurtHeight, frames - m_nFrame - 1, frames);
    // Each step starts from the present position, so the share applies to the distance still left:
    // with 4 frames none of it, then a quarter, a half and three quarters.
    MoveNpc(Interpolate(at.x, to.x, m_nFrame, frames), Interpolate(at.y, to.y, m_nFrame, frames));
    if (WaitForFrame()) EndAction();
}

void KNpc::OnKnockBack() {
    // Any longer step leaves the loaded regions and is refused all the same.
    static constexpr int64_t kLongestStep = int64_t{4} * kRegionHeight * kOffsetScale;
    // What is left is divided by the steps left, so the last step takes all that remains, up to
    // the clamp. Scaling before the division keeps fractions of a unit that would otherwise be
    // lost.
    const auto share = [stepsLeft = std::max(m_nFrames - m_nFrame, 1)](int from, int to) {
        return static_cast<int>(
            std::clamp((int64_t{to} - from) * kOffsetScale / stepsLeft, -kLongestStep, kLongestStep));
    };
    const MapPoint at = GetMpsPos();
    MovePos(share(at.x, m_Dest.x), share(at.y, m_Dest.y));
    if (WaitForFrame()) EndAction();
}

void KNpc::OnDrag() { OnKnockBack(); }

void KNpc::OnDeath() {
    if (!WaitForFrame()) return;
    // Other characters leave the set once their death has played; a player's character goes on to
    // lie in DO_REVIVE.
    if (!IsKindPlayer()) return NpcSet.Remove(m_nIndex);
    DoRevive();
    SetInstantSpr(kInstantDeath);
}

void KNpc::OnRevive() { HoldLastFrame(); }

// A count of 0 gives frame 0 rather than -1; a count of 15 gives frame 14.
void KNpc::HoldLastFrame() { m_nFrame = std::max(m_nFrames, 1) - 1; }
