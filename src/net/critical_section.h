// A mutex, not recursive, and the guard that holds it.
#pragma once

#include <mutex>

class CCriticalSection : private std::mutex {
public:
    class Owner {
    public:
        explicit Owner(CCriticalSection& section) : m_guard(section) {}

    private:
        std::lock_guard<std::mutex> m_guard;
    };
};
