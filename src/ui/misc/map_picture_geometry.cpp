/*
 * Converts between map points, points on the scaled picture and path-finder targets; picture y
 * grows upward and map y downward, so both conversions flip it.
 */
#include "ui/misc/map_picture_geometry.h"

#include <algorithm>
#include <cmath>

#include "scene/geometry.h"
#include "scene/scene_place_map.h"

namespace {

int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

float MapPictureGeometry::FitScale(Size frame, Size texture) {
    if (texture.width <= 0 || texture.height <= 0) return 1;
    // The larger ratio covers both axes: a 400x200 texture in an 800x600 frame gives max(1, 2, 3)
    // = 3.
    return std::max({1.0f, frame.width / texture.width, frame.height / texture.height});
}

Vec2 MapPictureGeometry::PicturePoint(int x, int y) const {
    const int px = Trunc(scale * static_cast<float>(x - regions.left * kRegionWidth)) / kMapPictureUnitsX;
    const int py = Trunc(scale * static_cast<float>(y - regions.top * kRegionHeight)) / kMapPictureUnitsY;
    return {static_cast<float>(px), scale * texture.height - static_cast<float>(py)};
}

POINT MapPictureGeometry::WalkTarget(Vec2 onPicture) const {
    const double gridLeft = regions.left * (kRegionWidth / kCellSize);
    const double gridTop = regions.top * (kRegionHeight / kCellSize);
    const double belowTop = scale * texture.height - onPicture.y;
    // Dividing by the scale gives texture pixels, each half a cell wide. Halving them lets the
    // left edge be added in cells, and doubling the sum returns half cells.
    return {Trunc((onPicture.x * 0.5 / scale + gridLeft) * 2), Trunc(belowTop / scale + gridTop)};
}

float ClampDragStep(float step, float offset, float frameSize, float pictureSize) {
    if (offset + step > 0) return -offset;
    // The offset stays between frameSize - pictureSize and 0. With a frame of 400, a picture of
    // 600 and an offset of -150, a step of -80 would reach -230, so it is cut to -50.
    if (offset + step < frameSize - pictureSize) return frameSize - pictureSize - offset;
    return step;
}
