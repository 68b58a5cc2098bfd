// Teams: a captain and up to eleven members.
#pragma once

#include <cstdint>

#include "net/protocol/npc_messages.h"
#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

// Used in both directions, by SetTeamStateMessage and by TeamModePacket, so renumbering a value
// changes what is sent as well as what is understood.
enum class TeamStateKind : uint8_t { kOpen = 0, kForbid = 1, kMode = 2 };

// The underlying type is fixed, so a received byte can hold a number that has no name here, such
// as 1, and a switch over it needs a default.
enum class CreateTeamRefusal : int8_t { kAlreadyInTeam = 0, kForbidden = 4 };

#pragma pack(push, 1)

// Server to client.

struct SelfTeamInfoMessage {
    uint8_t protocol = S2C_UPDATE_SELF_TEAM_INFO;
    int32_t captainId;
    // The captain's id stands apart in captainId, while names includes the captain, so there are
    // 11 ids here against 12 names.
    int32_t memberIds[kTeamLineCount - 1];       // 0 for a free place
    char names[kTeamLineCount][kNameFieldSize];  // the captain's first
    int32_t teamId;
};
// 1 + 4 + 11 * 4 + 12 * 32 + 4 = 437, so changing kTeamLineCount or kNameFieldSize changes the
// wire format and stops the build here.
static_assert(sizeof(SelfTeamInfoMessage) == 437);

struct CreateTeamMessage {
    uint8_t protocol = S2C_CREATE_TEAM;
    int32_t teamId;
};
// Packing leaves no gap after the first byte: 1 + 4 = 5, where natural alignment would give 8.
static_assert(sizeof(CreateTeamMessage) == 5);

struct CreateTeamFalseMessage {
    uint8_t protocol = S2C_APPLY_CREATE_TEAM_FALSE;
    CreateTeamRefusal reason;
};
static_assert(sizeof(CreateTeamFalseMessage) == 2);

struct SetTeamStateMessage {
    uint8_t protocol = S2C_SET_TEAM_STATE;
    TeamStateKind kind;
    uint8_t value;
};
static_assert(sizeof(SetTeamStateMessage) == 3);

using ApplyAddTeamMessage = NpcIdRecord<S2C_APPLY_ADD_TEAM>;
using LeaveTeamMessage = NpcIdRecord<S2C_LEAVE_TEAM>;

struct TeamAddMemberMessage {
    uint8_t protocol = S2C_TEAM_ADD_MEMBER;
    uint8_t unused;
    uint32_t npcId;
    char name[kNameFieldSize];
};
static_assert(sizeof(TeamAddMemberMessage) == 38);

struct TeamChangeCaptainMessage {
    uint8_t protocol = S2C_TEAM_CHANGE_CAPTAIN;
    uint32_t newCaptainId, oldCaptainId;
    int32_t handedOver;  // 0: the server chose
};
static_assert(sizeof(TeamChangeCaptainMessage) == 13);

// Followed by the captain's name, without a terminator.
struct TEAM_INVITE_ADD_SYNC {
    uint8_t protocol = S2C_TEAM_INVITE_ADD;
    uint16_t length;
    uint32_t captainId;
};
// Counts the fixed part alone, 1 + 2 + 4 = 7. The name begins right after it, and its end has to
// come from a length, as no terminator marks it.
static_assert(sizeof(TEAM_INVITE_ADD_SYNC) == 7);

// Client to server.

using ApplyTeamInfoPacket = NpcIdRecord<C2S_APPLY_TEAM_INFO>;
using ApplyAddTeamPacket = NpcIdRecord<C2S_APPLY_ADD_TEAM>;
using AcceptTeamMemberPacket = NpcIdRecord<C2S_ACCEPT_TEAM_MEMBER>;
using TeamKickMemberPacket = NpcIdRecord<C2S_TEAM_KICK_MEMBER>;
using TeamInviteAddPacket = NpcIdRecord<C2S_TEAM_INVITE_ADD>;

struct CreateTeamPacket {
    uint8_t protocol = C2S_TEAM_APPLY_CREATE;
};
static_assert(sizeof(CreateTeamPacket) == 1);

struct TeamModePacket {
    uint8_t protocol = C2S_APPLY_TEAM_MODE;
    TeamStateKind kind = TeamStateKind::kMode;
    // Has no default, so a packet declared without braces leaves this byte indeterminate.
    uint8_t mode;
};
static_assert(sizeof(TeamModePacket) == 3);

struct LeaveTeamPacket {
    uint8_t protocol = C2S_LEAVE_TEAM;
    uint32_t voluntary = 1;
};
static_assert(sizeof(LeaveTeamPacket) == 5);

struct TeamChangeCaptainPacket {
    uint8_t protocol = C2S_APPLY_TEAM_CHANGE_CAPTAIN;
    uint32_t npcId;
    uint32_t handedOver = 1;
};
static_assert(sizeof(TeamChangeCaptainPacket) == 9);

struct TeamReplyInvitePacket {
    uint8_t protocol = C2S_TEAM_REPLY_INVITE;
    uint8_t accept;
    uint32_t captainId;
};
static_assert(sizeof(TeamReplyInvitePacket) == 6);

#pragma pack(pop)
