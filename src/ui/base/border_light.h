// The thin coloured frame around an item's cell, optionally with two highlights running along it.
#pragma once

#include "engine/node.h"

// Anchored at the bottom left. Black draws nothing.
class BorderLight : public engine::Node {
public:
    BorderLight(engine::Color color, bool animated, engine::Size size);

protected:
    void Update(float seconds) override;
    void Draw(engine::Renderer& renderer) override;

private:
    void drawSnake(engine::Renderer& renderer, float tail) const;

    bool m_bAnimated;
    float m_fLap = 0;  // how far round the first highlight's tail is, from 0 to 1
};
