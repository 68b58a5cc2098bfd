// Calling a widget's callback.
#pragma once

#include <functional>

namespace engine {

// Takes a copy, since a callback may replace itself.
template <class... Parameters, class... Args>
void Notify(std::function<void(Parameters...)> callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace engine
