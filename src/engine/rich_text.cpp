/*
 * Appended content is laid out at once, left to right, in rows. Text is cut at newlines, then into
 * labels that fit what is left of the row, while pictures and nodes go in whole. Both paths end in
 * Put, which sets an element at the row's right end and lets GrowRow make room for its height.
 * BreakRow only closes a row; the next one is counted when something enters it.
 */
#include "engine/rich_text.h"

#include <algorithm>

#include "engine/detail/font.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/utf8.h"

namespace engine {

RichText::RichText(float wrapWidth) : m_wrapWidth(wrapWidth) { SetSize({wrapWidth, 0}); }

void RichText::AppendText(DisplayView text, const TextStyle& style) {
    m_text += text;
    TextStyle runStyle = style;
    runStyle.box = {};

    const std::u32string characters = ComposeVietnamese(DecodeUtf8(text.view()));
    std::u32string_view rest = characters;
    for (size_t end = rest.find(U'\n'); end != rest.npos; end = rest.find(U'\n')) {
        AppendParagraph(rest.substr(0, end), runStyle);
        // A row with nothing in it is still a line high.
        if (!m_rowOpen) GrowRow(Font::Get(style.font)->LineHeight(style.size));
        BreakRow();
        rest.remove_prefix(end + 1);
    }
    AppendParagraph(rest, runStyle);
}

void RichText::AppendParagraph(std::u32string_view text, const TextStyle& style) {
    const auto font = Font::Get(style.font);
    while (!text.empty()) {
        // Taking nothing is fine in an open row, as the text is tried again in a fresh one. In a
        // fresh row Fit must take at least one character, or this loop never ends.
        const size_t fitting =
            m_wrapWidth > 0 ? font->Fit(text, style.size, m_wrapWidth - m_rowWidth, !m_rowOpen) : text.size();
        std::u32string_view run = text.substr(0, fitting);
        text.remove_prefix(fitting);
        // Spaces at a wrap are dropped; a run of nothing but spaces becomes empty, as npos + 1 is
        // 0.
        if (!text.empty()) run = run.substr(0, run.find_last_not_of(U' ') + 1);
        if (!run.empty()) Put(Add<Label>(DisplayText(EncodeUtf8(run)), style));
        if (!text.empty()) BreakRow();
    }
}

Sprite& RichText::AppendPicture(const Picture& picture) { return AppendNode(std::make_unique<Sprite>(picture)); }

void RichText::Clear() {
    RemoveAllChildren();
    BreakRow();
    m_text = {};
    m_rowCount = 0;
    m_rowBottom = m_firstRowHeight = m_contentWidth = 0;
    SetSize({m_wrapWidth, 0});
}

void RichText::Flow(Node& element) {
    if (m_wrapWidth > 0 && m_rowWidth + element.Bounds().width > m_wrapWidth) BreakRow();
    Put(element);
}

void RichText::Put(Node& element) {
    const Rect bounds = element.Bounds();
    const float left = m_rowWidth;
    m_rowWidth += bounds.width;
    m_contentWidth = std::max(m_contentWidth, m_rowWidth);
    // Must come before the element joins m_row: its position below already uses the new
    // m_rowBottom.
    GrowRow(bounds.height);
    element.SetPosition(element.Position() + Vec2(left, m_rowBottom) - bounds.Origin());
    m_row.emplace_back(element);
}

// The first row grows upwards from the origin; any other grows downwards from the row above.
void RichText::GrowRow(float height) {
    if (!std::exchange(m_rowOpen, true)) ++m_rowCount;
    const float growth = std::max(0.f, height - m_rowHeight);
    m_rowHeight += growth;
    if (m_rowCount == 1) {
        m_firstRowHeight = m_rowHeight;
    } else {
        // In a second row, heights of 20 and then 30 put the bottom at -20 and then -30, and the
        // first element moves down by 10.
        m_rowBottom -= growth;
        for (const auto& element : m_row) {
            if (element) element->SetY(element->Position().y - growth);
        }
    }
    SetSize({m_wrapWidth > 0 ? m_wrapWidth : m_contentWidth, m_firstRowHeight - m_rowBottom});
}

void RichText::BreakRow() {
    m_row.clear();
    m_rowOpen = false;
    m_rowWidth = m_rowHeight = 0;
}

}  // namespace engine
