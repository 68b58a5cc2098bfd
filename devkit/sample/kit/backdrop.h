// The landscape behind the screens that come before the game.
#pragma once

#include "sample/kit/canvas.h"

namespace sample {

// Misty ridges above a lake, with pines and a pavilion.
void DrawBackdrop(Canvas& canvas, Box box, Color sky);

}  // namespace sample
