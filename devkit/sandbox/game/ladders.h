// The whole server's ladder, on which every player has a place by level.
#pragma once

namespace sandbox {

// From 1, one place down for each row of the ladder that is of a higher level.
int PlaceOnTheLadder(int level);

}  // namespace sandbox
