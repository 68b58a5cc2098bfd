/*
 * Registers a node with the current stage's dispatcher while it is running and wants touches, and
 * takes it off otherwise.
 */
#include "engine/touch.h"

#include <utility>

#include "engine/detail/stage.h"

namespace engine {

void Touchable::SetTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    OnRunningChanged();
}

void Touchable::EnableTouch(int priority, TouchMode mode) {
    m_touchPriority = priority;
    m_touchMode = mode;
    SetTouchEnabled(true);
}

void Touchable::OnRunningChanged() {
    const bool wanted = IsRunning() && IsTouchHandler();
    if (wanted == IsRegistered()) return;
    TouchDispatcher& dispatcher = Stage::Current()->Touches();
    if (wanted) {
        m_touchTicket = dispatcher.Register(*this);
    } else {
        // The ticket is zeroed before the call, so IsRegistered is already false while Unregister
        // runs.
        dispatcher.Unregister(std::exchange(m_touchTicket, 0));
    }
}

}  // namespace engine
