/*
 * Shows and edits one line of text with a caret, a placeholder and the unfinished composition of
 * an input method. m_text holds what is entered, and m_caret is an index into it, from 0 to its
 * size. m_composition is shown at the caret but is not yet part of the text. InsertText and
 * PressKey change these while editing, and Refresh then lays out the label and the caret anew.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/actions.h"
#include "engine/detail/notify.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kHiddenCharacter = U'•';

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool Accepts(InputMode mode, char32_t c) {
    // InsertText filters by this, SetText does not. The replacement character is refused because
    // decoding puts it for broken bytes.
    return mode == InputMode::Numeric ? IsDigit(c) : c >= U' ' && c != 0x7F && c != kReplacementCharacter;
}

TextStyle OneLine(TextStyle style) {
    // Without a box the label does not wrap and its width follows the text, which Refresh needs to
    // place the caret.
    style.box = {};
    return style;
}

}  // namespace

EditBox::EditBox(const EditBoxOptions& options)
    : m_background(options.background),
      m_textColor(options.style.color),
      m_placeholderColor(options.placeholderColor),
      m_align(options.style.align),
      m_placeholder(options.placeholder),
      m_textSize(options.style.size),
      m_placeholderSize(options.placeholderSize > 0 ? options.placeholderSize : options.style.size),
      m_maxLength(options.maxLength),
      m_mode(options.mode),
      m_hidden(options.hidden),
      m_keyboard(options.keyboard),
      m_field(Add<ClipNode>(Size())),
      m_label(m_field.Add<Label>({.anchor = kMiddleLeft}, DisplayView(), OneLine(options.style))),
      m_caretMark(m_field.Add<Sprite>({.anchor = kMiddleLeft}, Size(kCaretWidth, options.style.size), m_textColor)) {
    SetTouchEnabled(true);
    SetSize(options.size.IsEmpty() ? m_background.GetSize() : options.size);
    Refresh();
}

DisplayText EditBox::Text() const { return DisplayText(EncodeUtf8(m_text)); }

void EditBox::SetText(DisplayView text) {
    m_text = ComposeVietnamese(DecodeUtf8(text.view()));
    m_composition.clear();
    m_caret = m_text.size();
    Refresh();
}

int EditBox::IntValue() const {
    std::u32string_view text = m_text;
    // For blanks alone the search gives npos, and the size then limits the cut.
    text.remove_prefix(std::min(text.find_first_not_of(U' '), text.size()));
    const bool negative = text.starts_with(U'-');
    if (negative || text.starts_with(U'+')) text.remove_prefix(1);

    int64_t value = 0;
    for (const char32_t c : text) {
        if (!IsDigit(c)) break;
        // Capping at each step keeps a long row of digits from overflowing the 64 bits.
        value = std::min<int64_t>(value * 10 + (c - U'0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

void EditBox::SetPlaceholder(DisplayView placeholder) {
    m_placeholder = placeholder;
    Refresh();
}

void EditBox::SetHidden(bool hidden) {
    m_hidden = hidden;
    Refresh();
}

void EditBox::BeginEditing() {
    if (m_editing || !IsRunning()) return;
    // Set before the focus and onBegin, so a nested call returns at once.
    m_editing = true;
    m_caret = m_text.size();
    Refresh();
    Director::Instance().SetFocus(this);
    Notify(onBegin);
}

void EditBox::EndEditing() {
    // What the input method had not finished is what the player sees, so it is kept.
    if (!m_composition.empty()) InsertText(EncodeUtf8(m_composition));
    // The composition had to be inserted before this, since ReleaseFocus clears it. onEnd is told
    // only when the box was being edited.
    if (ReleaseFocus()) Notify(onEnd);
}

// Unlike EndEditing, this drops an unfinished composition and does not call onEnd.
void EditBox::OnExit() { ReleaseFocus(); }

bool EditBox::ReleaseFocus() {
    if (!std::exchange(m_editing, false)) return false;
    m_composition.clear();
    // Another node may have the focus by now and must keep it.
    if (Director& director = Director::Instance(); director.Focus() == this) director.SetFocus(nullptr);
    Refresh();
    return true;
}

void EditBox::InsertText(std::string_view text) {
    // The text behind the caret is set aside, so that a typed mark joins the letter before the
    // caret.
    const std::u32string after = m_text.substr(m_caret);
    std::u32string before = m_text.substr(0, m_caret);
    for (const char32_t c : ComposeVietnamese(DecodeUtf8(text))) {
        if (!Accepts(m_mode, c)) continue;
        // A mark that joins the last letter is welcome even in a full box.
        std::u32string longer = ComposeVietnamese(before + c);
        const bool full = m_maxLength > 0 && longer.size() + after.size() > m_maxLength;
        // With a limit of 3, x after abe would make 4 and ends the loop, while U+0301 gives abé,
        // still 3. Ending it, not skipping, keeps a mark that follows a refused letter from
        // joining an earlier one.
        if (full && longer.size() > before.size()) break;
        before = std::move(longer);
    }
    m_caret = before.size();
    m_composition.clear();
    const bool changed = std::exchange(m_text, before + after) != before + after;
    Refresh();
    if (changed) Notify(onChange);
}

void EditBox::SetComposition(std::string_view text) {
    m_composition = ComposeVietnamese(DecodeUtf8(text));
    Refresh();
}

void EditBox::PressKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            // The caret steps back first and so becomes the index of the letter to erase; Delete
            // leaves it in place.
            if (m_caret > 0) Erase(--m_caret);
            return;
        case EditKey::Delete:
            if (m_caret < m_text.size()) Erase(m_caret);
            return;
        // onReturn comes after onEnd, with the composition already in the text.
        case EditKey::Enter: EndEditing(); return Notify(onReturn);
        case EditKey::Escape: return EndEditing();
        case EditKey::Left: m_caret -= m_caret > 0; break;
        case EditKey::Right: m_caret += m_caret < m_text.size(); break;
        case EditKey::Home: m_caret = 0; break;
        case EditKey::End: m_caret = m_text.size(); break;
    }
    Refresh();
}

void EditBox::Erase(size_t index) {
    m_text.erase(index, 1);
    Refresh();
    Notify(onChange);
}

void EditBox::Refresh() {
    std::u32string shown = std::u32string(m_text).insert(m_caret, m_composition);
    if (m_hidden) shown.assign(shown.size(), kHiddenCharacter);
    std::ranges::replace(shown, U'\n', U' ');
    // Sets only the text up to the end of the composition, to measure where the caret goes; the
    // whole text follows below. The font size is set too, as the last call may have left the
    // placeholder's.
    m_label.SetText(DisplayView(EncodeUtf8(std::u32string_view(shown).substr(0, m_caret + m_composition.size()))));
    m_label.SetFontSize(m_textSize);
    const float caretX = m_label.Width();
    m_label.SetText(shown.empty() ? m_placeholder : DisplayText(EncodeUtf8(shown)));
    m_label.SetColor(shown.empty() ? m_placeholderColor : m_textColor);
    m_label.SetFontSize(shown.empty() ? m_placeholderSize : m_textSize);

    // The field clips only sideways: tall letters may stick out of a low box.
    const Size field{std::max(0.f, Width() - kPadding), Height() * 2};
    m_field.SetSize(field);
    m_field.SetPosition(GetSize().Center() - field.Center());
    const float width = Width() - 2 * kPadding;
    const float room = std::max(0.f, width - m_label.Width());
    const float aligned = m_align == Align::Left ? 0 : m_align == Align::Center ? room / 2 : room;
    // In a box 200 wide, width is 188. A caret at 250 scrolls the text by 62, which puts it at 194
    // in the box, one padding from the right edge.
    const float scrolled = m_editing ? std::max(0.f, caretX - width) : 0;
    m_label.SetPosition({kPadding / 2 + aligned - scrolled, field.height / 2});

    m_caretMark.SetPosition(m_label.Position() + Vec2(caretX, 0));
    m_caretMark.SetColor(m_textColor);
    m_caretMark.SetVisible(m_editing);
    // A fade may have left the caret unseen. It starts opaque and blinks anew after each refresh,
    // so it stays visible during quick typing.
    m_caretMark.SetOpacity(kOpaque);
    m_caretMark.StopActions();
    if (!m_editing) return;
    using namespace action;
    m_caretMark.RunAction(RepeatForever(Sequence({Delay(kBlinkSeconds), FadeOut(0), Delay(kBlinkSeconds), FadeIn(0)})));
}

void EditBox::Draw(Renderer& renderer) {
    if (m_background) renderer.DrawNineSlice(*m_background.GetTexture(), LocalBounds(), Tint());
}

}  // namespace engine
