/*
 * Finds the widget a touch belongs to and follows the press to a tap or a cancellation; the plain
 * widgets add only their drawing. A group, or a widget that handles its own touches, offers a new
 * touch to the tree below it through Pick, and the chosen widget becomes the handler of that
 * touch. m_held keeps a second finger out until the first has ended, while m_pressed follows
 * whether the finger is over the widget.
 */
#include "engine/widgets/widget.h"

#include <utility>

#include "engine/detail/notify.h"
#include "engine/renderer.h"

namespace engine {

WidgetGroup::WidgetGroup() { EnableTouch(kWidgetTouchPriority); }

Touchable* WidgetGroup::OfferTouch(const Touch& touch) {
    Touchable* widget = Widget::OfferWithin(*this, touch);
    return widget ? widget : Layer::OfferTouch(touch);
}

Widget::Widget() {
    SetAnchor(kCenter);
    SetTouchPriority(kWidgetTouchPriority);
}

// Climbs the touchable ancestors. A widget or group above will hand touches down, so this one must
// not handle them too; a touch-enabled layer of another kind ends the search, and a disabled one
// is passed over.
bool Widget::IsTouchHandler() const {
    for (auto* node = FindAncestor<Touchable>(); node; node = node->FindAncestor<Touchable>()) {
        if (dynamic_cast<Widget*>(node) || dynamic_cast<WidgetGroup*>(node)) return false;
        if (node->IsTouchEnabled()) break;
    }
    return true;
}

Touchable* Widget::OfferTouch(const Touch& touch) { return OfferWithin(*this, touch); }

Touchable* Widget::OfferWithin(Node& root, const Touch& touch) {
    Widget* widget = Pick(root, touch.position);
    // There is one candidate only: if it refuses, being held already, the widgets behind it are
    // not asked.
    return widget && widget->OnTouchBegan(touch) ? widget : nullptr;
}

Widget* Widget::Pick(Node& node, Vec2 point) {
    auto* widget = dynamic_cast<Widget*>(&node);
    // Cuts off the whole branch, so whatever lies inside a hidden node or a disabled widget is out
    // of reach as well.
    if (!node.IsVisible() || (widget && !widget->m_enabled)) return nullptr;

    const auto children = node.Children();
    // Later children lie on top and are tried first, and the node itself comes after all of them.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* inner = dynamic_cast<Widget*>(child->get());
        const bool handlesItsOwn = inner ? inner->IsRegistered() : dynamic_cast<WidgetGroup*>(child->get()) != nullptr;
        if (handlesItsOwn) continue;
        if (Widget* found = Pick(**child, point)) return found;
    }
    return widget && widget->IsTouchEnabled() && widget->IsUnder(point) ? widget : nullptr;
}

bool Widget::OnTouchBegan(const Touch&) {
    if (std::exchange(m_held, true)) return false;
    m_pressed = true;
    Notify(onTouch, TouchPhase::Began);
    return true;
}

void Widget::OnTouchMoved(const Touch& touch) {
    m_pressed = IsUnder(touch.position);
    Notify(onTouch, TouchPhase::Moved);
}

void Widget::OnTouchEnded(const Touch& touch) {
    // A widget that was disabled during the press is cancelled too, even with the finger still on
    // it.
    if (!m_enabled || !IsUnder(touch.position)) return Widget::OnTouchCancelled(touch);
    m_held = m_pressed = false;
    OnTapped();
    Notify(onTouch, TouchPhase::Ended);
    Notify(onTap);
}

void Widget::OnTouchCancelled(const Touch&) {
    m_held = m_pressed = false;
    Notify(onTouch, TouchPhase::Cancelled);
}

Layout::Layout(Size size) {
    SetAnchor(kBottomLeft);
    SetSize(size);
}

void Layout::Draw(Renderer& renderer) {
    renderer.FillRect(LocalBounds(), Modulate(m_backgroundColor, Tint()));
    if (m_backgroundPicture) renderer.DrawNineSlice(*m_backgroundPicture.GetTexture(), LocalBounds(), Tint());
}

void Layout::DrawContent(Renderer& renderer) {
    if (!m_clipping) return Widget::DrawContent(renderer);
    renderer.Clipped(LocalBounds(), [&] { Widget::DrawContent(renderer); });
}

std::optional<Rect> Layout::ClipBounds() const { return m_clipping ? std::optional(LocalBounds()) : std::nullopt; }

ImageView::ImageView(const Picture& picture) { SetPicture(picture); }

void ImageView::SetPicture(const Picture& picture) {
    m_picture = picture;
    SetSize(picture.GetSize());
}

void ImageView::Draw(Renderer& renderer) {
    if (m_picture) renderer.DrawNineSlice(*m_picture.GetTexture(), LocalBounds(), Tint());
}

TextView::TextView(DisplayView text, const TextStyle& style)
    : m_label(Add<Label>({.anchor = kBottomLeft}, text, style)) {
    SetColor(style.color);
    SetSize(m_label.GetSize());
}

void TextView::Draw(Renderer&) {
    // The label paints the letters; this only hands it the widget's present colour and opacity.
    m_label.SetColor(GetColor());
    m_label.SetOpacity(Opacity());
}

}  // namespace engine
