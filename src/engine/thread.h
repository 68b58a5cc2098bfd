// A thread that is asked to stop and joined when its owner lets it go. Every standard library has std::thread, an
// atomic flag and std::condition_variable; not every one has std::jthread and std::stop_token.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

// Whether the owner of a thread has asked it to stop. Copies share the request, so work that the thread hands on, and
// that outlives it, can still tell.
class StopToken {
public:
    bool StopRequested() const { return m_stop->load(std::memory_order_acquire); }

private:
    friend class Thread;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
};

// Runs `run()`, or `run(token)`, on a thread of its own. Destroying it asks the thread to stop and waits for it. A
// thread that waits on a condition variable is not woken by the request: its owner calls RequestStop while holding the
// variable's mutex, then notifies the variable, before letting it go.
class Thread {
public:
    template <class Run>
    explicit Thread(Run run) {
        m_thread = std::thread([run = std::move(run), token = m_token]() mutable {
            if constexpr (std::is_invocable_v<Run&, const StopToken&>) {
                run(token);
            } else {
                run();
            }
        });
    }

    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&&) = delete;
    ~Thread() {
        if (!m_thread.joinable()) return;  // moved from
        RequestStop();
        m_thread.join();
    }

    void RequestStop() { m_token.m_stop->store(true, std::memory_order_release); }

private:
    StopToken m_token;
    std::thread m_thread;
};

}  // namespace engine
