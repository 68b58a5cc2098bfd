// The numbers that skills, their tables and their users share.
#pragma once

inline constexpr int kMaxSkillId = 4000;
inline constexpr int kMaxSkillLevel = 49;
// A state skill's id is its id in the state table plus this.
inline constexpr int kFirstStateSkillId = 2000;

// As the x of a cast: y is the index of a target character.
inline constexpr int kCastAtCharacter = -1;
// As the x of KSkill::CastMissles: y is a direction.
inline constexpr int kCastInDirection = -2;

// The plain blow of each player class.
inline constexpr int kWeaponSkillOfClass[] = {1, 2, 135};

// The "EqtLimit" of a skill that any weapon can cast.
inline constexpr int kAnyWeapon = -2;

enum eSkillStyle : int {
    SKILL_SS_MISSLES = 0,
    SKILL_SS_MELEE = 1,
    SKILL_SS_INITIATIVE = 2,
    SKILL_SS_PASSIVITY = 3,
    SKILL_SS_SUMMON = 20,
    SKILL_SS_NOCAST = 21,
    SKILL_SS_IB = 22,  // names and describes a state; never cast
};

// How a missile skill lays out its missiles or child skills.
enum eMisslesForm : int {
    MF_WALL,
    MF_LINE,
    MF_SPREAD,
    MF_CIRCLE,
    MF_ROUND,
    MF_ZONE_FOLLOW,
    MF_ZONE_AT_TARGET,
    MF_ZONE,
};

// What the same column means for a melee skill.
enum eMeleeType : int {
    MELEE_BLUR_ATTACK = 8,
    MELEE_JUMP = 9,
    MELEE_RUN_ATTACK = 11,
    MELEE_MANY_ATTACK = 12,
    MELEE_BLUR_MOVE = 13,
};

enum eSkillLauncherType : int { SKILL_LT_NPC = 0, SKILL_LT_MISSLE = 2 };

// What a cast is paid with.
enum NPCATTRIB : int {
    ATTRIB_MANA,
    ATTRIB_STAMINA,
    ATTRIB_LIFE,
    ATTRIB_MANA_PERCENT,
    ATTRIB_STAMINA_PERCENT,
    ATTRIB_LIFE_PERCENT,
};

// Which skill button may hold a skill.
enum eSkillButton : int { SKILL_LR_EITHER, SKILL_LR_LEFT, SKILL_LR_RIGHT };

enum eHorseLimit : int { HORSE_LIMIT_NONE, HORSE_LIMIT_ON_FOOT, HORSE_LIMIT_RIDING };
