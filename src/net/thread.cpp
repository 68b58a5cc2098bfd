/*
 * Runs a derived class's Run on a thread of its own, ended by clearing a flag and joining, and
 * logs exceptions that would otherwise terminate the program.
 */
#include "net/thread.h"

#include <exception>
#include <system_error>

#include "engine/log.h"

CThread::~CThread() { Stop(); }

int CThread::Start() {
    Stop();
    // Set before the thread exists, or Run could find it false and return at once.
    m_bRunning = true;
    try {
        m_thread = std::thread(&CThread::ThreadFunction, this);
    } catch (const std::system_error& error) {
        m_bRunning = false;
        return error.code().value();
    }
    return 0;
}

void CThread::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

void CThread::Stop() {
    m_bRunning = false;
    Wait();
}

void CThread::ThreadFunction() {
    try {
        Run();
    } catch (const std::exception& error) {
        engine::Log("A worker thread ended with an exception: %s", error.what());
    } catch (...) {
        engine::Log("A worker thread ended with an exception");
    }
}
