// Touches, and the nodes that can take them.
#pragma once

#include <cstdint>
#include <span>

#include "engine/node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. The points are in the screen's design units.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

// Of widget groups, menus and widgets outside any group.
inline constexpr int kWidgetTouchPriority = -128;

enum class TouchMode {
    Swallowing,  // one finger at a time; a claimed touch goes to nobody else
    Sharing,     // one finger at a time; a claimed touch is offered to the later handlers too
    Multi,       // every finger that nobody swallowed, through OnTouches
};

// A node that is asked about touches while it is touch-enabled, running and shown. Handlers are asked by priority,
// lowest first, and among equals the one that registered last is first; a node registers when it enters the scene,
// before its children, or when its touches are switched on. Multi handlers come after all the others. A handler that
// is hidden or switched off in the middle of a touch has that touch cancelled.
class Touchable : public Node {
public:
    bool IsTouchEnabled() const { return m_touchEnabled; }
    void SetTouchEnabled(bool enabled);
    int TouchPriority() const { return m_touchPriority; }
    void SetTouchPriority(int priority) { m_touchPriority = priority; }
    TouchMode GetTouchMode() const { return m_touchMode; }
    void SetTouchMode(TouchMode mode) { m_touchMode = mode; }
    // The three settings at once.
    void EnableTouch(int priority, TouchMode mode = TouchMode::Swallowing);

protected:
    // Asked wherever on the screen the finger lands. True claims the touch, and the rest of it then follows.
    virtual bool OnTouchBegan(const Touch&) { return false; }
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    virtual void OnTouchCancelled(const Touch&) {}
    // For TouchMode::Multi: the fingers of one input event.
    virtual void OnTouches(TouchPhase, std::span<const Touch>) {}

    // Told of each touch that a descendant has claimed. Returning true on a move cancels it for the descendant.
    virtual bool OnDescendantTouch(TouchPhase, const Touch&, Node* /*claimant*/) { return false; }
    // The node that claims a new touch offered to this handler, if any.
    virtual Touchable* OfferTouch(const Touch& touch) { return OnTouchBegan(touch) ? this : nullptr; }
    // Whether the dispatcher should ask this node while it is running.
    virtual bool IsTouchHandler() const { return m_touchEnabled; }
    bool IsRegistered() const { return m_touchTicket != 0; }

private:
    friend class TouchDispatcher;

    void OnRunningChanged() final;

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::Swallowing;
    int m_touchPriority = 0;
    uint64_t m_touchTicket = 0;  // the node's place in the dispatcher, or 0
};

}  // namespace engine
