#include "ui/base/window.h"

#include <utility>

#include "ui/base/dialog_frame.h"

KuiWindow::KuiWindow(TouchPolicy policy) : m_Policy(policy) { EnableTouch(engine::kWidgetTouchPriority); }

// Removed first, so that the owner may open a successor under the same tag. The window itself lasts until the end of
// the frame, so the owner can still read it.
void KuiWindow::closePopLayer(int choice) {
    if (std::exchange(m_bClosed, true)) return;
    RemoveFromParent();
    if (onClose) onClose(choice);
}

engine::Sprite& KuiWindow::AddBackground(const engine::Picture& picture, Vec2 at, Vec2 anchor) {
    auto& background = AddPicture(*this, picture, at, anchor);
    SetBackground(background);
    return background;
}

KuiNewDialog& KuiWindow::AddOnePageFrame(DisplayView title, DisplayView tab) {
    auto& frame = Add<KuiNewDialog>(title, DIALOG_TYPE_FULL);
    const DialogTabItem tabs[] = {{DisplayText(tab)}};
    frame.addDialogTabs(tabs, 0);
    frame.onClose = [this] { closePopLayer(); };
    SetBackground(frame.Background());
    return frame;
}

bool KuiWindow::OnTouchBegan(const engine::Touch& touch) {
    switch (m_Policy) {
        case TouchPolicy::Modal: return true;
        case TouchPolicy::Panel: return IsOnBackground(touch.position);
        case TouchPolicy::Dismiss:
            if (!IsOnBackground(touch.position)) closePopLayer();
            return true;
        case TouchPolicy::Menu: closePopLayer(); return false;
        case TouchPolicy::Pass: break;
    }
    return false;
}
