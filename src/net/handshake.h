// The first thing that either server sends on a new connection. It is neither framed nor transformed.
#pragma once

#include <cstdint>

inline constexpr uint8_t kHandshakeProtocol = 0x20;

#pragma pack(push, 1)
struct Handshake {
    uint16_t frameLength = sizeof(Handshake);
    uint8_t protocol = kHandshakeProtocol;
    uint8_t cipherMode;  // only 0 is known
    uint8_t unused1[6];
    uint32_t invertedRecvKey;  // for what the client receives
    uint32_t invertedSendKey;
    uint8_t unused2[16];
};
#pragma pack(pop)
static_assert(sizeof(Handshake) == 34);
