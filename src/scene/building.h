// A building, tree or above-head image of a region, with its animation and its painters.
#pragma once

#include <cstdint>

#include "scene/paint_records.h"
#include "scene/region_format.h"

struct KBuildinObj {
    // Values of nInterval that are not milliseconds.
    static constexpr uint16_t kStill = 0;
    static constexpr uint16_t kNotSetUp = 1;
    static constexpr uint16_t kAnimationOff = 2;

    uint32_t nFlags = 0;
    KRPosition3 oCornerA;  // the picture's top left
    KRPosition3 oCornerC;  // its bottom right
    KRPosition3 oCornerD;  // its bottom left
    int nWidth = 0;        // pixels
    int nHeight = 0;
    SpriteName szImage;
    uint32_t nAnimationStart = 0;  // frame clock
    int nFrame = 0;
    int nFrameCount = 0;
    uint32_t nInterval = kStill;
    KRPosition3 oBaseStart;
    KRPosition3 oBaseEnd;
    float fSlope = 0;
    float fIntercept = 0;

    bool HasFootprint() const { return (nFlags & kBuildingFootprint) != 0; }
    bool IsLine() const { return (nFlags & kBuildingFootprint) == kBuildingLine; }
};

// Everything in the draw order stands this far in front of its map point, but for the end of a base line.
inline constexpr int kDrawOrderBias = 6;

// A building, or a part of one, as the draw-order tree holds it.
struct KIpotBuildinObj {
    explicit KIpotBuildinObj(KBuildinObj& building)
        : pBuilding(&building),
          oStart{building.oBaseStart.nX, building.oBaseStart.nY + kDrawOrderBias},
          oEnd{building.oBaseEnd.nX, building.oBaseEnd.nY},
          fSlope(building.fSlope),
          fIntercept(building.fIntercept) {}

    // Cuts the base line at a point; this keeps the part with the start, and the result is the rest.
    KIpotBuildinObj Clone(KRPosition2 cut);

    // Both need the render bridge. Animated tells whether scenery moves through its frames.
    void PaintABranchObject(const RECT& area) const;
    void PaintABuildinObject(const RECT& area, bool animated) const;

    KBuildinObj* pBuilding;
    KRPosition2 oStart;
    KRPosition2 oEnd;
    float fSlope;
    float fIntercept;
    // The strip of the picture that belongs to this part, in map x.
    int32_t nStripLeft = INT32_MIN;
    int32_t nStripRight = INT32_MAX;
};

// Advances the animation by the frame clock, or holds it at frame 0 while scenery is not animated.
void BuildinObjNextFrame(KBuildinObj& building, bool animated);

// Needs the render bridge. An animated image is not shown.
void PaintAboveHeadObj(KBuildinObj& image, bool animated);
