// The base of all widgets, the group that hands touches to them, and the plain widgets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/texture.h"
#include "engine/touch.h"

namespace engine {

// One touch handler for all the widgets beneath it, however deep, apart from those of a nested group or touch-enabled
// layer: the topmost widget under the finger takes the touch. It starts touch-enabled at kWidgetTouchPriority;
// SetTouchEnabled(false) silences all its widgets.
class WidgetGroup : public Layer {
public:
    WidgetGroup();

protected:
    Touchable* OfferTouch(const Touch& touch) override;
};

// A rectangle that can be pressed by one finger. Anchored at its centre, and deaf until SetTouchEnabled(true), unless
// a kind of widget says otherwise. Outside any group it is a touch handler of its own, at kWidgetTouchPriority.
class Widget : public Touchable {
public:
    Widget();

    // A press that was released on the widget.
    std::function<void()> onTap;
    // Every step of a press, before onTap. A release outside the widget is Cancelled.
    std::function<void(TouchPhase)> onTouch;

    // A disabled widget looks so and takes no touches; nor do the widgets inside it.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // While a finger that came down on it is still over it.
    bool IsPressed() const { return m_pressed; }

protected:
    // What the kind of widget does on a tap, before the callbacks.
    virtual void OnTapped() {}
    virtual bool IsUnder(Vec2 worldPoint) const { return HitTest(worldPoint); }

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;
    Touchable* OfferTouch(const Touch& touch) override;
    bool IsTouchHandler() const override;

private:
    friend class WidgetGroup;

    static Widget* Pick(Node& node, Vec2 point);
    static Touchable* OfferWithin(Node& root, const Touch& touch);

    bool m_enabled = true;
    bool m_held = false;
    bool m_pressed = false;
};

// A container of a given size, such as a list's row. Anchored at the bottom left.
class Layout : public Widget {
public:
    explicit Layout(Size size = {});

    void SetBackground(Rgba color) { m_backgroundColor = color; }
    void SetClipping(bool clipping) { m_clipping = clipping; }

    std::string ShownPicture() const override { return m_backgroundPicture.Name(); }

protected:
    void Draw(Renderer& renderer) override;
    void DrawContent(Renderer& renderer) override;
    std::optional<Rect> ClipBounds() const override;

private:
    Rgba m_backgroundColor{0, 0, 0, 0};
    Picture m_backgroundPicture;
    bool m_clipping = false;
};

// A picture that can take touches; where none are needed a Sprite does. SetSize stretches it as a nine-slice.
class ImageView : public Widget {
public:
    explicit ImageView(const Picture& picture = {});

    // Takes the picture's size.
    void SetPicture(const Picture& picture);

    std::string ShownPicture() const override { return m_picture.Name(); }

protected:
    void Draw(Renderer& renderer) override;

private:
    Picture m_picture;
};

// A text that can take touches; where none are needed a Label does. Its colour is the letters' fill.
class TextView : public Widget {
public:
    explicit TextView(DisplayView text = {}, const TextStyle& style = {});

protected:
    void Draw(Renderer& renderer) override;

private:
    Label& m_label;
};

}  // namespace engine
