// The local player's own state: attributes, skills, timed states, faction, PK, task values and the partner.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

enum class TeamStanding : int8_t { kNone = 0, kMember = 1, kCaptain = 3 };

enum class BaseAttribute : uint8_t { kStrength, kDexterity, kVitality, kEnergy };

#pragma pack(push, 1)

// Server to client.

struct SyncCurPlayerMessage {
    uint8_t protocol = S2C_SYNC_CUR_PLAYER;
    int32_t platform;
    uint32_t npcId;
    uint8_t level;
    int32_t sex;
    uint8_t unused;
    uint8_t series;
    int32_t lifeMax, staminaMax, manaMax;
    uint16_t strength, dexterity, vitality, energy, luck;
    int32_t weightMax;
    int64_t experience, nextLevelExperience;
    uint8_t bodyValue;     // kept in the player's character; its meaning is the server's
    int32_t keepAutoPlay;  // 0 starts the automatic play afresh
    int8_t faction, firstFaction;
    int32_t factionCount;
    int32_t bagMoney, storeMoney;
    uint8_t bagExpansion, storeExpansion;
};
static_assert(sizeof(SyncCurPlayerMessage) == 79);

struct SyncCurNormalDataMessage {
    uint8_t protocol = S2C_SYNC_CUR_NORMAL_DATA;
    int32_t unused1;
    uint8_t playerFlag;
    uint8_t unused2[32];
    int32_t life, mana;
    TeamStanding teamStanding;
    TeamMemberLine teamLines[kTeamLineCount];  // the captain's first
};
static_assert(sizeof(SyncCurNormalDataMessage) == 623);

// Followed by SkillRecords.
struct SyncAllSkillMessage {
    uint8_t protocol = S2C_SYNC_ALL_SKILL;
    uint16_t length;
};
static_assert(sizeof(SyncAllSkillMessage) == 3);

struct SkillRecord {
    uint16_t skillId;  // 0 for an empty slot
    uint8_t level;
    int32_t experience;
    uint8_t unused[4];
    uint8_t temporary;
};
static_assert(sizeof(SkillRecord) == 12);

struct SkillLevelMessage {
    uint8_t protocol = S2C_GET_SKILL_LEVEL;
    int32_t skillId;
    int32_t level, addedLevel;
    int32_t experience;
    uint8_t unused[4];
    uint8_t temporary, blocked;
};
static_assert(sizeof(SkillLevelMessage) == 23);

struct PlayerExpMessage {
    uint8_t protocol = S2C_PLAYER_EXP;
    int64_t experience;
};
static_assert(sizeof(PlayerExpMessage) == 9);

struct LevelUpMessage {
    uint8_t protocol = S2C_LEVEL_UP;
    int32_t resetAttributes;
    uint8_t level;
    int64_t nextLevelExperience;
};
static_assert(sizeof(LevelUpMessage) == 14);

struct CurAttributeMessage {
    uint8_t protocol = S2C_GET_CUR_ATTRIBUTE;
    BaseAttribute attribute;
    int32_t points;  // added to the base value
};
static_assert(sizeof(CurAttributeMessage) == 6);

struct SetFactionDataMessage {
    uint8_t protocol = S2C_SET_FACTION_DATA;
    uint8_t unused;
    int8_t faction, firstFaction;
    int32_t factionCount;
};
static_assert(sizeof(SetFactionDataMessage) == 8);

struct LeaveFactionMessage {
    uint8_t protocol = S2C_LEAVE_FACTION;
};
static_assert(sizeof(LeaveFactionMessage) == 1);

struct QueryChannelMessage {
    uint8_t protocol = S2C_QUERY_CHANNEL;
};
static_assert(sizeof(QueryChannelMessage) == 1);

// Followed by StateAttribRecords; at most 18 count.
struct StateEffectMessage {
    uint8_t protocol = S2C_SYNC_STATE_EFFECT;
    uint16_t length;
    int32_t skillId;
    int32_t level;
    int32_t value;
    int32_t time;  // logic steps; -1 for ever; below -1, minus the time of day in seconds at which it ends
    int32_t listed, paused;
};
static_assert(sizeof(StateEffectMessage) == 27);

struct StateAttribRecord {
    int32_t type;
    int32_t values[3];
    int32_t unused;
};
static_assert(sizeof(StateAttribRecord) == 20);

struct StateChangeMessage {
    uint8_t protocol = S2C_SYNC_STATE_CHANGE;
    int32_t skillId;
    uint8_t code;  // 0 pauses or resumes the state, any other removes it
};
static_assert(sizeof(StateChangeMessage) == 6);

// Followed by the other player's name, without a terminator.
struct EnmityStateMessage {
    uint8_t protocol = S2C_PK_SYNC_ENMITY_STATE;
    uint16_t length;
    uint8_t state;  // 0 over, 1 pending, 2 active
    int32_t npcId;
    int32_t value;
};
static_assert(sizeof(EnmityStateMessage) == 12);

// Followed by the other player's name.
struct ExerciseStateMessage {
    uint8_t protocol = S2C_PK_SYNC_EXERCISE_STATE;
    uint16_t length;
    uint8_t on;
    int32_t npcId;
};
static_assert(sizeof(ExerciseStateMessage) == 8);

struct PKValueMessage {
    uint8_t protocol = S2C_PK_VALUE_SYNC;
    int32_t value;
};
static_assert(sizeof(PKValueMessage) == 5);

struct TaskValueMessage {
    uint8_t protocol = S2C_SYNC_TASK_VALUE;
    int32_t value;
    uint16_t taskId;
};
static_assert(sizeof(TaskValueMessage) == 7);

struct PartnerInfoMessage {
    uint8_t protocol = S2C_PARTNER_INFO;
    KPartnerInfo info;
};
static_assert(sizeof(PartnerInfoMessage) == 53);

// Client to server.

struct SetTaskPacket {
    uint8_t protocol = C2S_SET_TASK;
    int32_t value;
    uint16_t taskId;
};
static_assert(sizeof(SetTaskPacket) == 7);

struct SetPKStatePacket {
    uint8_t protocol = C2S_APPLY_SET_PK_STATE;
    uint8_t mode;
};
static_assert(sizeof(SetPKStatePacket) == 2);

struct EnmityPKPacket {
    uint8_t protocol = C2S_APPLY_ENMITY_PK;
    uint32_t npcId;
};
static_assert(sizeof(EnmityPKPacket) == 5);

#pragma pack(pop)
