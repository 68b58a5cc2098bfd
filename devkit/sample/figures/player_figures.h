// The six player bodies, which are composed of one sprite for each piece.
#pragma once

#include "sample/figures/people.h"
#include "sample/figures/skeleton.h"
#include "sample/kit/table.h"

namespace sample {

class World;

// The columns of the character type table that AddPlayerFigures fills.
inline constexpr std::string_view kComposedTypeColumns =
    "部件说明文件名 | 武器行为关联表1 | 武器行为关联表2 | 动作贴图顺序表 | Hat | Head | Body | Weapon | Cape | "
    "HorseFar | HorseNear";

// Adds their sprites and tables, and their rows to the character type table.
void AddPlayerFigures(World& world, Table& types);

// A player in the dress and with the weapon of its class, as one model: for portraits and the like.
Model MakePlayerPortrait(int playerClass, bool female, const Shot& shot);
// The same on a skeleton of the caller's.
Model DressPlayer(int playerClass, bool female, const Skeleton& body);

// The face and the dress of that player, for pictures that put the pieces together in their own way.
struct PlayerLook {
    Face face;
    Outfit outfit;
};
PlayerLook LookOfPlayer(int playerClass, bool female);

}  // namespace sample
