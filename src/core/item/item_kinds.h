// The numbers by which items are classified.
#pragma once

#include <array>
#include <cstdint>

// Every other genre counts as "other goods".
enum ItemGenre : int {
    GENRE_EQUIPMENT = 0,
    GENRE_MEDICINE = 1,
    GENRE_SKILL_BOOK = 7,  // the particular kind is a skill id
};

// The colour class. Natures 2, 4 and 5 are generated like plain items.
enum ItemNature : int {
    NATURE_PLAIN = 0,
    NATURE_SUITE = 1,
    NATURE_ORANGE = 3,
    NATURE_LAST = 5,
};

// The detail kinds of equipment.
enum EquipDetail : int {
    EQUIP_MELEE_WEAPON = 0,
    EQUIP_RANGE_WEAPON,
    EQUIP_ARMOR,
    EQUIP_AMULET,
    EQUIP_RING,
    EQUIP_BOOTS,
    EQUIP_BELT,
    EQUIP_HELM,
    EQUIP_CUFF,
    EQUIP_PENDANT,
    EQUIP_HORSE,
    EQUIP_INSTRUMENT,
    EQUIP_JADE_PENDANT,
    EQUIP_SIGNET,
    EQUIP_HOODS,
    EQUIP_COAT,
    EQUIP_DETAIL_COUNT,
};

enum ItemTimeLimit : int {
    TIME_LIMIT_BOUND = -3,  // bound to the character
    TIME_LIMIT_INSURED_FOREVER = -2,
    TIME_LIMIT_INSURED = -1,
    TIME_LIMIT_NONE = 0,
    TIME_LIMIT_EXPIRES = 1,
};

inline constexpr int kItemNameLength = 79;  // bytes at most
inline constexpr int kItemBaseAttribCount = 5;
inline constexpr int kItemMagicAttribCount = 5;
inline constexpr int kItemRequirementCount = 6;
inline constexpr int kItemInlayCount = 5;
inline constexpr int kSuiteAttribCount = 10;
inline constexpr int kMaxEnhanceLevel = 12;
inline constexpr int kIndestructible = -1;  // as a durability

// For each magic attribute of an item: its magic level + 256 * a percentage that pulls its value to the maximum.
using MagicLevels = std::array<int32_t, kItemMagicAttribCount>;
