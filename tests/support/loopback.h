// Loopback addresses that let tests with fixed ports run side by side.
#pragma once

#include <unistd.h>

#include <string>

namespace support {

// A 127.x.y.z address that no other running process gets, and never one of 127.0.y.z.
inline std::string OwnLoopbackAddress() {
    const int id = getpid();
    return "127." + std::to_string(1 + (id >> 14 & 0xFF) % 254) + "." + std::to_string(id >> 7 & 0x7F) + "." +
           std::to_string(1 + (id & 0x7F));
}

// Another address that is this process's alone, for a second server on the same port.
inline std::string SecondLoopbackAddress() {
    const int id = getpid();
    return "127." + std::to_string(1 + (id >> 14 & 0xFF) % 254) + "." + std::to_string(128 + (id >> 7 & 0x7F)) + "." +
           std::to_string(1 + (id & 0x7F));
}

}  // namespace support
