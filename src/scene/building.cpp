/*
 * Turns buildings, trees and above-head images into draw records for g_pRenderBridge and steps
 * their animations. A KIpotBuildinObj only points to its KBuildinObj, so parts cut from one
 * building share one frame state. That state hangs on nInterval: kNotSetUp makes the first
 * BuildinObjNextFrame call SetUpAnimation, and afterwards it holds another marker or real
 * milliseconds. PaintABranchObject leaves the frame alone, while the other two painters step it.
 */
#include "scene/building.h"

#include <algorithm>

#include "base/image_store.h"
#include "base/timer.h"
#include "scene/render_bridge.h"

namespace {

// Also keeps a real interval clear of the markers 0 to 2: an image interval of 1 becomes 20
// instead of reading as kNotSetUp.
constexpr uint32_t kShortestInterval = 20;  // milliseconds

KRUImage4 MakeRecord(const KBuildinObj& building) {
    KRUImage4 record;
    record.oPosition = building.oCornerA;
    record.bRenderFlag = kDrawWithoutOffset;
    record.nFrame = static_cast<int16_t>(building.nFrame);
    record.szImage = building.szImage;
    return record;
}

void CutToFootprint(KRUImage4& record, const KBuildinObj& building) {
    record.oPart = {.width = building.nWidth, .height = building.nHeight};
}

void SetUpAnimation(KBuildinObj& building, bool animated) {
    if (!animated) {
        building.nFrameCount = 0;
        building.nInterval = KBuildinObj::kAnimationOff;
        return;
    }
    const auto image = m_ImageStore.GetImageParam(building.szImage.Path());
    // A missing image is marked still like one with a single frame, so later calls return early
    // and do not look it up again.
    if (!image || image->frames <= 1) {
        building.nInterval = KBuildinObj::kStill;
        return;
    }
    building.nFrameCount = image->frames;
    building.nAnimationStart = IR_GetCurrentTime();
    building.nInterval = std::max<uint32_t>(image->interval, kShortestInterval);
}

}  // namespace

KIpotBuildinObj KIpotBuildinObj::Clone(KRPosition2 cut) {
    KIpotBuildinObj rest = *this;
    // Strips are measured in map x, so the direction of the base line decides which part gets the
    // left one. If it runs from x 100 to 300 and is cut at 180, this part's strip ends at 180 and
    // the rest's begins there.
    const bool runsRight = oStart.nX < oEnd.nX;
    (runsRight ? nStripRight : nStripLeft) = cut.nX;
    (runsRight ? rest.nStripLeft : rest.nStripRight) = cut.nX;
    oEnd = rest.oStart = cut;
    return rest;
}

void KIpotBuildinObj::PaintABranchObject(const RECT& area) const {
    const KBuildinObj& building = *pBuilding;
    if (building.oCornerC.nY <= area.top || building.oCornerC.nX <= area.left || building.oCornerD.nX >= area.right) {
        return;
    }
    // Each part of a split building shows its own strip, or the nearer part would cover all that the other lies behind.
    const int left = building.oCornerA.nX;
    // The maximum comes before the subtraction, because INT32_MIN - left could overflow.
    const int from = std::max(nStripLeft, left) - left;
    const int to = std::min(nStripRight, left + building.nWidth) - left;
    KRUImage4 record = MakeRecord(building);
    record.oPart = {.x = from, .width = to - from, .height = building.nHeight};
    g_pRenderBridge->DrawPrimitives_BigMap(record);
}

void KIpotBuildinObj::PaintABuildinObject(const RECT& area, bool animated) const {
    KBuildinObj& building = *pBuilding;
    KRUImage4 record = MakeRecord(building);
    if (building.nInterval != KBuildinObj::kStill) {
        record.oPosition = building.oBaseStart;
        record.bRenderFlag = kDrawCentred;
    }
    bool inView = building.oCornerC.nY >= area.top;
    if (building.HasFootprint()) {
        inView =
            building.oCornerC.nY > area.top && building.oCornerC.nX >= area.left && building.oCornerD.nX < area.right;
        CutToFootprint(record, building);
    }
    if (inView) g_pRenderBridge->DrawPrimitives_BigMap(record);
    // Runs even when the building is out of view, and after the record took its frame, so the step
    // shows in the next paint.
    BuildinObjNextFrame(building, animated);
}

void BuildinObjNextFrame(KBuildinObj& building, bool animated) {
    if (building.nInterval == KBuildinObj::kStill) return;
    if (building.nInterval == KBuildinObj::kNotSetUp) SetUpAnimation(building, animated);
    if (animated) {
        IR_NextFrame(building.nFrame, building.nFrameCount, building.nInterval, building.nAnimationStart);
    } else {
        building.nFrame = 0;
    }
}

void PaintAboveHeadObj(KBuildinObj& image, bool animated) {
    if (image.nInterval != KBuildinObj::kStill) {
        BuildinObjNextFrame(image, animated);
        return;
    }
    KRUImage4 record = MakeRecord(image);
    if (image.HasFootprint()) CutToFootprint(record, image);
    g_pRenderBridge->DrawAboveHead(record);
}
