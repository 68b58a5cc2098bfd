// A column of text buttons in the middle of the screen. It reports the chosen one's tag and closes.
#pragma once

#include <string_view>

#include "ui/base/window.h"

namespace engine {
class ListView;
}

class PopupMenu : public KuiWindow {
public:
    PopupMenu();

    void addButton(const engine::Picture& picture, DisplayView title, int tag, Color titleColor,
                   uint8_t opacity = engine::kOpaque);

private:
    engine::ListView& m_List;
};
