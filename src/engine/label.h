// A text on the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_text.h"
#include "engine/node.h"
#include "engine/text_style.h"
#include "engine/texture.h"

namespace engine {

class Font;

// UTF-8, with "\n" between lines. Anchored at its centre; its size follows the text and the box at once, so use SetBox
// and not SetSize. The node's colour is the letters' fill and leaves the outline alone.
class Label : public Node {
public:
    explicit Label(DisplayView text = {}, const TextStyle& style = {});

    const DisplayText& Text() const { return m_text; }
    // Costs a comparison when the text is unchanged, so it may be called every frame.
    void SetText(DisplayView text);

    // Without the font's name.
    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetShadow(Shadow shadow) { m_style.shadow = shadow; }
    void SetBox(Size box);
    void SetAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);

    // Of the letters alone, whatever the box.
    Size TextSize() const { return m_textSize; }
    int LineCount() const { return m_lineCount; }

    std::string ShownText() const override { return m_text.str(); }

protected:
    void Draw(Renderer& renderer) override;

private:
    struct Letter {
        unsigned glyph;
        Vec2 pen;  // on the base line
    };
    struct Quad {
        TexturePtr texture;
        Rect rect;
    };

    void LayOut();
    void BuildQuads(float scale);

    DisplayText m_text;
    TextStyle m_style;
    std::shared_ptr<Font> m_font;
    Size m_textSize;
    int m_lineCount = 0;
    std::vector<Letter> m_letters;
    std::vector<Quad> m_outlineQuads;
    std::vector<Quad> m_fillQuads;
    Rect m_inkBounds;
    float m_quadScale = 0;  // the display scale that the quads were made for; 0 when they are out of date
};

// The size that a label of this text and style has.
Size MeasureText(DisplayView text, const TextStyle& style);

}  // namespace engine
