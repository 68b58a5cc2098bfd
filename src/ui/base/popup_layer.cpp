/*
 * Builds a dialog on one centred frame node, to which the title, the text and the buttons are
 * added as children, so their positions are relative to the frame and not to the screen. Each
 * added button is also kept in a list, and the whole row is laid out again from that list. A tap
 * closes the dialog with the button's tag.
 */
#include "ui/base/popup_layer.h"

#include <cmath>

PopupLayer::PopupLayer(const engine::Picture& background, std::optional<Size> size)
    : KuiWindow(TouchPolicy::Modal),
      m_pFrame(&Add<engine::NineSlice>({.at = VisibleSize().Center()}, background, size)) {}

void PopupLayer::setTitle(DisplayView text, float fontSize, Color color) {
    AddLabel(*m_pFrame, {.text = text,
                         .at = {m_pFrame->Width() / 2, m_pFrame->Height() - 35},
                         .anchor = kCenter,
                         .look = {fontSize, color},
                         .z = 1});
}

void PopupLayer::setContentText(DisplayView text, float fontSize, float sideMargin, float topMargin, Color color) {
    const Size box{m_pFrame->Width() - 2 * sideMargin, m_pFrame->Height() - topMargin};
    AddLabel(*m_pFrame, {.text = text,
                         .at = m_pFrame->GetSize().Center(),
                         .anchor = kCenter,
                         .look = {fontSize, color},
                         .box = box,
                         .z = 1});
}

engine::Button& PopupLayer::addButton(const engine::ButtonPictures& pictures, DisplayView title, int tag,
                                      float fontSize) {
    auto& button = m_pFrame->Add<engine::Button>({.anchor = kBottomLeft, .tag = tag}, pictures);
    button.SetTitle(title, TextLook{fontSize, kDialogTextColor}.Style());
    // The tag is captured by value because the parameter is gone by the time of a tap.
    button.onTap = [this, tag] { closePopLayer(tag); };
    m_Buttons.push_back(&button);
    LayOutButtons();
    return button;
}

engine::Button& PopupLayer::addButton_new(const ButtonLook& look, std::string_view iconSprite, int tag) {
    // Goes through addButton with an empty title, so an icon button closes the dialog and takes
    // its place in the row like one with a title.
    auto& button = addButton(look, {}, tag, engine::TextStyle().size);
    if (const auto icon = SprPicture(iconSprite)) AddPicture(button, icon, button.GetSize().Center(), kCenter);
    return button;
}

// Needs at least one button, which addButton ensures by adding to the list first. Two buttons of
// 120 in a frame of 500 leave (500 - 240) / 3, cut to a gap of 86, so they start at 86 and 292. If
// the buttons are wider than the frame together, the gap turns negative and they overlap.
void PopupLayer::LayOutButtons() {
    const auto count = static_cast<float>(m_Buttons.size());
    const float width = std::trunc(m_Buttons.front()->Width());
    const float gap = std::trunc((m_pFrame->Width() - count * width) / (count + 1));
    float x = gap;
    for (engine::Button* button : m_Buttons) {
        button->SetPosition({x, m_pFrame->Height() / 6});
        x += width + gap;
    }
}
