// The player's team. Whenever a message does not fit what the client knows, the whole record is asked for again.
#include <utility>

#include "base/format.h"
#include "base/game_text.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "net/protocol/team_messages.h"

namespace {

constexpr int kInstantTeamCreated = 2;

// The player's own team is kept in slot 0 of g_Team, the same record that the numbered notices
// read their names from.
KTeam& OwnTeam() { return g_Team[0]; }
// GetID is unsigned, while the team record and some messages hold ids as int, so the cast is made
// once here for all comparisons.
int OwnId() { return static_cast<int>(LocalPlayer().Body().GetID()); }

// Rebuilds the whole record from one message. Index 0 of the names is the captain and member slot
// n uses index n + 1, as in the record: memberIds[2] goes with names[3] and m_Lines[3]. A captain
// id of 0 leaves everything as it was.
void s2cUpdataSelfTeamInfo(const SelfTeamInfoMessage& message) {
    if (message.captainId == 0) return;
    KPlayerTeam& side = LocalPlayer().m_cTeam;
    side.m_bInTeam = true;
    side.m_bMember = message.captainId != OwnId();
    // Only a captain keeps this list across a refresh; an ordinary member has no use for it.
    if (side.m_bMember) side.ReleaseList();

    KTeam& team = OwnTeam();
    team.m_nCaptain = message.captainId;
    team.m_nTeamId = message.teamId;
    team.m_Lines[0].name = CutName(FieldText(message.names[0]));
    // The count is built up again from the filled slots, so it leaves out the captain: a captain
    // with two members gives 2.
    team.m_nMemNum = 0;
    for (int slot = 0; slot < KTeam::kMaxMembers; ++slot) {
        if (const int id = message.memberIds[slot]; id != 0) {
            team.m_nMember[slot] = id;
            team.m_Lines[slot + 1].name = CutName(FieldText(message.names[slot + 1]));
            ++team.m_nMemNum;
        } else {
            // An empty slot is 0 in the message but kNone in the record. Gaps are kept, not closed
            // up, so a member's slot stays the one the server gave.
            team.m_nMember[slot] = KTeam::kNone;
            // Clears what an earlier member left on this line.
            team.m_Lines[slot + 1] = {};
        }
    }
    side.UpdateInterface();
}

void s2cCreateTeam(const CreateTeamMessage& message) {
    KPlayer& player = LocalPlayer();
    OwnTeam().CreateTeam(OwnId(), player.Body().m_strName, message.teamId);
    // The captain is the player, whose level is known before the server's next report on the team.
    OwnTeam().m_Lines[0].level = player.Body().m_nLevel;
    player.m_cTeam.Release();
    // Set after Release, so that the flag stands whatever Release resets.
    player.m_cTeam.m_bInTeam = true;
    PostSystemMessage("Bạn sáng lập nên một nhóm mới"_tcvn);
    player.Body().SetInstantSpr(kInstantTeamCreated);
    // The team window then shows the new team at once, without waiting for the server to send more.
    player.m_cTeam.UpdateInterface();
}

// A refusal because the player is already in a team means that the client's record is out of step,
// so the record is requested instead of showing a notice.
void s2cApplyCreateTeamFalse(const CreateTeamFalseMessage& message) {
    switch (message.reason) {
        case CreateTeamRefusal::kAlreadyInTeam: return LocalPlayer().ApplySelfTeamInfo();
        case CreateTeamRefusal::kForbidden: return PostSystemMessage("Bạn hiện giờ không thể lập nhóm!"_tcvn);
        default: return PostSystemMessage("Sáng lập nhóm thất bại!"_tcvn);
    }
}

// Each kind has its own condition. Forbidding teams needs no team, opening one needs the player to
// be its captain, and changing the mode needs only membership. When the condition fails, the
// client's record is wrong and is asked for again.
void s2cSetTeamState(const SetTeamStateMessage& message) {
    KPlayer& player = LocalPlayer();
    switch (message.kind) {
        case TeamStateKind::kForbid: return player.m_cTeam.ForbidTeam(message.value != 0);
        case TeamStateKind::kOpen:
            if (!player.m_cTeam.IsCaptain()) return player.ApplySelfTeamInfo();
            player.m_cTeam.ReleaseList();
            return OwnTeam().SetTeamOpen();
        case TeamStateKind::kMode:
            if (!player.m_cTeam.m_bInTeam) return player.ApplySelfTeamInfo();
            OwnTeam().SetTeamMode(message.value);
            return;
    }
}

void s2cTeamAddMember(const TeamAddMemberMessage& message) {
    KPlayerTeam& side = LocalPlayer().m_cTeam;
    if (!side.m_bInTeam) return LocalPlayer().ApplySelfTeamInfo();
    KTeam& team = OwnTeam();
    const int slot = team.FindFree();
    // All member slots are taken, so the message is dropped without a notice and the count stays
    // right.
    if (slot == KTeam::kNone) return;
    const GameText name(CutName(FieldText(message.name)));
    team.m_nMember[slot] = static_cast<int>(message.npcId);
    team.m_Lines[slot + 1].name = name;
    ++team.m_nMemNum;
    // Whoever has joined is no longer an applicant, so the entry is removed before the interface
    // is updated.
    side.DeleteOneFromApplyList(message.npcId);
    side.UpdateInterface();
    PostSystemMessage(t_sprintf("%s trở thành bằng hữu của nhóm Bạn"_tcvn, name));
}

// If the player is the one leaving, the entire record goes; if it is somebody else, only that
// member. Outside a team only the interface is refreshed. The text of the notice comes separately,
// through ShowLeft.
void s2cLeaveTeam(const LeaveTeamMessage& message) {
    KPlayerTeam& side = LocalPlayer().m_cTeam;
    const int id = static_cast<int>(message.npcId);
    if (side.m_bInTeam && id == OwnId()) {
        side.m_bInTeam = false;
        side.m_dwApplyCaptainID = 0;
        side.ReleaseList();
        OwnTeam().Release();
        LocalPlayer().Body().SetMenuState(0);
    } else if (side.m_bInTeam) {
        OwnTeam().DeleteMember(id);
    }
    side.UpdateInterface();
}

// Picks one of four wordings. The old captain's name appears only when that captain handed the
// post to the player, and the new one's only when somebody else receives it.
GameText DescribeNewCaptain(bool isOwn, bool handedOver, const GameText& oldName, const GameText& newName) {
    if (isOwn) {
        return handedOver ? t_sprintf("Bạn được %s đảm nhận là nhóm trưởng"_tcvn, oldName)
                          : "Bạn được hệ thống chỉ định là nhóm trưởng"_tcvn;
    }
    return t_sprintf(
        handedOver ? "%s được đảm nhận là nhóm trưởng"_tcvn : "%s được hệ thống chỉ định là nhóm trưởng"_tcvn, newName);
}

void s2cTeamChangeCaptain(const TeamChangeCaptainMessage& message) {
    KPlayerTeam& side = LocalPlayer().m_cTeam;
    KTeam& team = OwnTeam();
    const int newId = static_cast<int>(message.newCaptainId);
    const int oldId = static_cast<int>(message.oldCaptainId);
    const int slot = team.FindMemberID(newId);
    // The change is applied only if both ids fit the record. A repeat of a change already made
    // fails too, since the new captain no longer sits in a member slot, and leads to a fresh
    // record.
    if (!side.m_bInTeam || slot == KTeam::kNone || oldId != team.m_nCaptain) return LocalPlayer().ApplySelfTeamInfo();

    KTeamLine& captain = team.m_Lines[0];
    KTeamLine& member = team.m_Lines[slot + 1];
    // Must come before the swap: captain and member are references to the lines, so afterwards the
    // two names would be exchanged in the notice.
    PostSystemMessage(DescribeNewCaptain(newId == OwnId(), message.handedOver != 0, captain.name, member.name),
                      SMT_TEAM, SMCT_TEAM_JOINED, 3);
    std::swap(team.m_nCaptain, team.m_nMember[slot]);
    std::swap(captain, member);
    // Only a change of the player's own role affects this side of the record; the list kept under
    // the former role is then dropped.
    if (newId == OwnId() || oldId == OwnId()) {
        side.m_bMember = newId != OwnId();
        side.ReleaseList();
    }
    side.UpdateInterface();
}

}  // namespace

void AddTeamHandlers(KProtocolProcess& table) {
    table.On(s2cUpdataSelfTeamInfo);
    table.On(s2cCreateTeam);
    table.On(s2cApplyCreateTeamFalse);
    table.On(s2cSetTeamState);
    table.On(s2cTeamAddMember);
    table.On(s2cLeaveTeam);
    table.On(s2cTeamChangeCaptain);
    // These two receive the whole message, protocol number included, and the player's classes read
    // the layout themselves. They have no record type for On to take the number from, so it is
    // given here.
    table.On(S2C_APPLY_ADD_TEAM, [](ByteReader message) { LocalPlayer().s2cApplyAddTeam(message); });
    table.On(S2C_TEAM_INVITE_ADD, [](ByteReader message) { LocalPlayer().m_cTeam.ReceiveInvite(message); });
}
