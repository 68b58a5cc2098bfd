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
enum PartGroup { GROUP_HELM, GROUP_ARMOR, GROUP_WEAPON, GROUP_ARMOR_VARIANT, GROUP_HORSE, GROUP_COUNT };

inline constexpr int kPartsPerGroup = 3;
inline constexpr int kPartCount = GROUP_COUNT * kPartsPerGroup;
// The only part of a character that is not composed.
inline constexpr int kWholeBodyPart = 5;
inline constexpr int kNoLook = -1;

constexpr bool IsBodyPart(int part) { return part >= 0 && part < kPartCount; }
constexpr PartGroup GroupOfPart(int part) { return static_cast<PartGroup>(part / kPartsPerGroup); }

// Part numbers, the one at the back first. Entries that are no body part are skipped.
using PartOrder = std::array<int, kPartCount>;
