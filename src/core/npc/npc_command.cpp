// Telling a character what to do: the command slot, the server's immediate commands and the local player's orders.
#include <utility>

#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "net/protocol/npc_messages.h"

namespace {

// Steps for which further move requests are held back.
constexpr uint32_t kPauseAfterMove = 1;
constexpr uint32_t kPauseAfterSkill = 5;

bool IsCastableId(int skillId) { return skillId > 0 && skillId < kMaxSkillId; }

// The throttle holds the last step that still refuses: set at step 100 with a pause of 1 it
// becomes 101, so ClientGotoPos takes the next ordinary request at step 102.
void HoldMoveRequests(uint32_t steps) { LocalPlayer().m_uMoveThrottle = g_SubWorldSet.m_nLoopCount + steps; }

}  // namespace

// There is one slot, so a newer command replaces one that ProcCommand has not taken yet. A refused
// move returns false and leaves the slot as it was.
bool KNpc::SendCommand(NPCCMD cmd, int p1, int p2, int p3) {
    const bool isMove = cmd == DO_WALK || cmd == DO_RUN;
    // This leans on the order of the NPCCMD values: a player in DO_SKILL or a later doing takes no
    // move order, except while sitting, which a move may interrupt.
    if (isMove && IsPlayer() && GetDoing() >= DO_SKILL && GetDoing() != DO_SIT) return false;
    m_Command = {cmd, p1, p2, p3};
    return true;
}

void KNpc::ProcCommand(bool enabled) {
    if (GetDoing() == DO_STAND && !m_bProcessAI) m_bProcessAI = true;
    if (m_Command.cmd == DO_NONE) return;
    // A dead or disabled character loses its pending command, but a revive passes in both states,
    // since it is what ends death.
    const bool dropped = (IsDead() || !enabled) && m_Command.cmd != DO_REVIVE;
    // Off the map the command stays in the slot for a later call, whereas a dropped one is taken
    // out below.
    if (!dropped && enabled && !IsOnMap()) return;

    // Emptied first, because carrying out a command may fire the queued skill, which fills the slot again.
    const NpcCommand command = std::exchange(m_Command, {.cmd = DO_NONE});
    if (dropped) return;
    switch (command.cmd) {
        case DO_STAND: DoStand(true); break;
        case DO_WALK:
            if (CheckCanMove()) Goto(command.p1, command.p2);
            break;
        case DO_RUN:
            if (CheckCanMove()) RunTo(command.p1, command.p2);
            break;
        case DO_SKILL:
            if (CheckCanSkill() && m_Condition.confusion <= 0) StartSkill(command.p1, command.p2, command.p3);
            break;
        case DO_SIT:
            if (CheckCanMove()) DoSit();
            break;
        case DO_REVIVE: StandUpAgain(true); break;
        default: break;
    }
}

// These bypass the slot and the CheckCanMove and CheckCanSkill tests of ProcCommand. A skill
// arrives with its id in c and its target in a and b, hence the changed order for StartSkill.
void KNpc::ProcNetCommand(NPCCMD cmd, int a, int b, int c) {
    switch (cmd) {
        case DO_STAND: StandUpAgain(false); break;
        case DO_SKILL: StartSkill(c, a, b); break;
        case DO_HURT: DoHurt(a, b, c); break;
        case DO_DEATH: DoDeath(); break;
        case DO_REVIVE:
            StandUpAgain(true);
            SetInstantSpr(kInstantRevive);
            break;
        case DO_KNOCKBACK: DoKnockBack(a, b, c); break;
        case DO_DRAG: DoDrag(a, b, c); break;
        default: break;
    }
}

void KNpc::StartSkill(int skillId, int x, int y) {
    if (IsDead()) return;
    const int slot = m_SkillList.FindSame(skillId);
    if (slot == 0) return EndAction();
    SetActiveSkillSlot(slot);
    DoSkill(x, y);
}

// Turns state processing, which DoDeath and DoRevive switch off, on again. Standing comes first
// because SetProcessAI may start the queued skill at once.
void KNpc::StandUpAgain(bool tellServer) {
    DoStand(tellServer);
    m_bProcessState = true;
    SetProcessAI();
}

