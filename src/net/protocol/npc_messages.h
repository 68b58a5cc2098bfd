// Characters in view: their arrival, look, position and actions. Points are in map units.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

// Bits of SyncNpcMinMessage::conditions.
enum NpcConditionBit : uint8_t { kFrozenBit = 1, kStunBit = 4, kPoisonBit = 8, kInvisibleBit = 16 };

// Bits of the flags of SyncPlayerMessage and SyncPlayerMinMessage.
enum PlayerFlagBit : uint8_t { kFightModeBit = 1, kNoFollowingBit = 2, kAutoPlayPausedBit = 4, kNoStateDisplayBit = 8 };

// As a skill's target x: the target y is a character's id.
inline constexpr int32_t kTargetIsCharacter = -1;

#pragma pack(push, 1)

// Server to client.

// Followed by the name, without a terminator.
struct SyncNpcMessage {
    uint8_t protocol = S2C_SYNC_NPC;
    uint16_t length;
    uint32_t npcId;
    uint16_t level;
    int16_t settingIndex;  // the template; -1 and -2 are the male and the female player
    uint8_t camp;
    uint8_t playerClass;
    uint8_t series;
    int32_t life, lifeMax;
    uint8_t walkSpeed, runSpeed;
    int32_t attackSpeedBonus, castSpeedBonus;
    uint8_t menuState;
    uint8_t doing;
    int32_t doingParams[3];
    uint8_t unused;
    uint8_t kind;
    uint8_t mark;
    int32_t x, y;
    int32_t direction;
    char hostName[kNameFieldSize];
};
static_assert(sizeof(SyncNpcMessage) == 93);

struct SyncNpcMinMessage {
    uint8_t protocol = S2C_SYNC_NPC_MIN;
    uint32_t npcId;
    int32_t x, y;
    uint8_t level;
    uint8_t camp;
    int32_t groupValue;  // -1 for none
    int32_t life, lifeMax;
    uint8_t doing;
    int32_t doingParams[3];
    uint8_t conditions;  // NpcConditionBit
    uint8_t walkSpeed, runSpeed;
    int32_t attackFrames, castFrames;
    uint8_t stateGraphics[18];
    uint8_t obstacleMode;
};
static_assert(sizeof(SyncNpcMinMessage) == 70);

struct SyncNpcMinPlayerMessage {
    uint8_t protocol = S2C_SYNC_NPC_MIN_PLAYER;
    uint32_t npcId;
    int32_t x, y;
    uint16_t offsetX, offsetY;  // inside the cell, in 1/1024 map units
};
static_assert(sizeof(SyncNpcMinPlayerMessage) == 17);

// How both forms of the player message begin.
struct PlayerLook {
    uint32_t npcId;
    int32_t teamId;  // -1 for none
    int32_t pkTargetId;
    uint8_t helm, armor, weapon;
    int32_t horse;              // -1 on foot
    int32_t transformTemplate;  // -1 for none
    int32_t armorVariant;
};
static_assert(sizeof(PlayerLook) == 27);

// How both forms of the player message go on after the texts.
struct PlayerStatus {
    uint8_t flags;  // PlayerFlagBit
    uint8_t level;
    uint8_t pkValue;
    int32_t topServerRank;
    uint8_t unused;
};
static_assert(sizeof(PlayerStatus) == 8);

struct SyncPlayerMessage {
    uint8_t protocol = S2C_SYNC_PLAYER;
    PlayerLook look;
    uint8_t rank;  // row of the rank table
    int32_t title;
    char guildName[kNameFieldSize];
    uint8_t guildValue;
    PlayerStatus status;
    int32_t sheetValue;
    int16_t tints[5];  // helm, armor, armor variant, weapon, horse
};
static_assert(sizeof(SyncPlayerMessage) == 88);

struct SyncPlayerMinMessage {
    uint8_t protocol = S2C_SYNC_PLAYER_MIN;
    PlayerLook look;
    int32_t title;
    char guildName[kNameFieldSize];
    uint8_t guildValue;
    char stallTitle[kNameFieldSize];
    PlayerStatus status;
    int16_t tints[5];
};
static_assert(sizeof(SyncPlayerMinMessage) == 115);

// A message or packet that only names a character.
template <uint8_t kProtocol>
struct NpcIdRecord {
    uint8_t protocol = kProtocol;
    uint32_t npcId;
};
using RemoveNpcMessage = NpcIdRecord<S2C_NET_COMMAND_REMOVE_NPC>;
using DeathMessage = NpcIdRecord<S2C_NET_COMMAND_DEATH>;
using SitMessage = NpcIdRecord<S2C_NET_COMMAND_SIT>;
using RequestNpcFailMessage = NpcIdRecord<S2C_REQUEST_NPC_FAIL>;
using PartnerRescueMessage = NpcIdRecord<S2C_NPC_PARTNER_RESCUE>;
using NpcDirectMessage = NpcIdRecord<S2C_NPC_DIRECT>;
static_assert(sizeof(RemoveNpcMessage) == 5);

