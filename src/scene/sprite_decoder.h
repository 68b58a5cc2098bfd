// Decodes the runs of a sprite frame into pixels. Any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "base/image_store.h"
#include "engine/image.h"

// The hue is a shift in degrees, or kHueEllipse. What the runs do not cover is transparent, and an index beyond the
// palette is black. Nothing for a frame that is empty or larger than any texture.
std::optional<engine::Image> DecodeFrame(const KImageFrame& image, uint16_t hue);
