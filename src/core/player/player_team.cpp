// KPlayer: team requests, and the applications to and from the player.
#include <algorithm>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "net/protocol/team_messages.h"

namespace {

// The menu states of a captain who takes applications.
constexpr int kMenuStateTeamOpen = 1;
constexpr int kMenuStateTeamRecruiting = 8;

}  // namespace

void KPlayer::ApplyTeamInfo(uint32_t id) {
    if (id != 0) SendToServer(ApplyTeamInfoPacket{.npcId = id});
}

void KPlayer::ApplySelfTeamInfo() { ApplyTeamInfo(Body().GetID()); }

void KPlayer::ApplyAddTeam(int npc) {
    // The index is checked here because the next line uses it on Npc. Every refusal in this method
    // is silent.
    if (CheckTrading() || m_cTeam.m_bInTeam || !IsNpcIndex(npc)) return;
    const KNpc& captain = Npc[npc];
    // A novice captain can be asked only by another novice.
    if (captain.GetCamp() == CAMP_NOVICE && Body().GetCamp() != CAMP_NOVICE) return;
    if (const int state = captain.GetMenuState(); state != kMenuStateTeamOpen && state != kMenuStateTeamRecruiting)
        return;

    // Remembered so that ExpireTeamApplications can drop the application later. A new application
    // replaces the one before it and restarts the count.
    m_cTeam.m_dwApplyCaptainID = captain.GetID();
    m_cTeam.m_nApplyHoldSteps = KPlayerTeam::kApplyHoldSteps;
    SendToServer(ApplyAddTeamPacket{.npcId = captain.GetID()});
    PostSystemMessage(t_sprintf("Bạn gửi lời xin phép gia nhập tổ đội của %s"_tcvn, captain.m_strName));
}

void KPlayer::AcceptTeamMember(uint32_t id) {
    // A player who is not the captain cannot accept anyone, so the client asks for its own team's
    // state instead.
    if (!m_cTeam.IsCaptain()) return ApplySelfTeamInfo();
    if (id == 0) return;
    // The applicant leaves the list at once, without waiting for the server's answer, and before
    // the interface is updated so that it shows the shorter list.
    m_cTeam.DeleteOneFromApplyList(id);
    m_cTeam.UpdateInterface();
    SendToServer(AcceptTeamMemberPacket{.npcId = id});
}

void KPlayer::TeamKickMember(uint32_t id) {
    if (m_cTeam.IsCaptain()) SendToServer(TeamKickMemberPacket{.npcId = id});
}

void KPlayer::ApplyTeamChangeCaptain(uint32_t id) {
    if (m_cTeam.IsCaptain()) SendToServer(TeamChangeCaptainPacket{.npcId = id});
}

bool KPlayer::ApplyTeamTeamMode(int mode) {
    // The mode is checked before the cast to a byte, which would turn 257 into 1. A result of true
    // means that the request was sent, not that the mode has changed.
    if (!m_cTeam.IsCaptain() || CheckTrading() || !KTeam::IsMode(mode)) return false;
    SendToServer(TeamModePacket{.mode = static_cast<uint8_t>(mode)});
    return true;
}

void KPlayer::LeaveTeam() { SendToServer(LeaveTeamPacket{}); }

void KPlayer::s2cApplyAddTeam(ByteReader message) {
    const auto application = message.Read<ApplyAddTeamMessage>();
    if (!application) return;
    if (!m_cTeam.IsCaptain()) return ApplySelfTeamInfo();
    const uint32_t id = application->npcId;
    const int index = NpcSet.SearchID(id);
    // Index 0 means that the client does not know this NPC, so there is no name or level to list.
    if (index == 0) return;

    auto& list = m_cTeam.m_ApplyList;
    auto entry = std::ranges::find(list, id, &KTeamApplicant::id);
    const bool isNew = entry == list.end();
    // An applicant already listed keeps its slot, so no id appears twice. A new one takes the
    // first slot with id 0, and when there is none the application is dropped.
    if (isNew) entry = std::ranges::find(list, 0u, &KTeamApplicant::id);
    if (entry == list.end()) return;

    const KNpc& applicant = Npc[index];
    *entry = {id, KPlayerTeam::kApplyHoldSteps, applicant.m_nLevel, applicant.m_strName};
    m_cTeam.UpdateInterface();
    // A repeated application renews the hold time, level and name, but posts no second message.
    if (!isNew) return;
    PostSystemMessage({.text = t_sprintf("%s xin phép gia nhập nhóm!"_tcvn, applicant.m_strName),
                       .kind = SMT_TEAM,
                       .subKind = SMCT_TEAM_APPLY,
                       .priority = kRequestPriority,
                       .player = KUiPlayerItem{.name = applicant.m_strName, .id = id}});
}

void KPlayer::ExpireTeamApplications() {
    if (!m_cTeam.m_bInTeam) {
        uint32_t& captain = m_cTeam.m_dwApplyCaptainID;
        // The count is compared before it drops: from 2, three calls see 2, 1 and 0, and the third
        // ends the application. With no captain noted, nothing is counted.
        if (captain != 0 && (m_cTeam.m_nApplyHoldSteps-- <= 0 || NpcSet.SearchID(captain) == 0)) {
            captain = 0;
            m_cTeam.m_nApplyHoldSteps = 0;
        }
    } else if (m_cTeam.IsCaptain()) {
        for (KTeamApplicant& applicant : m_cTeam.m_ApplyList) {
            // An applicant must stay around the player, while the captain above need only be known
            // to NpcSet. The reset sets the id to 0, which frees the slot for s2cApplyAddTeam.
            if (applicant.id != 0 && (applicant.holdSteps-- <= 0 || Body().SearchAroundID(applicant.id) == 0)) {
                applicant = {};
                m_cTeam.UpdateInterface();
            }
        }
    }
}
