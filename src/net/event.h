// A signal that one thread sets and others wait for.
#pragma once

#include <condition_variable>
#include <mutex>

class CEvent {
public:
    static constexpr int kInfinite = -1;

    // A manual-reset event stays set until Reset; any other is cleared by the one wait that it releases.
    CEvent(bool manualReset, bool initialState) : m_bManualReset(manualReset), m_bSignalled(initialState) {}

    void Set();
    void Reset();

    // False when the time ran out. This is real time, whatever the game's clock does.
    bool Wait(int milliseconds = kInfinite);

private:
    const bool m_bManualReset;
    bool m_bSignalled;
    std::mutex m_mutex;
    std::condition_variable m_condition;
};
