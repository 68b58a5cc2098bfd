// A line of text that the player can type.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/widgets/widget.h"

namespace engine {

struct EditBoxOptions {
    Size size;
    Picture background;  // stretched as a nine-slice
    TextStyle style;     // of which the box and the vertical alignment are not used
    DisplayView placeholder;
    Color placeholderColor{166, 166, 166};
    float placeholderSize = 0;  // of its letters; 0 for the text's size
    size_t maxLength = 0;       // in characters; 0 for no limit
    InputMode mode = InputMode::Text;
    bool hidden = false;  // shows a dot for each character
    KeyboardHints keyboard;
};

// A tap begins the editing; the return key, Escape or a touch elsewhere ends it. Texts are UTF-8, and typed Vietnamese
// is always held as single letters. Anchored at its centre, and touch-enabled from the start.
class EditBox : public Widget, private TextInputTarget {
public:
    explicit EditBox(const EditBoxOptions& options);

    // None of them is called by SetText, or when the box leaves the scene. The return key calls onEnd, then onReturn.
    std::function<void()> onBegin;
    std::function<void()> onChange;
    std::function<void()> onEnd;
    std::function<void()> onReturn;

    DisplayText Text() const;
    // Neither the limit nor the mode applies to it.
    void SetText(DisplayView text);
    // The text's leading decimal number, with an optional sign, kept within the range of int; 0 when there is none.
    int IntValue() const;

    void SetPlaceholder(DisplayView placeholder);
    void SetHidden(bool hidden);

    bool IsEditing() const { return m_editing; }
    void BeginEditing();
    void EndEditing() override;

    // The background. The text, the dots or the placeholder is shown by a label inside the box.
    std::string ShownPicture() const override { return m_background.Name(); }

protected:
    void Draw(Renderer& renderer) override;
    void OnTapped() override { BeginEditing(); }
    void OnResize() override { Refresh(); }
    void OnExit() override;

    KeyboardRequest Keyboard() const override { return {.mode = m_mode, .password = m_hidden, .hints = m_keyboard}; }

private:
    void InsertText(std::string_view text) override;
    void SetComposition(std::string_view text) override;
    void PressKey(EditKey key) override;
    Rect InputArea() const override { return WorldBounds(); }

    bool ReleaseFocus();
    void Erase(size_t index);
    void Refresh();

    Picture m_background;
    Color m_textColor;
    Color m_placeholderColor;
    Align m_align;
    DisplayText m_placeholder;
    float m_textSize;
    float m_placeholderSize;
    size_t m_maxLength;
    InputMode m_mode;
    bool m_hidden;
    KeyboardHints m_keyboard;

    std::u32string m_text;
    std::u32string m_composition;
    size_t m_caret = 0;  // characters before it
    bool m_editing = false;

    Node& m_field;
    Label& m_label;
    Node& m_caretMark;
};

}  // namespace engine
