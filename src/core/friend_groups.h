// The titles by which the core and the friends window name the groups that hold the server's relations.
#pragma once

#include "base/game_text.h"

// Friends, relatives and the spouse.
inline const GameText& FriendGroupTitle() { return "Hảo"_tcvn; }
inline const GameText& EnemyGroupTitle() { return "Cừu"_tcvn; }
