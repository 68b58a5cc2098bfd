// A modal question: a background, a title, a text and a row of buttons. It reports the pressed button's tag and closes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/base/window.h"

class PopupLayer : public KuiWindow {
public:
    // With a size the background is stretched to it.
    explicit PopupLayer(const engine::Picture& background, std::optional<Size> size = std::nullopt);

    void setTitle(DisplayView text, float fontSize, Color color = kTitleColor);
    // The text's box is the dialog less `sideMargin` on each side and less `topMargin` in height.
    void setContentText(DisplayView text, float fontSize, float sideMargin, float topMargin,
                        Color color = kDialogTextColor);

    // The buttons are spread evenly, by the first one's unscaled width.
    engine::Button& addButton(const engine::ButtonPictures& pictures, DisplayView title, int tag, float fontSize);
    engine::Button& addButton(const ButtonLook& look, DisplayView title, int tag, float fontSize) {
        return addButton(look.Load(), title, tag, fontSize);
    }
    // A button that shows the first frame of a sprite file, if there is one, in place of a title.
    engine::Button& addButton_new(const ButtonLook& look, std::string_view iconSprite, int tag);

private:
    void LayOutButtons();

    engine::Node* m_pFrame;
    std::vector<engine::Button*> m_Buttons;
};
