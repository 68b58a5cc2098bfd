// The base class of the program's worker threads.
#pragma once

#include <atomic>
#include <thread>

// Start, Wait and Stop belong to the one thread that owns the object. A derived class calls Stop in its own
// destructor, because Run uses members that are gone by the time this destructor runs.
class CThread {
public:
    CThread() = default;
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    virtual ~CThread();

    // Runs Run on a new thread, after stopping the previous one. Returns 0, or the system's error number.
    int Start();

    // Waits for Run to return.
    void Wait();

    // Clears the running flag and waits for Run to return.
    void Stop();

protected:
    // An exception that leaves it ends the thread and nothing else.
    virtual void Run() = 0;

    // False once Stop has been called: Run should return.
    bool IsRunning() const { return m_bRunning; }

private:
    void ThreadFunction();

    std::thread m_thread;
    std::atomic<bool> m_bRunning = false;
};
