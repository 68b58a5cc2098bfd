// The local player's team: the record of its members, and the player's own side of it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/byte_reader.h"
#include "base/game_text.h"

struct KUiPlayerItem;
struct KUiPlayerTeam;
struct KUiPlayerTeamInfo;

struct KTeamLine {
    GameText name;
    int playerClass = -1;
    int level = 0;
    int lifePercent = 0;
    int mapX = 0;
    int mapY = 0;
};

class KTeam {
public:
    static constexpr int kMaxMembers = 11;  // besides the captain
    static constexpr int kNone = -1;

    static constexpr bool IsMode(int mode) { return mode == 0 || mode == 1; }

    KTeam() { m_nMember.fill(kNone); }

    void Release() { *this = KTeam(); }
    void CreateTeam(int captainId, std::string_view captainName, int teamId);
    // Both give a member slot, or kNone. The captain has no slot.
    int FindFree() const;
    int FindMemberID(int id) const;
    // The captain's id dissolves the team.
    void DeleteMember(int id);
    void SetTeamOpen();
    // False for an unknown or unchanged mode.
    bool SetTeamMode(int mode);

    // Fills in the captain and the members, unless they do not all fit. Returns their number; 0 without a team.
    int GetMemberInfo(std::span<KUiPlayerItem> items) const;
    // With no room for lines, gives the number of people; 0 without a team. Otherwise fills in as many as fit and gives
    // the name id of the captain, by which the tracker notices a new one.
    int GetMemberInfo2(std::span<KUiPlayerTeamInfo> lines) const;

    int m_nMode = 0;
    int m_nCaptain = kNone;                  // server id
    std::array<int, kMaxMembers> m_nMember;  // server ids, kNone where free
    int m_nMemNum = 0;
    std::array<KTeamLine, kMaxMembers + 1> m_Lines;  // the captain's, then one for each member slot
    int m_nTeamId = kNone;

private:
    bool IsLineTaken(int line) const { return line == 0 || m_nMember[line - 1] > 0; }
};

// Element 0 is the local player's team.
extern std::array<KTeam, 2> g_Team;

struct KTeamApplicant {
    uint32_t id = 0;  // 0 where the entry is free
    int holdSteps = 0;
    int level = 0;
    GameText name;
};

class KPlayerTeam {
public:
    static constexpr int kMaxApplicants = 32;
    static constexpr int kApplyHoldSteps = 500;  // until an application lapses

    // Keeps the forbid flag, which only the server changes.
    void Release();
    void ReleaseList() { m_ApplyList = {}; }
    void DeleteOneFromApplyList(uint32_t id);
    bool IsCaptain() const { return m_bInTeam && !m_bMember; }
    void ForbidTeam(bool forbid) { m_bForbid = forbid; }

    // False without a team.
    bool GetInfo(KUiPlayerTeam& summary) const;
    void UpdateInterface();
    void ReceiveInvite(ByteReader message);

    // Requests to the server.
    bool ApplyCreate();
    void InviteAdd(uint32_t id);
    void ReplyInvite(int captainId, int accept);

    bool m_bInTeam = false;
    bool m_bMember = false;           // false for the captain
    uint32_t m_dwApplyCaptainID = 0;  // whom the player asked to join
    int m_nApplyHoldSteps = 0;
    std::array<KTeamApplicant, kMaxApplicants> m_ApplyList;
    bool m_bAutoAccept = false;  // a setting of the automatic play
    bool m_bForbid = false;
};
