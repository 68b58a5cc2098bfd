/*
 * Stacks nodes under one content node and scrolls them by moving that node. Dragging, gliding,
 * springing back and jumping all change m_offset, and LayOutItems, run before each drawing of the
 * content, turns it into positions. A finger reaches Grab, Drag and Release through the list's own
 * touch methods or, when a widget inside took the touch, through OnDescendantTouch. While m_finger
 * is set Update does nothing; after the release it spends the velocity that Drag measured. Both
 * take their limits from m_laidOutRange, the scroll range found by the last layout.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/detail/notify.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;  // a finger that moves less is still tapping
constexpr float kOvershootResistance = 0.5f;
constexpr float kMaxVelocity = 5000;
constexpr float kRestVelocity = 10;
// Rates of exponential decay, per second.
constexpr float kFriction = 3;
// Ten times kFriction: a glide of 300 units a second runs about 97 units inside the list, but only
// about 10 past an end.
constexpr float kOvershootFriction = 30;
constexpr float kSpring = 14;
// Events come in bursts, so the velocity is measured over at least this long.
constexpr int64_t kVelocityWindowMicroseconds = 8'000;
// A finger that rests this long before lifting throws nothing.
constexpr int64_t kRestMicroseconds = 120'000;

}  // namespace

ListView::ListView(Size size) : Layout(size), m_content(Add<Node>()) {
    SetClipping(true);
    SetTouchEnabled(true);
    ScheduleUpdate();
}

const std::vector<Handle<Node>>& ListView::Items() const {
    // Each item enters with one handle, so more handles than children means that an item has left.
    // One that moved to another parent is dropped like a destroyed one.
    if (m_items.size() > m_content.Children().size()) {
        std::erase_if(m_items, [this](const Handle<Node>& item) { return !item || item->Parent() != &m_content; });
    }
    return m_items;
}

void ListView::Enlist(int index, std::unique_ptr<Node> item) {
    const int position = std::clamp(index, 0, ItemCount());
    // The handle is made while the pointer still owns the node; after the move there is nothing
    // left to refer to.
    m_items.emplace(m_items.begin() + position, *item);
    m_content.Adopt(std::move(item));
}

int ListView::ItemCount() const { return static_cast<int>(Items().size()); }

Node* ListView::ItemAt(int index) const { return index >= 0 && index < ItemCount() ? Items()[index].Get() : nullptr; }

void ListView::RemoveItem(int index) {
    if (Node* item = ItemAt(index)) item->RemoveFromParent();
}

void ListView::RemoveAllItems() { m_content.RemoveAllChildren(); }

// Climbs to the child of m_content that holds the node. A node outside the list runs out of
// parents, and the null gives kNoItem.
int ListView::IndexOf(const Node& node) const {
    const Node* item = &node;
    while (item && item->Parent() != &m_content) item = item->Parent();
    const auto& items = Items();
    const auto found = std::ranges::find(items, item, &Handle<Node>::Get);
    return item && found != items.end() ? static_cast<int>(found - items.begin()) : kNoItem;
}

int ListView::SelectedIndex() const { return m_selected ? IndexOf(*m_selected) : kNoItem; }

float ListView::ContentHeight() const {
    const auto items = m_content.Children();
    float height = 0;
    for (const auto& item : items) height += item->Bounds().height;
    return height;
}

float ListView::MaxOffset() const { return std::max(0.f, ContentHeight() - Height()); }

// Negative above the top, positive past the end, 0 between: with a range of 300, an offset of -20
// gives -20 and 330 gives 30.
float ListView::Overshoot() const { return m_offset - std::clamp(m_offset, 0.f, m_laidOutRange); }

void ListView::SetScrollOffset(float offset) {
    m_offset = offset > 0 ? std::min(offset, MaxOffset()) : 0;
    m_velocity = 0;
    LayOutItems();
}

void ListView::ScrollToPercent(float percent) { SetScrollOffset(MaxOffset() * percent / 100); }

void ListView::LayOutItems() {
    // The items hang below the content node's origin.
    const float leading = m_align == Align::Left ? 0 : m_align == Align::Center ? 0.5f : 1;
    float top = 0;
    for (const auto& item : Items()) {
        if (!item) continue;
        item->SetPosition({});
        const Rect bounds = item->Bounds();
        // Measured at position zero, the origin of the bounds tells how far the item's corner lies
        // from its position, whatever its anchor. A first item of 100 by 40, anchored at its
        // centre and centred in a width of 200, goes to (50, -40) - (-50, -20) = (100, -20).
        item->SetPosition(Vec2((Width() - bounds.width) * leading, top - bounds.height) - bounds.Origin());
        top -= bounds.height;
    }
    // A list that has shrunk shows its new end at once, and does not bounce back to it.
    const float range = MaxOffset();
    if (range < std::exchange(m_laidOutRange, range)) m_offset = std::min(m_offset, range);
    m_content.SetPosition({0, Height() + m_offset});
}

void ListView::DrawContent(Renderer& renderer) {
    LayOutItems();
    Layout::DrawContent(renderer);
}

void ListView::Update(float seconds) {
    if (m_finger) return;
    if (m_velocity != 0) {
        const float friction = Overshoot() != 0 ? kOvershootFriction : kFriction;
        // The way covered is the integral of the decaying velocity, so the glide's length hardly
        // depends on the frame rate.
        const float remaining = m_velocity * std::exp(-friction * seconds);
        m_offset += (m_velocity - remaining) / friction;
        m_velocity = std::abs(remaining) < kRestVelocity ? 0 : remaining;
    }
    if (const float overshoot = Overshoot(); overshoot != 0) {
        // Without bounce nothing remains, so the list stops dead at its end. With it, an overshoot
        // of 40 is about 32 after a sixtieth of a second.
        const float remaining = m_bounce ? overshoot * std::exp(-kSpring * seconds) : 0;
        const bool settled = std::abs(remaining) < 0.5f;
        m_offset = std::clamp(m_offset, 0.f, m_laidOutRange) + (settled ? 0 : remaining);
        if (settled) m_velocity = 0;
    }
}

bool ListView::OnTouchBegan(const Touch& touch) {
    // The finger is checked first: the base method would mark the widget as held, and a refused
    // touch brings no end to clear that.
    if (m_finger || !Layout::OnTouchBegan(touch)) return false;
    Grab(touch, nullptr);
    return true;
}

void ListView::OnTouchMoved(const Touch& touch) {
    Layout::OnTouchMoved(touch);
    Drag(touch);
}

void ListView::OnTouchEnded(const Touch& touch) {
    // A press that scrolled ends as cancelled, so it sets off no onTap. Release comes last because
    // it clears m_dragging.
    if (m_dragging) {
        Layout::OnTouchCancelled(touch);
    } else {
        Layout::OnTouchEnded(touch);
    }
    Release(touch, true);
}

void ListView::OnTouchCancelled(const Touch& touch) {
    Layout::OnTouchCancelled(touch);
    Release(touch, false);
}

bool ListView::OnDescendantTouch(TouchPhase phase, const Touch& touch, Node* claimant) {
    if (phase == TouchPhase::Began) {
        if (!m_finger && IsTouchEnabled() && IsEnabled() && HitTest(touch.position)) Grab(touch, claimant);
        return false;
    }
    if (m_finger != touch.id) return false;
    if (phase == TouchPhase::Moved) {
        Drag(touch);
    } else {
        Release(touch, phase == TouchPhase::Ended);
    }
    return m_dragging;
}

void ListView::Grab(const Touch& touch, Node* claimant) {
    m_finger = touch.id;
    m_velocity = m_untimedTravel = 0;
    m_lastMoveMicroseconds = clock::Microseconds();

    // A widget selects the item that holds it, wherever that item's own rectangle lies.
    m_pressedItem = claimant ? ItemAt(IndexOf(*claimant)) : nullptr;
    for (const auto& item : Items()) {
        if (!m_pressedItem && item && item->IsVisible() && item->HitTest(touch.position)) m_pressedItem = item;
    }
    if (!m_pressedItem) return;
    // Set before the callback, which gets its index from it. A press beside the items leaves the
    // old selection.
    m_selected = m_pressedItem;
    Notify(onPressItem, SelectedIndex());
}

void ListView::Drag(const Touch& touch) {
    const float y = ToLocal(touch.position).y;
    // Until the drag begins, travel counts from where the finger came down. Three moves of 4 units
    // thus scroll nothing, nothing, then all 12 at once.
    const float travel = y - ToLocal(m_dragging ? touch.previous : touch.start).y;
    if (!m_dragging && std::abs(travel) < kDragThreshold) return;
    m_dragging = true;

    // Past either end, the list follows only a share of the finger's way.
    const float free = m_offset + Overshoot() * (1 / kOvershootResistance - 1) + travel;
    // The line above turns the shown overshoot back into the finger's full way. With a range of
    // 300, an offset of 320 and a travel of 10, free is 350 and the new offset 325.
    const float inside = std::clamp(free, 0.f, m_laidOutRange);
    m_offset = inside + (m_bounce ? (free - inside) * kOvershootResistance : 0);

    m_untimedTravel += travel;
    const int64_t now = clock::Microseconds();
    // Shorter intervals only add to m_untimedTravel, which also keeps a zero time out of the
    // division. 24 units in 8 ms make 3000 a second.
    if (const int64_t elapsed = now - m_lastMoveMicroseconds; elapsed >= kVelocityWindowMicroseconds) {
        m_velocity = std::clamp(std::exchange(m_untimedTravel, 0) * 1e6f / elapsed, -kMaxVelocity, kMaxVelocity);
        m_lastMoveMicroseconds = now;
    }
}

void ListView::Release(const Touch& touch, bool completed) {
    m_finger.reset();
    const bool dragged = std::exchange(m_dragging, false);
    if (!completed || clock::Microseconds() - m_lastMoveMicroseconds > kRestMicroseconds) m_velocity = 0;

    const Handle<Node> item = std::exchange(m_pressedItem, {});
    // The finger may lift anywhere on the list, not just on the pressed item. An item destroyed
    // meanwhile has emptied its handle and is not reported.
    if (completed && !dragged && item && IsShown() && HitTest(touch.position)) Notify(onSelect, IndexOf(*item));
}

}  // namespace engine
