// What the shop windows and the storage chest share: an item's picture and the figure that its detail popup shows.
#pragma once

#include "engine/texture.h"

class KItem;

// The first frame of the item's picture, or the default item's when it has none.
engine::Picture GoodsPicture(const KItem& item);

// The figure value that windows hand to the detail popup for the player's own character: 2 for a man, else 1.
int DescFigureOfPlayer();
