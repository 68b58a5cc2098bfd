// What ordinary and summon skills have in common: a default icon, the weapon check and pieces of their descriptions.
#pragma once

#include <string_view>

#include "base/game_text.h"
#include "core/skill/skill_types.h"

inline constexpr std::string_view kDefaultSkillIcon = "\\spr\\item\\defaultitem.spr";

// Whether the local player's weapon can cast a skill with this "EqtLimit". Tells the player when it cannot.
bool CheckPlayerWeapon(int equipLimit);
void PostTooFarNotice();

// The pieces of a description, all as the local player sees them.

// How far the skill is on its way to the next level, with the percentage in place of `format`'s "%s".
GameText DescribeMastery(int skillId, std::string_view format);
GameText DescribeCost(NPCATTRIB kind, int cost);
// Why a skill is not learned yet.
GameText DescribeRequirements(int skillId);
