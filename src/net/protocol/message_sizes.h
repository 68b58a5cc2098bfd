// The size of each of the game server's messages, and the walk over the messages of a frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "net/protocol/world_messages.h"

inline constexpr int kFirstGameProtocol = 65;
inline constexpr int kLastGameProtocol = 252;

inline constexpr int kVariableSize = -1;  // the message begins with a VariableHead
inline constexpr int kUnknownSize = 0;

// Bytes of a whole message, kVariableSize or kUnknownSize; indexed by the number minus kFirstGameProtocol.
extern const std::array<int, kLastGameProtocol - kFirstGameProtocol + 1> g_nProtocolSize;

// The entry of g_nProtocolSize; kVariableSize for a number outside the table.
int ProtocolSize(int protocol);

// Hands each message of `frame` to `dispatch`, in order and cut to its size. An unknown number or a message that runs
// past the end drops the rest of the frame. So does an order to switch servers, which is returned for the caller to
// carry out once it has finished with the frame.
std::optional<SwitchGameServerMessage> WalkMessages(std::span<const uint8_t> frame,
                                                    const std::function<void(std::span<const uint8_t>)>& dispatch);
