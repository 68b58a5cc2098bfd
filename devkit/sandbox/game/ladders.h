// The whole server's ladder, on which every player has a place by level, and the ranks of the rank table, which go by
// level too.
#pragma once

namespace sandbox {

struct Actor;

// From 1, one place down for each row of the ladder that is of a higher level.
int PlaceOnTheLadder(int level);
// The row of the rank table that a player of the level holds, or 0 for none.
int RankOfLevel(int level);
// Sets the player's place on the ladder and its rank by its level. True when either changed.
bool Rank(Actor& player);

}  // namespace sandbox
