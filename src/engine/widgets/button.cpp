/*
 * Draws buttons, check boxes and sliders and turns touches into their state. The pictures are
 * picked by that state at each draw, so a change of state needs no other step. A button's size
 * follows its picture or its title until it is given another. On a slider, Follow turns the
 * finger's place into a percentage, and KnobRect turns that back into a place.
 */
#include "engine/widgets/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/detail/notify.h"
#include "engine/renderer.h"

namespace engine {
namespace {

void DrawCentered(Renderer& renderer, const Picture& picture, const Node& owner) {
    if (!picture) return;
    const Size size = picture.GetSize();
    renderer.DrawTexture(*picture.GetTexture(), {owner.GetSize().Center() - size.Center(), size},
                         {.tint = owner.Tint()});
}

}  // namespace

void ButtonPictures::Draw(Renderer& renderer, const Node& owner, bool isPressed, bool isEnabled) const {
    const Picture& wanted = !isEnabled ? disabled : isPressed ? pressed : normal;
    // Without a picture for the state the normal one is shown, and the colour below is darkened to
    // mark the difference.
    const Picture& shown = wanted ? wanted : normal;
    if (!shown) return;
    const Color color = wanted ? owner.GetColor() : owner.GetColor().Darkened();
    // A look of another size is centred on the normal one, and stretched by as much as that is.
    const Size base = normal ? normal.GetSize() : shown.GetSize();
    // A 120 by 50 owner with a 100 by 40 normal picture shows a 104 by 44 pressed one at 124 by
    // 54.
    const Size size{owner.Width() + shown.GetSize().width - base.width,
                    owner.Height() + shown.GetSize().height - base.height};
    // The addresses tell whether the normal picture is shown, even in place of a missing one;
    // dimmedOpacity does not touch it.
    const int opacity = &shown == &normal ? owner.Opacity() : owner.Opacity() * dimmedOpacity / 255;
    renderer.DrawNineSlice(*shown.GetTexture(), {owner.GetSize().Center() - size.Center(), size},
                           color.WithAlpha(static_cast<uint8_t>(opacity)));
}

Button::Button(const ButtonPictures& pictures) : m_title(Add<Label>()) {
    SetTouchEnabled(true);
    SetPictures(pictures);
}

Button::Button(const Picture& normal, const Picture& pressed, const Picture& disabled)
    : Button(ButtonPictures{normal, pressed, disabled}) {}

void Button::SetPictures(const ButtonPictures& pictures) {
    // Compares with the old picture, so this must come before m_pictures changes.
    const bool followsPicture = GetSize() == m_pictures.normal.GetSize();
    m_pictures = pictures;
    if (followsPicture) SetSize(pictures.normal.GetSize());
}

void Button::SetTitle(DisplayView text, const TextStyle& style, Vec2 offset) {
    m_title.SetStyle(style);
    m_titleOffset = offset;
    SetTitle(text);
}

void Button::SetTitle(DisplayView text) {
    // Asked before the new text goes in, since the label's size changes with it.
    const bool followsTitle = GetSize().IsEmpty() || (!m_pictures.normal && GetSize() == m_title.GetSize());
    m_title.SetText(text);
    if (followsTitle) SetSize(m_title.GetSize());
    // Places the title even when the size stayed the same, as the text or the offset may be new.
    OnResize();
}

void Button::OnResize() { m_title.SetPosition(GetSize().Center() + m_titleOffset); }

void Button::Draw(Renderer& renderer) { m_pictures.Draw(renderer, *this, IsPressed() || m_highlighted, IsEnabled()); }

CheckBox::CheckBox(const CheckBoxPictures& pictures, bool checked) : m_pictures(pictures), m_checked(checked) {
    SetTouchEnabled(true);
    SetSize(pictures.box.GetSize());
}

void CheckBox::OnTapped() {
    m_checked = !m_checked;
    // The state has already flipped when onChange runs.
    Notify(onChange, m_checked);
}

void CheckBox::Draw(Renderer& renderer) {
    const auto draw = [&](const Picture& plain, const Picture& special, bool isSpecial) {
        DrawCentered(renderer, isSpecial && special ? special : plain, *this);
    };
    // A box that is both pressed and disabled gets the disabled look.
    draw(m_pictures.box, IsEnabled() ? m_pictures.pressedBox : m_pictures.disabledBox, IsPressed() || !IsEnabled());
    if (m_checked) draw(m_pictures.mark, m_pictures.disabledMark, !IsEnabled());
}

Slider::Slider(const SliderPictures& pictures, int percent) : m_pictures(pictures) {
    SetTouchEnabled(true);
    const Size track = pictures.track.GetSize();
    SetSize({track.width, std::max(track.height, pictures.knob.GetSize().height)});
    SetPercent(percent);
}

void Slider::SetPercent(int percent) { m_percent = std::clamp(percent, 0, 100); }

Rect Slider::KnobRect() const {
    const Size size = m_pictures.knob.GetSize();
    // At 25 percent of a slider 200 wide, a knob 40 wide has its centre at 50 and its left edge at
    // 30.
    return {GetSize().At({m_percent / 100.f, 0.5f}) - size.Center(), size};
}

// At either end, half of the knob sticks out.
bool Slider::IsUnder(Vec2 worldPoint) const {
    // The part of the knob outside the slider counts only while the slider's own centre passes
    // HitTest.
    return HitTest(worldPoint) || (KnobRect().Contains(ToLocal(worldPoint)) && HitTest(ToWorld(GetSize().Center())));
}

bool Slider::OnTouchBegan(const Touch& touch) {
    if (!Widget::OnTouchBegan(touch)) return false;
    Follow(touch);
    return true;
}

void Slider::OnTouchMoved(const Touch& touch) {
    Widget::OnTouchMoved(touch);
    Follow(touch);
}

void Slider::Follow(const Touch& touch) {
    if (Width() <= 0) return;
    // Clamped first, so a finger past an end gives 0 or 100; at 50 of 200 it gives 25.
    const auto percent = static_cast<int>(std::lround(std::clamp(ToLocal(touch.position).x / Width(), 0.f, 1.f) * 100));
    // Moves that round to the same value are not announced.
    if (std::exchange(m_percent, percent) != percent) Notify(onChange, percent);
}

void Slider::Draw(Renderer& renderer) {
    if (const Picture& track = m_pictures.track) {
        const float height = track.GetSize().height;
        renderer.DrawNineSlice(*track.GetTexture(), {0, (Height() - height) / 2, Width(), height}, Tint());
    }
    if (const Picture& fill = m_pictures.fill) {
        const Size size = fill.GetSize();
        // The same share cuts source and target: at 25 percent a quarter of the picture covers a
        // quarter of the width, so the fill is not squeezed.
        const float share = m_percent / 100.f;
        renderer.DrawTexture(*fill.GetTexture(), {0, (Height() - size.height) / 2, Width() * share, size.height},
                             {.source = Rect(0, 0, size.width * share, size.height), .tint = Tint()});
    }
    if (m_pictures.knob) renderer.DrawTexture(*m_pictures.knob.GetTexture(), KnobRect(), {.tint = Tint()});
}

}  // namespace engine
