// Applies the game server's messages to the core.
#pragma once

#include <cstdint>
#include <span>

class KProtocolProcess {
public:
    // Takes one whole message, as WalkMessages cuts it. One that is unknown or too short for its layout is ignored.
    void ProcessNetMsg(std::span<const uint8_t> message);
};

extern KProtocolProcess g_ProtocolProcess;
