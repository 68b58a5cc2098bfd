// A contact sheet of the kit, for choosing styles and glyphs.
#pragma once

#include "sample/kit/canvas.h"

namespace sample {

// The styles, in each of their states, and the glyphs, in the order of their enumerations.
Canvas DrawSheet();

}  // namespace sample
