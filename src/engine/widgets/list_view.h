// A vertical list that scrolls.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text_style.h"
#include "engine/widgets/widget.h"

namespace engine {

// Stacks its items, which may be any nodes, from the top by their sizes, and clips them. It follows changes of the
// items by itself. Anchored at the bottom left; touch-enabled and bouncing from the start.
class ListView : public Layout {
public:
    static constexpr int kNoItem = -1;

    explicit ListView(Size size = {});

    // When a finger comes down on an item or on a widget inside it, which makes it the selected one.
    std::function<void(int index)> onPressItem;
    // When that finger lifts without having scrolled the list.
    std::function<void(int index)> onSelect;

    template <std::derived_from<Node> T, class... Args>
    T& AddItem(Args&&... args) {
        return InsertItem(ItemCount(), std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Node> T>
    T& AdoptItem(std::unique_ptr<T> item) {
        return InsertItem(ItemCount(), std::move(item));
    }
    template <std::derived_from<Node> T>
    T& InsertItem(int index, std::unique_ptr<T> item) {
        T& node = *item;
        Enlist(index, std::move(item));
        return node;
    }
    // An item may also remove itself.
    void RemoveItem(int index);
    void RemoveAllItems();

    int ItemCount() const;
    // Null when there is no such item or it is not a T.
    template <class T = Node>
    T* Item(int index) const {
        return dynamic_cast<T*>(ItemAt(index));
    }
    // Of the item that is or holds the node, or kNoItem.
    int IndexOf(const Node& node) const;
    // The selection stays with its item when others come and go.
    int SelectedIndex() const;

    void SetItemAlignment(Align align) { m_align = align; }
    void SetBounce(bool bounce) { m_bounce = bounce; }

    // The scrolling functions jump, and stop any movement.
    void ScrollToTop() { ScrollToPercent(0); }
    void ScrollToBottom() { ScrollToPercent(100); }
    void ScrollToPercent(float percent);
    // How far the top of the first item lies above the top of the list.
    float ScrollOffset() const { return m_offset; }
    void SetScrollOffset(float offset);
    float ContentHeight() const;

    // Puts the items in their places now, for code that reads their positions before the next frame.
    void LayOutItems();

protected:
    void Update(float seconds) override;
    void DrawContent(Renderer& renderer) override;
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;
    bool OnDescendantTouch(TouchPhase phase, const Touch& touch, Node* claimant) override;

private:
    const std::vector<Handle<Node>>& Items() const;
    Node* ItemAt(int index) const;
    void Enlist(int index, std::unique_ptr<Node> item);
    float MaxOffset() const;
    float Overshoot() const;
    void Grab(const Touch& touch, Node* claimant);
    void Drag(const Touch& touch);
    void Release(const Touch& touch, bool completed);

    Node& m_content;
    mutable std::vector<Handle<Node>> m_items;  // those that removed themselves are dropped on the next look
    Handle<Node> m_selected;
    Handle<Node> m_pressedItem;
    Align m_align = Align::Left;
    bool m_bounce = true;

    float m_laidOutRange = 0;
    float m_offset = 0;
    float m_velocity = 0;  // units a second
    std::optional<int> m_finger;
    bool m_dragging = false;
    int64_t m_lastMoveMicroseconds = 0;
    float m_untimedTravel = 0;  // since the velocity was last measured
};

}  // namespace engine
