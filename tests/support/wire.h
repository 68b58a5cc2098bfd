// Messages spelled out by byte and offset, so that a test does not depend on the layouts that it checks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "base/string_util.h"

namespace support {

// Hex("4c 01000000"); blanks are for the reader.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    return FromHex(digits).value();
}

// Zero wherever nothing is put. It grows to hold what is put beyond its size.
class Wire {
public:
    Wire(int protocol, size_t size) : m_bytes(size) { U8(0, protocol); }

    // A message of variable size, whose length field follows its growth.
    static Wire Variable(int protocol, size_t size) {
        Wire wire(protocol, size);
        wire.m_variable = true;
        return wire;
    }

    Wire& U8(size_t offset, int value) { return Number(offset, value, 1); }
    Wire& I16(size_t offset, int value) { return Number(offset, value, 2); }
    Wire& I32(size_t offset, int64_t value) { return Number(offset, value, 4); }
    Wire& I64(size_t offset, int64_t value) { return Number(offset, value, 8); }

    Wire& Text(size_t offset, std::string_view text) {
        for (const char c : text) U8(offset++, c);
        return *this;
    }

    Bytes Get() const {
        Wire copy = *this;
        if (m_variable) copy.I16(1, static_cast<int>(m_bytes.size()) - 1);
        return copy.m_bytes;
    }

private:
    Wire& Number(size_t offset, int64_t value, size_t width) {
        if (offset + width > m_bytes.size()) m_bytes.resize(offset + width);
        for (size_t i = 0; i < width; ++i) m_bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }

    Bytes m_bytes;
    bool m_variable = false;
};

}  // namespace support
