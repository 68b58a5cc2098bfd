// Input as a host delivers it.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

struct Finger {
    int id = 0;
    Vec2 position;  // in design units; Director::PixelToDesign converts
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

enum class InputMode {
    Text,
    Numeric,  // only digits can be typed
};

// The keys that the maker of an input chooses for its on-screen keyboard. A keyboard without such a choice, or a
// physical one, ignores them.
enum class ReturnKey { Done, Send };
enum class Capitalization { None, Words };
struct KeyboardHints {
    ReturnKey returnKey = ReturnKey::Done;
    Capitalization capitalization = Capitalization::None;

    bool operator==(const KeyboardHints&) const = default;
};

// Everything an input asks of the on-screen keyboard while it has the focus.
struct KeyboardRequest {
    InputMode mode = InputMode::Text;
    bool password = false;
    KeyboardHints hints;

    bool operator==(const KeyboardRequest&) const = default;
};

// What the keyboard types into.
class TextInputTarget {
public:
    virtual KeyboardRequest Keyboard() const { return {}; }
    virtual void InsertText(std::string_view text) = 0;
    // The letters that an input method is still working on. They are shown but not yet part of the text.
    virtual void SetComposition(std::string_view text) = 0;
    virtual void PressKey(EditKey key) = 0;
    virtual void EndEditing() = 0;
    // A touch that begins outside it ends the editing.
    virtual Rect InputArea() const = 0;

protected:
    ~TextInputTarget() = default;
};

}  // namespace engine
