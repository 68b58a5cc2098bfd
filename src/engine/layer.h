// Layers: screen-sized nodes that scenes and windows derive from.
#pragma once

#include "engine/color.h"
#include "engine/screen.h"
#include "engine/touch.h"

namespace engine {

// Starts with the visible size and with touches off. Its position is its bottom-left corner whatever its anchor,
// which is its centre and matters only for scaling and rotation.
class Layer : public Touchable {
public:
    Layer();
};

// Filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Rgba color, Size size = VisibleSize());

protected:
    void Draw(Renderer& renderer) override;
};

class GradientLayer : public Layer {
public:
    GradientLayer(Rgba top, Rgba bottom, Size size = VisibleSize());

protected:
    void Draw(Renderer& renderer) override;

private:
    Rgba m_top;
    Rgba m_bottom;
};

}  // namespace engine
