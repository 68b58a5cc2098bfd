#include "ui/base/popup_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/list_view.h"

namespace {

constexpr float kRowHeight = 48;

}  // namespace

PopupMenu::PopupMenu() : KuiWindow(TouchPolicy::Menu), m_List(Add<engine::ListView>()) {
    m_List.SetItemAlignment(Align::Center);
    m_List.onSelect = [this](int index) { closePopLayer(m_List.Item(index)->Tag()); };
}

void PopupMenu::addButton(const engine::Picture& picture, DisplayView title, int tag, Color titleColor,
                          uint8_t opacity) {
    auto& row = m_List.AddItem<engine::Layout>(Size{picture.GetSize().width, kRowHeight});
    row.SetTag(tag);
    auto& button = row.Add<engine::Button>({.at = row.GetSize().Center(), .name = "TextButton"}, picture);
    button.SetOpacity(opacity);
    button.SetTitle(title, OutlinedText(14, titleColor).Style());

    // The column ends just below the middle of the screen and grows upwards; at the top it grows downwards and in the
    // end scrolls. The list covers no more than its rows, so that a touch beside them dismisses the menu.
    const Size screen = VisibleSize();
    const float rows = kRowHeight * static_cast<float>(m_List.ItemCount());
    const float top = screen.height - std::max(std::trunc(screen.height / 2 - rows + kRowHeight), 0.0f);
    m_List.SetSize({std::max(m_List.Width(), row.Width()), std::min(rows, top)});
    m_List.Place({.at = {screen.width / 2, top}, .anchor = kTopCenter});
    m_List.ScrollToBottom();
}
