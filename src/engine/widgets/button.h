// Buttons, check boxes and sliders. All start touch-enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

// A look that is left out is the normal picture, darkened.
struct ButtonPictures {
    Picture normal;
    Picture pressed;
    Picture disabled;
    // Of the pressed and the disabled look, 0 to 255: less for a button whose other looks are its picture dimmed.
    uint8_t dimmedOpacity = 255;

    // For the nodes that show them: draws the look of a state over the owner, as a nine-slice.
    void Draw(Renderer& renderer, const Node& owner, bool isPressed, bool isEnabled) const;
};

// It has its normal picture's size; SetSize stretches the pictures as nine-slices.
class Button : public Widget {
public:
    explicit Button(const ButtonPictures& pictures = {});
    explicit Button(const Picture& normal, const Picture& pressed = {}, const Picture& disabled = {});

    // Takes the new normal picture's size, unless the button has been given a size of its own.
    void SetPictures(const ButtonPictures& pictures);

    // The title is centred, then moved by the offset. A button that has no size takes the title's.
    void SetTitle(DisplayView text, const TextStyle& style, Vec2 offset = {});
    // Keeps the style and the offset.
    void SetTitle(DisplayView text);
    Label& Title() const { return m_title; }

    // Shows the pressed picture without a finger, as for the chosen one of several.
    bool IsHighlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }

    // The normal picture, whatever the state.
    std::string ShownPicture() const override { return m_pictures.normal.Name(); }

protected:
    void Draw(Renderer& renderer) override;
    void OnResize() override;

private:
    ButtonPictures m_pictures;
    Label& m_title;
    Vec2 m_titleOffset;
    bool m_highlighted = false;
};

// The mark is drawn over the box while it is checked. A look that is left out is the plain one.
struct CheckBoxPictures {
    Picture box;
    Picture mark;
    Picture pressedBox;
    Picture disabledBox;
    Picture disabledMark;
};

class CheckBox : public Widget {
public:
    explicit CheckBox(const CheckBoxPictures& pictures, bool checked = false);

    // After a tap has changed the state; SetChecked does not call it.
    std::function<void(bool checked)> onChange;

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }

    // The box, whatever the state.
    std::string ShownPicture() const override { return m_pictures.box.Name(); }

protected:
    void Draw(Renderer& renderer) override;
    void OnTapped() override;

private:
    CheckBoxPictures m_pictures;
    bool m_checked;
};

struct SliderPictures {
    Picture track;
    Picture fill;  // uncovered from the left up to the knob
    Picture knob;
};

// As wide as its track and as high as its track or knob. A touch on either moves the knob there.
class Slider : public Widget {
public:
    explicit Slider(const SliderPictures& pictures, int percent = 0);

    // After a finger has changed the value; SetPercent does not call it.
    std::function<void(int percent)> onChange;

    // Kept within 0 to 100.
    void SetPercent(int percent);

    // The knob.
    std::string ShownPicture() const override { return m_pictures.knob.Name(); }

protected:
    void Draw(Renderer& renderer) override;
    bool IsUnder(Vec2 worldPoint) const override;
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;

private:
    Rect KnobRect() const;
    void Follow(const Touch& touch);

    SliderPictures m_pictures;
    int m_percent = 0;
};

}  // namespace engine
