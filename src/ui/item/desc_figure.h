// The figure that an item window hands to the detail popup for the player's own character.
#pragma once

// 2 for a man, else 1.
int DescFigureOfPlayer();
