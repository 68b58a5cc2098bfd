// A reference to a node that reads as null once the node has been removed.
#pragma once

#include <memory>

namespace engine {

// Keep a plain pointer or reference to a node that lives as long as you do, and a handle to one that can go away by
// itself, such as a window. It turns null at once when the node or one of its ancestors is removed or destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : m_node(node) {
        if (node) m_life = node->LifeToken();
    }
    Handle(T& node) : Handle(&node) {}

    T* Get() const { return m_life.expired() ? nullptr : m_node; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

private:
    T* m_node = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace engine
