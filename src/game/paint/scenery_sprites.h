// The sprites of buildings or of above-head images, handed out afresh in every frame.
#pragma once

#include <vector>

#include "engine/sprite.h"
#include "scene/paint_records.h"

// The n-th picture of a frame takes the n-th sprite, so a steady view makes and drops no nodes.
class ScenerySprites {
public:
    explicit ScenerySprites(engine::Node& layer) : m_Layer(layer) {}

    void BeginPass() { m_nUsed = 0; }
    // Null when the frame cannot be had or is off the screen.
    engine::Sprite* Show(const KRUImage4& record);
    // Hides the sprites that were not handed out since BeginPass.
    void RemoveUnusedSprites();
    void Clear();

private:
    engine::Node& m_Layer;
    std::vector<engine::Sprite*> m_Sprites;
    size_t m_nUsed = 0;
};
