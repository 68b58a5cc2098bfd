// Finding a window's widgets by their type.
#pragma once

#include <vector>

#include "engine/node.h"

namespace support {

// Every node of the type under `root`, `root` included, in the order Walk visits them.
template <class T>
std::vector<T*> All(engine::Node& root) {
    std::vector<T*> found;
    root.Walk([&found](engine::Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace support
