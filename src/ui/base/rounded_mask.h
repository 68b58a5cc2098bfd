// Clipping to a rectangle with rounded corners.
#pragma once

#include <memory>
#include <vector>

#include "engine/shapes.h"

namespace KuiRoundedRectNodeUtil {

// The closed outline, anticlockwise from the left edge: `segments` points a corner, then the first point again.
std::vector<engine::Vec2> RoundedRectOutline(engine::Size size, float radius, int segments);

std::unique_ptr<engine::ClipNode> CreateRoundedRectMaskNode(engine::Size size, float radius, float borderWidth,
                                                            int segments);

}  // namespace KuiRoundedRectNodeUtil
