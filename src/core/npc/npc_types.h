// The numbers that describe a character on the wire and in the tables: doings, kinds, camps, relations and the like.
#pragma once

#include <cstdint>

inline constexpr int MAX_NPC = 1024;  // slots of the pool; slot 0 means "no character"

constexpr bool IsNpcIndex(int index) { return index > 0 && index < MAX_NPC; }

// What a character is doing, and also what it can be ordered to do.
enum NPCCMD : int32_t {
    DO_NONE = 0,
    DO_STAND = 1,
    DO_WALK = 2,
    DO_RUN = 3,
    DO_JUMP = 4,
    DO_SKILL = 5,
    DO_MAGIC = 6,
    DO_ATTACK = 7,
    DO_SIT = 8,
    DO_HURT = 9,
    DO_DEATH = 10,
    DO_BLURATTACK = 11,
    DO_BLURMOVE = 12,
    DO_RUNATTACK = 13,
    DO_MANYATTACK = 14,
    DO_REVIVE = 15,
    DO_KNOCKBACK = 16,
    DO_DRAG = 17,
    DO_SUMMON = 18,
};

// The unnamed kinds and camps below the counts are valid too; they follow the general rules.
enum NPCKIND : uint8_t {
    KIND_NORMAL = 0,  // monsters
    KIND_PLAYER = 1,
    KIND_DIALOGER = 3,
    KIND_BYSTANDER = 5,  // part of the scenery: has no relations and cannot be picked
    KIND_COMPANION = 6,  // summoned; answers for the player that its host name names
    KIND_ATTENDANT = 8,  // its owner can talk to it
    KIND_COUNT = 9,
};

enum NPCCAMP : uint8_t {
    CAMP_NOVICE = 0,  // the ally of everyone but monsters
    CAMP_MONSTER = 5,
    CAMP_NEUTRAL = 6,
    CAMP_HIDDEN = 7,    // never drawn
    CAMP_PEACEFUL = 8,  // does not fight players, outlaws excepted
    CAMP_OUTLAW = 13,   // fights every player
    CAMP_COUNT = 14,
};

// One bit each, so that searches can ask for several.
enum NPC_RELATION : uint8_t {
    RELATION_NONE = 1,
    RELATION_SELF = 2,
    RELATION_ALLY = 4,
    RELATION_ENEMY = 8,
    RELATION_SPECIAL = 16,  // can be talked to
};
inline constexpr int RELATION_ALL = 31;

// The mark byte of the character synchronisation; it also colours a monster's name.
enum NPCMARK : uint8_t {
    MARK_NONE = 0,
    MARK_ELITE = 1,
    MARK_GOLD_BOSS = 3,
    MARK_GUARD = 6,  // leaves the peaceful camp alone
};

enum NpcObstacleMode : uint8_t {
    OBSTACLE_MODE_ALL = 0,  // the map and other characters block the way
    OBSTACLE_MODE_NONE = 1,
    OBSTACLE_MODE_MAP_ONLY = 2,
};

enum NpcTint : uint8_t { TINT_NONE = 0, TINT_FROZEN = 1, TINT_POISONED = 4 };

// How KNpc::ClientGotoPos moves.
enum NpcGotoMode : int32_t {
    GOTO_BY_TOGGLE = 0,  // as the player's run toggle says
    GOTO_WALK = 1,
    GOTO_RUN = 2,
    GOTO_WALK_NOW = 3,  // does not wait for the pause between two move requests
};

// The template indices of the two player bodies.
inline constexpr int kMalePlayerTemplate = -1;
inline constexpr int kFemalePlayerTemplate = -2;
inline constexpr int kPlayerClassCount = 3;

inline constexpr int kNoTransformation = -1;
inline constexpr int kNoHorse = -1;
inline constexpr int kNoTeam = -1;

inline constexpr int kStateGraphicCount = 18;
// State graphics that the logic looks at.
inline constexpr int kStateGraphicPinned = 1;
inline constexpr int kStateGraphicNoMove = 2;
inline constexpr int kStateGraphicNoSkill = 3;

// Rows of the instant effect table.
inline constexpr int kInstantLevelUp = 0;
inline constexpr int kInstantRevive = 3;
inline constexpr int kInstantDeath = 8;
