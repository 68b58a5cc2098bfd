// Applies the game server's messages to the core.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "base/byte_reader.h"
#include "net/protocol/numbers.h"

class KProtocolProcess {
public:
    using Handler = std::function<void(ByteReader message)>;

    KProtocolProcess();

    // Takes one whole message, as WalkMessages cuts it. One that is unknown or too short for its layout is ignored.
    void ProcessNetMsg(std::span<const uint8_t> message) const;

    // A handler of the whole message, from its protocol number on.
    void On(ServerProtocol protocol, Handler handler) { m_Handlers[protocol] = std::move(handler); }

    // These take the number from the handler's record, and call it only when the message holds that record.
    template <typename Message>
    void On(void (*handler)(const Message& message)) {
        m_Handlers[Message{}.protocol] = [handler](ByteReader bytes) {
            if (const auto message = bytes.Read<Message>()) handler(*message);
        };
    }

    template <typename Message>
    void On(void (*handler)(const Message& message, ByteReader tail)) {
        m_Handlers[Message{}.protocol] = [handler](ByteReader bytes) { Deliver(bytes, handler); };
    }

    template <typename Message>
    static void Deliver(ByteReader bytes, void (*handler)(const Message& message, ByteReader tail)) {
        if (const auto message = bytes.Read<Message>()) handler(*message, bytes.Rest());
    }

private:
    std::array<Handler, UINT8_MAX + 1> m_Handlers;
};

extern const KProtocolProcess g_ProtocolProcess;
