// The whole walk over one frame of server messages, for tests that hand each message to a handler of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "net/protocol/message_sizes.h"

// Hands each message of `frame` to `dispatch`, in order and cut to its size, as the game scene's frame pass does. An
// unknown number or a message that runs past the end drops the rest of the frame. So does an order to switch servers,
// which is returned.
inline std::optional<SwitchGameServerMessage> WalkMessages(
    std::span<const uint8_t> frame, const std::function<void(std::span<const uint8_t>)>& dispatch) {
    MessageWalk walk(frame);
    for (auto message = walk.Next(); !message.empty(); message = walk.Next()) dispatch(message);
    return walk.Order();
}
