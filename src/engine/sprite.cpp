/*
 * These nodes take their size from a picture and hand the renderer their local bounds, so a later
 * change of size stretches what is drawn. Without a picture they draw nothing, except for a sprite
 * made as a solid rectangle.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/renderer.h"

namespace engine {

Sprite::Sprite(const Picture& picture) {
    SetAnchor(kCenter);
    SetPicture(picture);
}

Sprite::Sprite(Size size, Color color) : m_solid(true) {
    SetAnchor(kCenter);
    SetSize(size);
    SetColor(color);
}

bool Sprite::SetPicture(const Picture& picture) {
    m_texture = picture.GetTexture();
    // A solid sprite stops being one even when the new picture is missing.
    m_solid = false;
    // This also undoes any earlier stretching or choice of a part.
    SetTextureRect({{}, picture.GetSize()});
    return HasPicture();
}

void Sprite::SetTextureRect(const Rect& rect) {
    m_rect = rect;
    SetSize(rect.GetSize());
}

std::string Sprite::ShownPicture() const { return m_texture ? m_texture->Name() : std::string(); }

void Sprite::Draw(Renderer& renderer) {
    if (m_texture) {
        renderer.DrawTexture(*m_texture, LocalBounds(), {m_rect, Tint()});
    } else if (m_solid) {
        renderer.FillRect(LocalBounds(), Tint());
    }
}

NineSlice::NineSlice(const Picture& picture, std::optional<Size> size) : m_picture(picture) {
    SetAnchor(kCenter);
    SetSize(size.value_or(picture.GetSize()));
}

void NineSlice::Draw(Renderer& renderer) {
    if (m_picture) renderer.DrawNineSlice(*m_picture.GetTexture(), LocalBounds(), Tint());
}

ProgressBar::ProgressBar(const Picture& picture, FillFrom from) : m_from(from) {
    SetAnchor(kCenter);
    SetPicture(picture);
}

void ProgressBar::SetPicture(const Picture& picture) {
    m_picture = picture;
    SetSize(picture.GetSize());
}

// Written so that 0 / 0 from a caller gives an empty bar.
void ProgressBar::SetPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }

void ProgressBar::Draw(Renderer& renderer) {
    if (!m_picture || m_percent == 0) return;
    const float filled = m_percent / 100;
    const bool horizontal = m_from == FillFrom::Left || m_from == FillFrom::Right;
    // The uncovered part in fractions of the node, with y going up. At 25 percent from the top it
    // is {0, 0.75, 1, 0.25}.
    const Rect part{m_from == FillFrom::Right ? 1 - filled : 0, m_from == FillFrom::Top ? 1 - filled : 0,
                    horizontal ? filled : 1, horizontal ? 1 : filled};
    const auto partOf = [&part](Size size, float y) {
        return Rect{part.x * size.width, y * size.height, part.width * size.width, part.height * size.height};
    };
    // Source rectangles count y from the picture's top, hence 1 - part.Top(). In that example a
    // bar 40 high fills from y = 30 up, with the picture's rows from 0 to 10.
    renderer.DrawTexture(*m_picture.GetTexture(), partOf(GetSize(), part.y),
                         {.source = partOf(m_picture.GetSize(), 1 - part.Top()), .tint = Tint()});
}

}  // namespace engine
