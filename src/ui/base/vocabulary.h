// The colours, pictures and small builders that all windows share, so that a window's source reads as its layout.
// Every text here is a display text (UTF-8).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "base/game_text.h"
#include "engine/label.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/text_style.h"
#include "engine/widgets/button.h"

using engine::Align, engine::VerticalAlign, engine::Outline, engine::kNoOutline;
using engine::Color, engine::Rect, engine::Size, engine::Vec2, engine::VisibleSize;
using engine::kBottomCenter, engine::kBottomLeft, engine::kBottomRight;
using engine::kCenter, engine::kMiddleLeft, engine::kMiddleRight;
using engine::kTopCenter, engine::kTopLeft, engine::kTopRight;

// The director's default font, and so that of every text that names none.
inline constexpr std::string_view kUiFont = "fonts/Oswald-Medium.ttf";

inline constexpr Color kDialogTextColor{77, 66, 48};  // also of button titles
inline constexpr Color kTitleColor{228, 222, 210};    // also of tabs that are not selected
inline constexpr Color kPromptColor{62, 53, 34};      // also of the selected tab
inline constexpr Color kFrameTitleColor{78, 75, 91};
inline constexpr Color kInkColor{107, 99, 70};         // captions and labels on the paper of a window
inline constexpr Color kAmberColor{163, 102, 5};       // the values beside them
inline constexpr Color kHighlightGreen{12, 154, 1};    // a chosen row, a gain
inline constexpr Color kPaleNameColor{248, 244, 228};  // a name on a dark band

// A button's pictures by name. One that is left out is the normal picture, darkened.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;
    uint8_t dimmedOpacity = 255;  // of the pressed and the disabled look

    engine::ButtonPictures Load() const { return {normal, pressed, disabled, dimmedOpacity}; }
};

inline constexpr ButtonLook kBlueButton{"ui/common/bt-xanh-duong-120-x-40-normal.png",
                                        "ui/common/bt-xanh-duong-120-x-40-click.png"};
inline constexpr ButtonLook kActionButton{"ui/common/btn-action-160-x-48-normal.png",
                                          "ui/common/btn-action-160-x-48-click.png"};
inline constexpr ButtonLook kWideActionButton{"ui/common/btn-action-266-x-58-normal.png",
                                              "ui/common/btn-action-266-x-58-click.png"};
inline constexpr ButtonLook kTextButton{"ui/textbg2_1.png", "ui/textbg2_2.png"};
inline constexpr ButtonLook kCloseButton{"ui/common/btn_close.png", "ui/common/btn_close_click.png"};
inline constexpr ButtonLook kFrameCloseButton{"ui/popup/popup-close-btn.png", "ui/popup/popup-close-selected-btn.png"};

// A thin black line around each letter, for texts over the map and over pictures.
inline constexpr Outline kBlackOutline{.color = engine::kBlack, .width = 1};

// Where a text lies in its box, for a widget that takes a whole style: a button's title, an edit box, a list row.
struct TextPlace {
    Size box;  // a side that is 0 follows the text
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    std::string_view font;  // empty for the default one
};

// How a text looks. The plain dialog label is the default: without an outline.
struct TextLook {
    float size = 20;  // points
    Color color = engine::kWhite;
    Outline outline = kNoOutline;

    // The engine's style of this look, so that the plain label is the default there too.
    constexpr engine::TextStyle Style(const TextPlace& place = {}) const {
        return {.size = size,
                .color = color,
                .outline = outline,
                .box = place.box,
                .align = place.align,
                .verticalAlign = place.verticalAlign,
                .font = place.font};
    }
};

// The looks that recur across the windows. On the paper of a window: a caption, the value beside it (in some
// windows a shade darker), and what a dialog asks.
inline constexpr TextLook kCaptionText{22, kInkColor};
inline constexpr TextLook kValueText{22, {165, 105, 6}};
inline constexpr TextLook kAmberText{22, kAmberColor};
inline constexpr TextLook kPromptText{22, kPromptColor};
// A heading on the paper, a title on a window's band and one on a frame's top edge, which a shop's draws bolder.
inline constexpr TextLook kHeadingText{24, kDialogTextColor};
inline constexpr TextLook kTitleText{24, kTitleColor};
inline constexpr TextLook kFrameTitleText{24, kFrameTitleColor, {engine::kWhite, 1.7f}};
inline constexpr TextLook kShopTitleText{24, kFrameTitleColor, {engine::kWhite, 2}};
// On pictures: white on a tab or a counter, in most windows a tab's title while the tab is not chosen (the chosen
// one's turns kPromptColor), a button's title and the same a shade darker, and the title of a green action button.
inline constexpr TextLook kWhiteLabelText{22};
inline constexpr TextLook kTabText{22, kTitleColor};
inline constexpr TextLook kButtonText{22, kDialogTextColor};
inline constexpr TextLook kDarkDialogText{22, {77, 65, 48}};
inline constexpr TextLook kActionButtonText{22, engine::kWhite, {{93, 108, 3}, 2}};

// Letters with a black outline, white unless told otherwise: over the map and over pictures.
constexpr TextLook OutlinedText(float size, Color color = engine::kWhite) { return {size, color, kBlackOutline}; }

struct LabelLayout {
    DisplayView text;
    Vec2 at;
    Vec2 anchor = kBottomLeft;
    TextLook look;
    Size box;  // a side that is 0 follows the text
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    int z = 0;
    int tag = engine::kNoTag;
};

engine::Label& AddLabel(engine::Node& parent, const LabelLayout& layout);

struct ButtonLayout {
    DisplayView title;
    Vec2 at;
    Vec2 anchor = kBottomLeft;
    ButtonLook look = kBlueButton;
    TextLook titleLook = kButtonText;  // one written out names its size: a look's own is the label's
    Vec2 titleOffset;
    int z = 0;
    int tag = engine::kNoTag;
};

// A button needs no menu or widget group around it. It acts on release.
engine::Button& AddButton(engine::Node& parent, const ButtonLayout& layout, std::function<void()> onTap);
engine::Button& AddButton(engine::Node& parent, const ButtonLayout& layout, std::function<void(int tag)> onTap);

engine::Sprite& AddPicture(engine::Node& parent, const engine::Picture& picture, Vec2 at, Vec2 anchor = kBottomLeft);

// A frame of a sprite file of the packs; no picture when it cannot be had.
engine::Picture SprPicture(std::string_view path, int frame = 0);

// Two frames of a sprite file as a button's looks; nothing when either is missing.
std::optional<engine::ButtonPictures> SprButtonPictures(std::string_view path, int normalFrame = 0,
                                                        int pressedFrame = 1);
