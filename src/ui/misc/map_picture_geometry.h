// The area map's picture as numbers: its scale in the frame, how far a drag may move it, and how its pixels meet the
// map. Kept apart from the window, which only shows what these work out.
#pragma once

#include "base/point.h"
#include "ui/base/vocabulary.h"

// Where a map's picture lies in the frame, and how its pixels meet map points and path-finder targets. One picture
// pixel covers 16 map units across and 32 down; the picture's top-left pixel is the top-left corner of the map's
// regions.
struct MapPictureGeometry {
    RECT regions;  // of the map
    Size texture;  // pixels
    float scale = 1;

    // Enlarges a picture until it covers the frame both ways; never shrinks one.
    static float FitScale(Size frame, Size texture);

    Size Displayed() const { return {scale * texture.width, scale * texture.height}; }
    // A map point on the picture, in units from the picture's lower-left corner.
    Vec2 PicturePoint(int x, int y) const;
    // A point on the picture as the path finder takes it: half cells across, cells down.
    POINT WalkTarget(Vec2 onPicture) const;
};

// How far a drag may move the picture on one axis, so that the picture always covers the frame.
float ClampDragStep(float step, float offset, float frameSize, float pictureSize);
