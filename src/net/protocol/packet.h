// Turns a record of the protocol into the bytes that travel.
//
// Records are packed, so their fields may be misaligned: pass them by value, never by reference.
// A record with a `length` field may be followed by a tail; the field counts every byte after the protocol number.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/byte_reader.h"

using Packet = Bytes;

template <typename Record>
concept ProtocolRecord = std::is_trivially_copyable_v<Record> && requires(Record record) {
    record.protocol;
};

// How every message of variable size begins; the chat and friend messages go on with their kind.
#pragma pack(push, 1)
struct VariableHead {
    uint8_t protocol;
    uint16_t length;
};

struct ExtendHead {
    uint8_t protocol;
    uint16_t length;
    uint8_t kind;
};
#pragma pack(pop)

// Fills in the record's length, if it has one.
template <ProtocolRecord Record>
Packet MakePacket(Record record, std::span<const uint8_t> tail = {}) {
    if constexpr (requires { record.length; }) record.length = static_cast<uint16_t>(sizeof record - 1 + tail.size());
    Packet packet(sizeof record + tail.size());
    std::memcpy(packet.data(), &record, sizeof record);
    if (!tail.empty()) std::memcpy(packet.data() + sizeof record, tail.data(), tail.size());
    return packet;
}

template <ProtocolRecord Record>
Packet MakePacket(const Record& record, std::string_view text) {
    return MakePacket(record, AsBytes(text));
}
