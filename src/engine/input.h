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

// What the keyboard types into.
// What a target asks of the on-screen keyboard. A keyboard without such a choice, or a physical one, ignores it.
enum class ReturnKey { Done, Send };
enum class Capitalization { None, Words };
struct KeyboardHints {
    ReturnKey returnKey = ReturnKey::Done;
    Capitalization capitalization = Capitalization::None;

    bool operator==(const KeyboardHints&) const = default;
};

class TextInputTarget {
public:
    virtual KeyboardHints Hints() const { return {}; }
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
