// The player classes, titles and numbered texts of the sample world, as the sandbox and the tests name them.
#pragma once

#include <array>
#include <string_view>

#include "core/npc/npc_types.h"

namespace sample {

struct Points {
    int strength, dexterity, vitality, energy;
};

struct ClassInfo {
    Points start, perLevel;
    int life, mana;  // at level 1
    int lifePerVitality, manaPerEnergy;
};

inline constexpr int kStartStamina = 100;

// As the character creation names them; the faction table and the gear of each class say the same.
inline constexpr std::array<std::string_view, kPlayerClassCount> kClassNames = {"Giáp sĩ", "Đạo sĩ", "Dị nhân"};

inline constexpr std::array<ClassInfo, kPlayerClassCount> kClasses = {{
    {{30, 20, 25, 10}, {2, 1, 2, 0}, 260, 80, 8, 2},
    {{10, 20, 15, 40}, {0, 1, 1, 3}, 180, 200, 5, 4},
    {{20, 25, 20, 20}, {1, 2, 1, 1}, 220, 140, 6, 3},
}};

enum TitleId : int { kTitleNewcomer = 1, kTitleWolfHunter, kTitleVillageHero };

// Rows of the string-resource table.
enum StringId : int { kStringGreeting = 1, kStringFarewell = 2, kStringFestival = 12 };

}  // namespace sample
