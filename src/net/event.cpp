/*
 * Builds a waitable flag from a mutex and a condition variable.
 */
#include "net/event.h"

#include <chrono>

void CEvent::Set() {
    const std::lock_guard lock(m_mutex);
    m_bSignalled = true;
    m_condition.notify_all();
}

void CEvent::Reset() {
    const std::lock_guard lock(m_mutex);
    m_bSignalled = false;
}

bool CEvent::Wait(int milliseconds) {
    std::unique_lock lock(m_mutex);
    const auto signalled = [this] { return m_bSignalled; };
    if (milliseconds == kInfinite) {
        m_condition.wait(lock, signalled);
    } else if (!m_condition.wait_for(lock, std::chrono::milliseconds(milliseconds), signalled)) {
        return false;
    }
    // Still under the lock, so of several threads woken by one Set only the first finds the flag
    // set; the others wait on.
    if (!m_bManualReset) m_bSignalled = false;
    return true;
}
