// Menus: a set of items under one touch handler, where the finger may slide from one item to another.
#pragma once

#include <functional>
#include <string>

#include "engine/layer.h"
#include "engine/widgets/button.h"

namespace engine {

// By itself an invisible area. Anchored at its centre. It takes taps at any opacity, but not while hidden.
class MenuItem : public Node {
public:
    explicit MenuItem(Size size = {});

    std::function<void()> onTap;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // The pressed look. The menu sets it while the finger is on the item, and clears it before onTap.
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    // What a tap does: calls onTap, if the item is enabled.
    virtual void Activate();

private:
    bool m_enabled = true;
    bool m_selected = false;
};

class PictureItem : public MenuItem {
public:
    explicit PictureItem(const ButtonPictures& pictures = {});

    // Takes the normal picture's size.
    void SetPictures(const ButtonPictures& pictures);

    // The normal picture, whatever the state.
    std::string ShownPicture() const override { return m_pictures.normal.Name(); }

protected:
    void Draw(Renderer& renderer) override;

private:
    ButtonPictures m_pictures;
};

// Its items are its direct children of kind MenuItem: menu.Add<PictureItem>(...). It starts at (0, 0), touch-enabled
// at kWidgetTouchPriority, and follows one finger at a time.
class Menu : public Layer {
public:
    Menu();

    // The topmost visible and enabled item under the point.
    MenuItem* ItemAt(Vec2 worldPoint) const;

protected:
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

    // The item under the finger that the menu follows.
    MenuItem* SelectedItem() const { return m_selected.Get(); }
    void Select(MenuItem* item);

private:
    Handle<MenuItem> m_selected;
    bool m_tracking = false;
};

}  // namespace engine