template <uint8_t kProtocol>
struct NpcMoveRecord {
    uint8_t protocol = kProtocol;
    uint32_t npcId;
    int32_t x, y;
};
using WalkMessage = NpcMoveRecord<S2C_NET_COMMAND_WALK>;
using RunMessage = NpcMoveRecord<S2C_NET_COMMAND_RUN>;
using JumpMessage = NpcMoveRecord<S2C_NET_COMMAND_JUMP>;
static_assert(sizeof(WalkMessage) == 13);

template <uint8_t kProtocol>
struct NpcSkillRecord {
    uint8_t protocol = kProtocol;
    uint32_t npcId;
    int32_t skillId;
    int32_t level;
    int32_t targetX, targetY;  // see kTargetIsCharacter
};
using SkillMessage = NpcSkillRecord<S2C_NET_COMMAND_SKILL>;
using DirectCastMessage = NpcSkillRecord<S2C_DIRECTLY_CAST_SKILL>;
static_assert(sizeof(SkillMessage) == 21);

struct HurtMessage {
    uint8_t protocol = S2C_NET_COMMAND_HURT;
    uint32_t npcId;
    uint8_t unused;
    int32_t frames;
    int32_t x, y;
};
static_assert(sizeof(HurtMessage) == 18);

struct FlyCharMessage {
    uint8_t protocol = S2C_NET_COMMAND_FLY_CHAR;
    uint32_t npcId;
    int32_t kind;  // any value but 0 counts as 1
    int32_t value;
};
static_assert(sizeof(FlyCharMessage) == 13);

struct SkillFailedMessage {
    uint8_t protocol = S2C_NET_COMMAND_SKILL_FAILED;
    uint32_t npcId;
    int32_t skillId;
    int32_t x, y;
};
static_assert(sizeof(SkillFailedMessage) == 17);

struct SetHorseMessage {
    uint8_t protocol = S2C_NET_COMMAND_SET_HORSE;
    uint32_t npcId;
    int32_t riding;
};
static_assert(sizeof(SetHorseMessage) == 9);

struct SetPosMessage {
    uint8_t protocol = S2C_NET_COMMAND_SET_POS;
    uint32_t npcId;
    int32_t x, y;
    uint8_t unused[4];
};
static_assert(sizeof(SetPosMessage) == 17);

struct ReviveMessage {
    uint8_t protocol = S2C_PLAYER_REVIVE;
    uint32_t npcId;
    uint8_t inPlace;  // 0: another player leaves the view
};
static_assert(sizeof(ReviveMessage) == 6);

struct MenuStateMessage {
    uint8_t protocol = S2C_NPC_SET_MENU_STATE;
    uint32_t npcId;
    uint8_t menuState;
};
static_assert(sizeof(MenuStateMessage) == 6);

struct SleepMessage {
    uint8_t protocol = S2C_NPC_SLEEP_SYNC;
    uint8_t asleep;
    uint32_t npcId;
};
static_assert(sizeof(SleepMessage) == 6);

// Client to server.

using RequestNpcPacket = NpcIdRecord<C2S_REQUEST_NPC>;

struct RunPacket {
    uint8_t protocol = C2S_RUN;
    int32_t x, y;
};
static_assert(sizeof(RunPacket) == 9);

struct SkillPacket {
    uint8_t protocol = C2S_SKILL;
    int32_t skillId;
    int32_t x, y;              // where the player stands
    int32_t targetX, targetY;  // see kTargetIsCharacter
};
static_assert(sizeof(SkillPacket) == 21);

struct SetAuraSkillPacket {
    uint8_t protocol = C2S_SET_AURA_SKILL;
    int32_t skillId;
};
static_assert(sizeof(SetAuraSkillPacket) == 5);

struct SitPacket {
    uint8_t protocol = C2S_SIT;
    int32_t sit;  // 0 stands up
};
static_assert(sizeof(SitPacket) == 5);

struct RevivePacket {
    uint8_t protocol = C2S_REVIVE;
    int32_t choice;
};
static_assert(sizeof(RevivePacket) == 5);

struct RidePacket {
    uint8_t protocol = C2S_RIDE;
};
static_assert(sizeof(RidePacket) == 1);

#pragma pack(pop)
