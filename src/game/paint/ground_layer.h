// The ground: one canvas for each region, drawn once, and the background picture behind them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "scene/paint_records.h"

// The size, a little more than asked for, at which a canvas leaves no seam at the current zoom.
engine::Size sizeMakeFixTiled(engine::Vec2 position, engine::Size size);

class GroundLayer : public engine::Node {
public:
    void BeginPass();
    void ShowBackground(const std::string& picturePath, KRPosition2 position);
    void ShowRegion(KRPosition2 region, std::span<const KRUGroundImage> records);
    // Drops the canvases that were not shown since BeginPass.
    void EndPass();
    void Clear();

private:
    struct Canvas {
        KRPosition2 region;
        engine::Sprite* sprite;
        size_t records = 0;  // how many it was drawn from
        bool shown = false;
    };

    Canvas& CanvasOf(KRPosition2 region);
    bool MayDrawNow(const engine::Rect& place);

    std::vector<Canvas> m_Canvases;
    bool m_bHasBackground = false;  // also when its picture is missing, which is then not looked for again
    bool m_bDrewInPass = false;
};
