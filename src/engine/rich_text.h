// Runs of text, pictures and nodes flowing in rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display_text.h"
#include "engine/node.h"
#include "engine/text_style.h"
#include "engine/texture.h"

namespace engine {

class Sprite;

// Elements are laid out as they are appended, standing on their row's bottom edge, and the node's size is always that
// of its rows. The first row stands on the origin and later rows hang BELOW it, outside the node's rectangle: to fill
// a box of the node's size, place it at (0, Height() - FirstRowHeight()). Anchored at the bottom left.
class RichText : public Node {
public:
    // With a width, rows wrap at it and the node is that wide. With 0, only "\n" starts a new row.
    explicit RichText(float wrapWidth = 0);

    // The style's box and alignment are not used.
    void AppendText(DisplayView text, const TextStyle& style = {});
    Sprite& AppendPicture(const Picture& picture);
    // The node must have its size by now; it is never split.
    template <std::derived_from<Node> T>
    T& AppendNode(std::unique_ptr<T> node) {
        T& element = Adopt(std::move(node));
        Flow(element);
        return element;
    }
    void Clear();

    int RowCount() const { return m_rowCount; }
    float FirstRowHeight() const { return m_firstRowHeight; }
    // Of the widest row.
    float ContentWidth() const { return m_contentWidth; }

    // All the runs of text joined, however they were wrapped.
    std::string ShownText() const override { return m_text.str(); }

private:
    void AppendParagraph(std::u32string_view text, const TextStyle& style);
    void Flow(Node& element);
    void Put(Node& element);
    void GrowRow(float height);
    void BreakRow();

    float m_wrapWidth;
    DisplayText m_text;
    std::vector<Handle<Node>> m_row;  // the elements of the last row
    bool m_rowOpen = false;
    int m_rowCount = 0;
    float m_rowWidth = 0;
    float m_rowHeight = 0;
    float m_rowBottom = 0;
    float m_firstRowHeight = 0;
    float m_contentWidth = 0;
};

}  // namespace engine
