// The screen as layouts see it.
#pragma once

#include "engine/geometry.h"

namespace engine {

// In design units; 1280 by 720 while there is no director.
Size VisibleSize();

// Pixels of the display per design unit.
float DisplayScale();

}  // namespace engine
