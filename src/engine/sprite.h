// Nodes that show a picture. All are anchored at their centre.
#pragma once

#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A picture or a part of one. SetSize stretches it. A missing picture leaves the sprite empty and of size 0.
class Sprite : public Node {
public:
    explicit Sprite(const Picture& picture = {});
    // A solid rectangle.
    Sprite(Size size, Color color);

    bool HasPicture() const { return m_texture != nullptr; }
    const TexturePtr& GetTexture() const { return m_texture; }
    // Shows the whole picture and takes its size. False when there is none.
    bool SetPicture(const Picture& picture);

    // The part shown, in pixels from the picture's top-left corner; the sprite takes its size. What lies outside the
    // picture is left empty.
    const Rect& TextureRect() const { return m_rect; }
    void SetTextureRect(const Rect& rect);

    std::string ShownPicture() const override;

protected:
    void Draw(Renderer& renderer) override;

private:
    TexturePtr m_texture;
    Rect m_rect;
    bool m_solid = false;
};

// A picture stretched to the node's size with its corners, a third of it each way, kept as they are.
class NineSlice : public Node {
public:
    // Without a size it takes the picture's.
    explicit NineSlice(const Picture& picture = {}, std::optional<Size> size = std::nullopt);

    std::string ShownPicture() const override { return m_picture.Name(); }

protected:
    void Draw(Renderer& renderer) override;

private:
    Picture m_picture;
};

enum class FillFrom { Left, Right, Bottom, Top };

// A progress or loading bar: uncovers its picture from one side. It starts empty.
class ProgressBar : public Node {
public:
    explicit ProgressBar(const Picture& picture = {}, FillFrom from = FillFrom::Left);

    // Takes the picture's size.
    void SetPicture(const Picture& picture);
    float Percent() const { return m_percent; }
    // Kept within 0 to 100.
    void SetPercent(float percent);

    std::string ShownPicture() const override { return m_picture.Name(); }

protected:
    void Draw(Renderer& renderer) override;

private:
    Picture m_picture;
    FillFrom m_from;
    float m_percent = 0;
};

}  // namespace engine