void KNpc::SetProcessAI() {
    m_bProcessAI = true;
    // A queued skill that cannot be cast yet stays queued for a later call.
    if (!CheckCanSkill()) return;
    m_QueuedSkill.used = false;
    if (m_QueuedSkill.id == 0) return;

    // The queue is emptied before the cast, so that one entry is not fired twice; only its mode is
    // carried over.
    const NpcQueuedSkill queued = std::exchange(m_QueuedSkill, {.mode = m_QueuedSkill.mode});
    if (SetActiveSkill(queued.id) && queued.x > 0 && queued.y > 0) {
        m_QueuedSkill.used = m_SkillList.UseSkill(queued.x, queued.y, queued.mode);
    }
}

// Whether the local player's orders are refused for now.
bool KNpc::IsBusy() const {
    // A cast still waiting in the slot counts too, so a further order cannot overwrite it before
    // ProcCommand runs.
    if (m_Command.cmd == DO_SKILL || m_Condition.confusion > 0) return true;
    switch (GetDoing()) {
        case DO_SKILL:
        case DO_MAGIC:
        case DO_ATTACK:
        case DO_KNOCKBACK:
        case DO_DRAG: return true;
        default: return IsHurtOrDead();
    }
}

void KNpc::ClientGotoPos(int x, int y, int mode) {
    if (mode != GOTO_WALK_NOW && LocalPlayer().m_uMoveThrottle >= g_SubWorldSet.m_nLoopCount) return;
    if (IsBusy() || !CheckCanMove()) return;

    const bool run = mode == GOTO_RUN || (mode == GOTO_BY_TOGGLE && LocalPlayer().m_bRunMode);
    const NPCCMD cmd = run ? DO_RUN : DO_WALK;
    if (m_Command.cmd == cmd && m_Command.p1 == x && m_Command.p2 == y) return;
    if (!SendCommand(cmd, x, y)) return;
    if (IsPlayer()) SendClientCmdRun(x, y);
    HoldMoveRequests(kPauseAfterMove);
}

void KNpc::ClientGotoNpc(int npcIndex, int mode) {
    if (!IsNpcIndex(npcIndex)) return;
    const MapPoint at = Npc[npcIndex].GetMpsPos();
    ClientGotoPos(at.x, at.y, mode);
}

void KNpc::ClientDoSkill(int skillId, int x, int y) {
    if (IsBusy() || IsJumping() || !IsCastableId(skillId) || !CheckCanSkill()) return;
    const bool atCharacter = x == kCastAtCharacter;
    if (atCharacter && !IsNpcIndex(y)) return;

    SendCommand(DO_SKILL, skillId, x, y);
    if (IsPlayer()) {
        const MapPoint own = GetMpsPos();
        // The slot keeps the local index of the target character, while the server is sent its ID.
        SendClientCmdSkill(own.x, own.y, skillId, x, atCharacter ? static_cast<int>(Npc[y].GetID()) : y);
    }
    HoldMoveRequests(kPauseAfterSkill);
}

void KNpc::ClientDoSit() {
    if (IsBusy() || IsJumping() || !CheckCanMove() || m_Looks.riding) return;
    const bool sitDown = GetDoing() != DO_SIT;
    SendCommand(sitDown ? DO_SIT : DO_STAND, sitDown ? -1 : 0);
    SendClientCmdSit(sitDown);
    LocalPlayer().StopAutoPath();
}

void KNpc::SetAuraSkill(int skillId) {
    const bool learned = IsCastableId(skillId) && m_SkillList.GetLevel(skillId) > 0;
    const ISkill* skill = learned ? g_SkillManager.GetSkill(skillId, m_SkillList.GetCurrentLevel(skillId)) : nullptr;
    // Zero stands for no aura and is sent to the server as well, so asking for an unlearned skill
    // switches the aura off.
    m_nAuraSkillId = skill && skill->IsAura() ? skillId : 0;
    SendToServer(SetAuraSkillPacket{.skillId = m_nAuraSkillId});
}
