// The figure that an item window hands to the detail popup for the player's own character.
#pragma once

class iCoreShell;

// FIGURE_MALE for a man, else FIGURE_FEMALE.
int DescFigureOfPlayer(iCoreShell& shell);
