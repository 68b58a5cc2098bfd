// Nodes that draw plain shapes, and clipping by a shape.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace engine {

// Keeps shapes, in its own space, and draws them every frame. Shapes that change every frame are better drawn straight
// from a node's Draw.
class ShapeNode : public Node {
public:
    // The polygon must be convex. The border is centred on its edges.
    void AddPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth = 0, Rgba border = {});

protected:
    void Draw(Renderer& renderer) override;

private:
    std::vector<std::vector<ColoredPoint>> m_strips;
};

// Shows its children only inside its own rectangle or, when it has a stencil, only where that draws.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size);
    // The stencil lies in this node's space and is not shown itself. All of its shapes and pictures' rectangles count.
    explicit ClipNode(std::unique_ptr<Node> stencil);

protected:
    void DrawContent(Renderer& renderer) override;
    std::optional<Rect> ClipBounds() const override;

private:
    std::unique_ptr<Node> m_stencil;
};

}  // namespace engine
