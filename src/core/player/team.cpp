#include "core/player/team.h"

#include <algorithm>

#include "base/file_path.h"
#include "base/format.h"
#include "core/client_callback.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "net/protocol/team_messages.h"

std::array<KTeam, 2> g_Team;

// The release comes first so that no member, line or mode of an earlier team survives. m_nMemNum
// stays 0, because it leaves out the captain.
void KTeam::CreateTeam(int captainId, std::string_view captainName, int teamId) {
    Release();
    m_nCaptain = captainId;
    m_Lines[0].name = captainName;
    m_nTeamId = teamId;
}

int KTeam::FindFree() const {
    const auto found = std::ranges::find_if(m_nMember, [](int id) { return id < 0; });
    return found == m_nMember.end() ? kNone : static_cast<int>(found - m_nMember.begin());
}

int KTeam::FindMemberID(int id) const {
    const auto found = std::ranges::find(m_nMember, id);
    // The test of the id is needed because free slots hold -1, which a search for kNone would
    // otherwise find.
    return id <= 0 || found == m_nMember.end() ? kNone : static_cast<int>(found - m_nMember.begin());
}

void KTeam::DeleteMember(int id) {
    // Tested before the search, since the captain has no slot to be found in.
    if (id == m_nCaptain) return Release();
    const int slot = FindMemberID(id);
    if (slot == kNone) return;
    m_nMember[slot] = kNone;
    m_Lines[slot + 1] = {};
    --m_nMemNum;
}

void KTeam::SetTeamOpen() { LocalPlayer().m_cTeam.UpdateInterface(); }

bool KTeam::SetTeamMode(int mode) {
    if (!IsMode(mode) || mode == m_nMode) return false;
    m_nMode = mode;
    LocalPlayer().m_cTeam.UpdateInterface();
    return true;
}

int KTeam::GetMemberInfo(std::span<KUiPlayerItem> items) const {
    if (m_nCaptain < 0) return 0;
    // The captain needs a place too: with 4 members a span of 4 is left untouched and 5 is
    // returned. An empty span thus serves to ask for the size.
    if (std::ssize(items) <= m_nMemNum) return m_nMemNum + 1;

    size_t filled = 0;
    for (int line = 0; line <= kMaxMembers && filled < items.size(); ++line) {
        // Free slots are skipped without advancing `filled`, so the output has no gaps.
        if (!IsLineTaken(line)) continue;
        const int id = line == 0 ? m_nCaptain : m_nMember[line - 1];
        items[filled++] = {.name = m_Lines[line].name, .id = static_cast<uint32_t>(id), .level = m_Lines[line].level};
    }
    return static_cast<int>(filled);
}

int KTeam::GetMemberInfo2(std::span<KUiPlayerTeamInfo> lines) const {
    if (m_nCaptain < 0) return 0;
    if (lines.empty()) return m_nMemNum + 1;

    size_t filled = 0;
    for (int line = 0; line <= kMaxMembers && filled < lines.size(); ++line) {
        const KTeamLine& person = m_Lines[line];
        if (IsLineTaken(line)) lines[filled++] = {person.name, person.playerClass, person.level, person.lifePercent};
    }
    return static_cast<int>(g_FileName2Id(m_Lines[0].name));
}

void KPlayerTeam::Release() {
    // The reset covers everything, the applications and the auto-accept setting included, so the
    // flag is carried across it by hand.
    const bool forbid = m_bForbid;
    *this = KPlayerTeam();
    m_bForbid = forbid;
}

void KPlayerTeam::DeleteOneFromApplyList(uint32_t id) {
    const auto found = std::ranges::find(m_ApplyList, id, &KTeamApplicant::id);
    // The entry is freed in place, so the other applicants keep their positions.
    if (found != m_ApplyList.end()) *found = {};
}

bool KPlayerTeam::GetInfo(KUiPlayerTeam& summary) const {
    summary = {};
    if (!m_bInTeam) return false;

    const KTeam& team = g_Team[0];
    // Freed entries can lie between used ones, so the whole list is counted.
    const auto applicants =
        std::ranges::count_if(m_ApplyList, [](const KTeamApplicant& entry) { return entry.id != 0; });
    summary = {.isCaptain = IsCaptain(),
               .memberCount = team.m_nMemNum + 1,
               .applicantCount = IsCaptain() ? static_cast<int>(applicants) : 0,
               .mode = team.m_nMode,
               .teamId = team.m_nTeamId};
    return true;
}

void KPlayerTeam::UpdateInterface() {
    KUiPlayerTeam summary;
    // An empty optional tells the callback that there is no team.
    CoreDataChanged(NTF_TEAM_CHANGED, GetInfo(summary) ? std::optional(summary) : std::nullopt);
}

void KPlayerTeam::ReceiveInvite(ByteReader message) {
    const auto invite = message.Read<TEAM_INVITE_ADD_SYNC>();
    // The length leaves out one byte of the message. Anything shorter than the record is refused,
    // because the unsigned subtraction below would wrap to a huge name length.
    if (!invite || invite->length + size_t{1} < sizeof *invite) return;
    const auto nameField = message.ReadText(invite->length + size_t{1} - sizeof *invite);
    if (!nameField) return;

    const auto captainId = static_cast<int>(invite->captainId);
    // An automatic acceptance returns here, so no request is shown to the player.
    if (LocalPlayer().m_cAI.IsActiving() && !m_bInTeam && m_bAutoAccept) return ReplyInvite(captainId, 1);

    const GameText name(nameField->substr(0, kNameFieldSize - 1));
    PostSystemMessage({.text = t_sprintf("Đội trưởng %s gửi lời mời gia nhập tổ đội đến bạn"_tcvn, name),
                       .kind = SMT_TEAM,
                       .subKind = SMCT_TEAM_INVITE,
                       .priority = kRequestPriority,
                       .player = KUiPlayerItem{.name = name, .index = captainId}});
}

bool KPlayerTeam::ApplyCreate() {
    if (m_bInTeam) return false;
    SendToServer(CreateTeamPacket{});
    return true;
}

void KPlayerTeam::InviteAdd(uint32_t id) { SendToServer(TeamInviteAddPacket{.npcId = id}); }

void KPlayerTeam::ReplyInvite(int captainId, int accept) {
    if (captainId < 0 || (accept != 0 && accept != 1)) return;
    SendToServer(
        TeamReplyInvitePacket{.accept = static_cast<uint8_t>(accept), .captainId = static_cast<uint32_t>(captainId)});
}
