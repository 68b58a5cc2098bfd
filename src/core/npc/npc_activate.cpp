// One logic step of a character.
#include "base/timer.h"
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc.h"
#include "core/npc/npc_ai.h"
#include "core/npc/npc_set.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kMaxSilentFrames = 120;  // then the server no longer has it in view
constexpr uint32_t kChatBubbleMilliseconds = 15'000;

}  // namespace

void KNpc::Activate() {
    if (m_nIndex <= 0 || !IsOnMap()) return;
    const bool isPlayer = IsPlayer();
    // The difference is read as signed, so it holds when the frame counter wraps, and a stamp
    // slightly ahead of the current frame does not count as silence.
    if (!isPlayer && static_cast<int32_t>(CurrentWorld().m_nFrame - m_nSyncFrame) > kMaxSilentFrames) return LeaveMap();

    ++m_nStepCount;
    if (isPlayer && m_nStepCount % kStepsPerSecond == 0) NpcSet.UpdateShownPlayers();

    // A dead character skips its states but still runs its doing, so death and revival can
    // proceed. When ProcessState returns true, the whole action part is left out for this step.
    if (!m_bProcessState || !ProcessState()) {
        if (m_bProcessAI) NpcAI.Activate(m_nIndex);
        // The local player's commands depend on it being free to act; those of others are enabled
        // at every step.
        ProcCommand(m_bProcessAI || !isPlayer);
        ProcStatus();
        ApplyTransformation();
    }
    // Asked again, because the doing may have taken the character off the map.
    if (!IsOnMap()) return;

    // Copied again at every step, because the server's synchronisation overwrites the looks.
    if (m_nAppliedTransformation != kNoTransformation) GetNpcCopyFromTemplate(m_nAppliedTransformation);
    PushPose();
    if (isPlayer) SitAtOpenStall();
    if (!m_Chat.text.empty() && IR_GetCurrentTime() - m_Chat.time > kChatBubbleMilliseconds) {
        m_Chat.text.clear();
        m_Chat.time = 0;
    }
}

void KNpc::SitAtOpenStall() {
    if (!GetPlayerInfo().stallTitle.empty() && GetDoing() != DO_SIT) ClientDoSit();
}

void KNpc::PushPose() {
    PushLooks();
    m_Res.SetState(m_nIndex, m_StateGraphics, g_NpcResList);
    const MapPoint at = GetMpsPos();
    m_Res.SetPos(m_nIndex, at.x, at.y, m_nHeight, IsPlayer());
}
