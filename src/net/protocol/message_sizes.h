// The size of each of the game server's messages, and the walk over the messages of a frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/byte_reader.h"

#include "net/protocol/world_messages.h"

inline constexpr int kFirstGameProtocol = 65;
inline constexpr int kLastGameProtocol = 252;

inline constexpr int kVariableSize = -1;  // the message begins with a VariableHead
inline constexpr int kUnknownSize = 0;

// Bytes of a whole message, kVariableSize or kUnknownSize; indexed by the number minus kFirstGameProtocol.
extern const std::array<int, kLastGameProtocol - kFirstGameProtocol + 1> g_nProtocolSize;

// The entry of g_nProtocolSize; kVariableSize for a number outside the table.
int ProtocolSize(int protocol);

// The walk over the messages of one frame, which may stop between two messages and go on later. An unknown number or a
// message that runs past the end drops the rest of the frame. So does an order to switch servers, which is kept for the
// caller to carry out once it has finished with the frame.
class MessageWalk {
public:
    enum class End {
        kNone,    // messages remain
        kWhole,   // every message was cut to its size, up to the frame's end
        kSwitch,  // at an order to switch servers
        kBroken,  // at a byte that is no message, or at a message that runs past the end
    };

    // The frame must outlive the walk.
    explicit MessageWalk(std::span<const uint8_t> frame) : m_Reader(frame) {}

    // The next message, cut to its size; empty once the walk has ended.
    std::span<const uint8_t> Next();

    End GetEnd() const { return m_End; }
    const std::optional<SwitchGameServerMessage>& Order() const { return m_Order; }

private:
    ByteReader m_Reader;
    End m_End = End::kNone;
    std::optional<SwitchGameServerMessage> m_Order;
};
