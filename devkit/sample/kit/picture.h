// The picture table: a row gives a picture's path, size and style, and the kit draws it.
#pragma once

#include <optional>
#include <string_view>

#include "sample/kit/canvas.h"
#include "sample/kit/glyph.h"

namespace sample {

// Light styles are for dark text and dark ones for light text. All of them stretch well as nine-patches, apart from
// the round ones and Backdrop.
enum class Style {
    Clear,        // nothing but the glyph or caption, outlined
    Flat,         // the colour from edge to edge; without one, a dimming shade
    Paper,        // a light window with a border
    Window,       // Paper with a title band of `Look::band` pixels at the top
    Panel,        // a dark window with a border
    Plate,        // a dark, translucent ground for HUD texts
    Inset,        // a light well or list row on Paper; Selected highlights it
    DarkInset,    // a dark well, list row or input field; Selected highlights it
    Banner,       // a dark strip that fades at both ends
    Divider,      // a line along the longer side
    Button,       // light gold, or the given colour
    DarkButton,   // for glyphs and light titles
    RoundButton,  // dark with a gold rim
    Tab,          // dark; light when Selected
    CheckBox,     // ticked when Selected
    Radio,        // dotted when Selected
    Slot,         // an item's cell; its glyph is a faint hint
    Frame,        // a border around nothing, to lay over things
    Ring,         // the round Frame
    Disc,         // a plain round shape: a badge, a map dot, a joystick's knob, a cooldown's shade
    Glow,         // a soft round light
    Bar,          // the filling of a gauge
    BarTrack,     // the groove that a Bar lies in
    Icon,         // a glyph on a coloured tile: items, skills, states
    RoundIcon,    // the same on a disc
    Backdrop,     // a landscape for a whole screen; the colour tints its sky
};

enum class State { Normal, Pressed, Selected, Disabled };

struct Look {
    Glyph glyph = Glyph::None;
    std::string_view caption;    // a word or two: beside the glyph in a wide picture, else under it
    std::optional<Color> color;  // in place of the style's own
    State state = State::Normal;
    int band = 56;

    // Further pictures that differ only in their state.
    std::string_view pressed, selected, disabled;

    void (*draw)(Canvas&) = nullptr;  // anything else, drawn on top
};

// {"ui/shop/buy.png", 140, 52, Style::Button, {.glyph = Glyph::Coin, .pressed = "ui/shop/buy-down.png"}}
struct Picture {
    std::string_view path;
    int width = 0, height = 0;
    Style style = Style::Clear;
    Look look = {};
};

// For pictures that are put together from several styles.
void DrawStyle(Canvas& canvas, Box box, Style style, const Look& look = {});

}  // namespace sample
