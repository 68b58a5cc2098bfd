// The actions that a character shows and the parts that its picture is composed of.
#pragma once

#include <array>

// Numbered as the columns of the resource tables are.
enum CLIENTACTION : int {
    ACTION_DEFAULT = 0,
    ACTION_SIT = 1,
    ACTION_STAND = 2,
    ACTION_MOVE = 3,
    ACTION_ATTACK = 4,
    ACTION_HURT = 5,
    ACTION_DEATH = 6,
    ACTION_JUMP = 7,
    ACTION_CAST = 13,
    ACTION_NONE = 14,
    ACTION_LAST = 15,
};

// Each group has three consecutive parts, which take their files from one look.
enum LookGroup { LOOK_HELM, LOOK_ARMOR, LOOK_WEAPON, LOOK_ARMOR_VARIANT, LOOK_HORSE, LOOK_COUNT };

inline constexpr int kPartsPerGroup = 3;
inline constexpr int kPartCount = LOOK_COUNT * kPartsPerGroup;
// The only part of a character that is not composed.
inline constexpr int kWholeBodyPart = 5;
inline constexpr int kNoLook = -1;

constexpr bool IsBodyPart(int part) { return part >= 0 && part < kPartCount; }
constexpr LookGroup LookGroupOf(int part) { return static_cast<LookGroup>(part / kPartsPerGroup); }

// Part numbers, the one at the back first. Entries that are no body part are skipped.
using PartOrder = std::array<int, kPartCount>;
