// What follows from the equipment that a character wears. The functions of items.h call this by themselves.
#pragma once

namespace sandbox {

struct Character;

// Works out the character's look, speed and GearBonus anew and shows them.
void ApplyEquipment(Character& character, bool riding);

}  // namespace sandbox
