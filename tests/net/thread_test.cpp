/*
 * Checks how long an event stays set and how a thread is started, stopped and started again, with
 * a worker that runs whatever function a test hands it.
 */
#include "net/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "net/event.h"

namespace {

class Worker : public CThread {
public:
    explicit Worker(std::function<void(Worker&)> body) : m_body(std::move(body)) {}
    // Stops the thread while the function it runs still exists; in the base's destructor m_body
    // would already be gone.
    ~Worker() override { Stop(); }
    using CThread::IsRunning;

private:
    void Run() override { m_body(*this); }

    std::function<void(Worker&)> m_body;
};

TEST(Event, StaysSetUntilItsWaitOrItsReset) {
    CEvent automatic(false, false);
    EXPECT_FALSE(automatic.Wait(0));
    automatic.Set();
    EXPECT_TRUE(automatic.Wait(0));
    EXPECT_FALSE(automatic.Wait(1));

    CEvent manual(true, true);
    EXPECT_TRUE(manual.Wait(0));
    EXPECT_TRUE(manual.Wait());
    manual.Reset();
    EXPECT_FALSE(manual.Wait(0));
}

TEST(Thread, IsWokenByAnEventAndEndedByStop) {
    CEvent go(false, false), started(false, false);
    std::atomic<bool> returned = false;
    Worker worker([&](Worker& self) {
        go.Wait();
        started.Set();
        while (self.IsRunning()) std::this_thread::yield();
        returned = true;
    });
    ASSERT_EQ(worker.Start(), 0);
    go.Set();
    started.Wait();
    EXPECT_FALSE(returned);
    worker.Stop();
    EXPECT_TRUE(returned);
}

TEST(Thread, SurvivesAnExceptionAndStartsAgain) {
    int runs = 0;
    Worker worker([&](Worker&) {
        ++runs;
        throw std::runtime_error("on purpose");
    });
    ASSERT_EQ(worker.Start(), 0);
    // The second start needs no Wait in between, and neither run may be lost. The plain counter is
    // read after Wait, when no run can still change it.
    ASSERT_EQ(worker.Start(), 0);
    worker.Wait();
    EXPECT_EQ(runs, 2);
}

}  // namespace
