/*
 * Turns one finger's touch into a choice among the menu's items. Each step of the touch looks up
 * the item under the finger and moves the selected look to it; lifting the finger clears that look
 * and activates the item. ItemAt passes over hidden and disabled items, so the finger can slide
 * across them without selecting anything.
 */
#include "engine/widgets/menu.h"

#include "engine/detail/notify.h"

namespace engine {

MenuItem::MenuItem(Size size) {
    SetAnchor(kCenter);
    SetSize(size);
}

void MenuItem::Activate() {
    if (m_enabled) Notify(onTap);
}

PictureItem::PictureItem(const ButtonPictures& pictures) { SetPictures(pictures); }

void PictureItem::SetPictures(const ButtonPictures& pictures) {
    m_pictures = pictures;
    SetSize(pictures.normal.GetSize());
}

void PictureItem::Draw(Renderer& renderer) { m_pictures.Draw(renderer, *this, IsSelected(), IsEnabled()); }

Menu::Menu() { EnableTouch(kWidgetTouchPriority); }

MenuItem* Menu::ItemAt(Vec2 worldPoint) const {
    const auto children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->IsVisible() && item->IsEnabled() && item->HitTest(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::Select(MenuItem* item) {
    if (m_selected) m_selected->SetSelected(false);
    m_selected = item;
    if (item) item->SetSelected(true);
}

bool Menu::OnTouchBegan(const Touch& touch) {
    if (m_tracking) return false;
    Select(ItemAt(touch.position));
    // A touch that lands on no item is declined, and the menu does not follow it.
    m_tracking = SelectedItem() != nullptr;
    return m_tracking;
}

void Menu::OnTouchMoved(const Touch& touch) { Select(ItemAt(touch.position)); }

void Menu::OnTouchEnded(const Touch& touch) {
    MenuItem* item = ItemAt(touch.position);
    // Ends the tracking before the item's callback runs, so that onTap finds the menu idle.
    Menu::OnTouchCancelled(touch);
    if (item) item->Activate();
}

void Menu::OnTouchCancelled(const Touch&) {
    Select(nullptr);
    m_tracking = false;
}

}  // namespace engine
