// The context popup: a framed column of buttons beside whatever was touched.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ui/base/window.h"

// A touch outside closes it. A button does not: the owner closes the popup when it has acted.
class KuiButtonListPopup : public KuiWindow {
public:
    struct BtnActionInfo {
        DisplayText label;
        int id = 0;
    };

    // Without a frame picture the frame is drawn to fit the buttons.
    explicit KuiButtonListPopup(std::span<const BtnActionInfo> buttons, std::string_view framePicture = {},
                                const ButtonLook& look = kActionButton);

    std::function<void(int id)> onAction;

    // Puts the frame's top-left corner at the point, or as near as keeps the frame on the screen.
    void SetPopupPos(Vec2 point);

private:
    engine::Node& addPopupFrame(std::string_view picture, Size buttonSize, size_t buttonCount);

    engine::Node* m_pFrame = nullptr;
};
