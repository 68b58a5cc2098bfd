/*
 * Lays out a text as lines of glyphs within an optional box and draws it at the display's scale. A
 * change of text, size, box or alignment runs LayOut, which breaks the lines, places the letters
 * and marks the quads as stale. Draw rebuilds the quads when the display scale differs from
 * theirs, then paints them. Colours are applied while drawing and need no new layout.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/detail/font.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// A line's box is much higher than its letters, so this share of one may stick out of the label's box.
constexpr float kLineOverhang = 0.35f;

// An empty text gives no line, while "a\n" gives two, the second empty. The lines are views into
// `text`, whose letters must outlive them. A width of 0 turns wrapping off.
std::vector<std::u32string_view> BreakLines(std::u32string_view text, Font& font, float size, float width) {
    std::vector<std::u32string_view> lines;
    for (bool more = !text.empty(); more;) {
        const size_t end = text.find(U'\n');
        std::u32string_view paragraph = text.substr(0, end);
        more = end != text.npos;
        text.remove_prefix(more ? end + 1 : text.size());

        while (width > 0) {
            const size_t fitting = font.Fit(paragraph, size, width, true);
            if (fitting == paragraph.size()) break;
            const std::u32string_view line = paragraph.substr(0, fitting);
            // Spaces at a wrap are dropped, or they would shift centred and right-aligned lines. A
            // line of spaces alone becomes empty, as npos + 1 is 0.
            lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
            paragraph.remove_prefix(fitting);
        }
        lines.push_back(paragraph);
    }
    return lines;
}

// The share of the free room that goes before the text.
float Leading(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

float Leading(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

}  // namespace

Label::Label(DisplayView text, const TextStyle& style) : m_text(text) {
    SetAnchor(kCenter);
    SetStyle(style);
}

void Label::SetText(DisplayView text) {
    if (text == m_text) return;
    m_text = text;
    LayOut();
}

TextStyle Label::Style() const {
    TextStyle style = m_style;
    style.color = GetColor();
    return style;
}

void Label::SetStyle(const TextStyle& style) {
    m_font = Font::Get(style.font);
    m_style = style;
    // m_font stands for the font from here on, so the style that Style() returns has this field at
    // its default.
    m_style.font = {};
    SetColor(style.color);
    LayOut();
}

void Label::SetFontSize(float size) {
    if (std::exchange(m_style.size, size) != size) LayOut();
}

void Label::SetBox(Size box) {
    if (std::exchange(m_style.box, box) != box) LayOut();
}

void Label::SetAlignment(Align align, VerticalAlign verticalAlign) {
    if (align == m_style.align && verticalAlign == m_style.verticalAlign) return;
    m_style.align = align;
    m_style.verticalAlign = verticalAlign;
    LayOut();
}

void Label::LayOut() {
    const float size = m_style.size;
    const Size box = m_style.box;
    const float lineHeight = std::max(1.f, m_font->LineHeight(size));
    const std::u32string text = ComposeVietnamese(DecodeUtf8(m_text.view()));
    auto lines = BreakLines(text, *m_font, size, box.width);
    if (box.height > 0) {
        const auto fitting = static_cast<size_t>(std::max(1.f, box.height / lineHeight + kLineOverhang));
        lines.resize(std::min(lines.size(), fitting));
    }

    m_lineCount = static_cast<int>(lines.size());
    m_textSize = {0, lineHeight * m_lineCount};
    for (const auto line : lines) m_textSize.width = std::max(m_textSize.width, m_font->Measure(line, size));
    const Size frame{box.width > 0 ? box.width : m_textSize.width, box.height > 0 ? box.height : m_textSize.height};

    // Text that is higher than its box sticks out evenly.
    const float room = frame.height - m_textSize.height;
    // y goes up, so `top` is measured from the bottom of the frame. Text of 80 centred in 100 has
    // room 20 and starts at 90; text of 108 has room -8 and starts at 104, 4 over at each end.
    const float top = frame.height - room * (room < 0 ? 0.5f : Leading(m_style.verticalAlign));
    Vec2 pen{0, top - m_font->Ascent(size)};
    m_letters.clear();
    for (const auto line : lines) {
        pen.x = std::floor((frame.width - m_font->Measure(line, size)) * Leading(m_style.align));
        for (const char32_t character : line) {
            const Font::Letter letter = m_font->LetterOf(character, size);
            if (letter.inked) m_letters.push_back({letter.glyph, pen});
            pen.x += letter.advance;
        }
        pen.y -= lineHeight;
    }
    m_inkBounds = {-size, top - m_textSize.height - size, frame.width + 2 * size, m_textSize.height + 2 * size};
    // No display scale is 0, so the next Draw that gets past its early return rebuilds the quads.
    m_quadScale = 0;
    SetSize(frame);
}

// Glyphs are rasterised for the display's pixels and placed on them, so they stay sharp at any window size.
void Label::BuildQuads(float scale) {
    const auto build = [&](std::vector<Quad>& quads, float stroke) {
        for (const Letter& letter : m_letters) {
            auto [texture, offset] = m_font->Rasterize(letter.glyph, m_style.size * scale, stroke * scale);
            if (!texture) continue;
            // Rounding is done in pixels and then scaled back: at scale 1.5 a pen at 10.5 is at
            // 15.75 pixels, goes to 16 and ends near 10.67 units.
            const Vec2 corner = Vec2(std::round(letter.pen.x * scale), std::round(letter.pen.y * scale)) + offset;
            const Size size{texture->Width() / scale, texture->Height() / scale};
            quads.push_back({std::move(texture), {corner / scale, size}});
        }
    };
    m_outlineQuads.clear();
    m_fillQuads.clear();
    if (m_style.outline.width > 0) build(m_outlineQuads, m_style.outline.width);
    build(m_fillQuads, 0);
    m_quadScale = scale;
}

void Label::Draw(Renderer& renderer) {
    if (!renderer.IsRasterizing() || m_letters.empty() || !renderer.IsInView(m_inkBounds)) return;
    const float scale = DisplayScale();
    if (m_quadScale != scale) BuildQuads(scale);

    const Transform& toPixels = renderer.CurrentTransform();
    // The shift to the pixel grid is made just when the transform's scale equals the display's:
    // with tx at 10.3 it is -0.3 pixels, divided by the scale because the transform multiplies it
    // again.
    const bool pixelForPixel = toPixels.a == scale && toPixels.d == scale;
    const Vec2 toGrid{std::round(toPixels.tx) - toPixels.tx, std::round(toPixels.ty) - toPixels.ty};
    const Vec2 origin = pixelForPixel ? toGrid / scale : Vec2();
    const auto draw = [&](const std::vector<Quad>& quads, Vec2 offset, Rgba color) {
        color.a = MultiplyChannels(color.a, Opacity());
        for (const auto& [texture, rect] : quads) {
            renderer.DrawTexture(*texture, {rect.Origin() + origin + offset, rect.GetSize()}, {.tint = color});
        }
    };
    // Painted from back to front. The shadow repeats outline and fill in its own colour, and is
    // left out when it has no offset.
    if (const Shadow& shadow = m_style.shadow; shadow.offset != Vec2()) {
        draw(m_outlineQuads, shadow.offset, shadow.color);
        draw(m_fillQuads, shadow.offset, shadow.color);
    }
    draw(m_outlineQuads, {}, m_style.outline.color);
    draw(m_fillQuads, {}, GetColor());
}

// Where the style's box has a side above 0, that side comes back in place of the text's own.
Size MeasureText(DisplayView text, const TextStyle& style) { return Label(text, style).GetSize(); }

}  // namespace engine
