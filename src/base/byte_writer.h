// Builds the bytes of a packet or a file.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/byte_reader.h"

// The bytes of a record, valid while it lives.
template <PlainRecord T>
ByteView RecordBytes(const T& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof(T)};
}

// Cuts the text so that a terminator fits, and fills the rest of the field with zeros.
template <size_t N>
constexpr void SetFieldText(char (&field)[N], std::string_view text) {
    text = text.substr(0, N - 1);
    std::fill(std::copy(text.begin(), text.end(), field), field + N, '\0');
}

class ByteWriter {
public:
    // Name the type of a number at the call: Write<uint16_t>(length).
    template <PlainRecord T>
    ByteWriter& Write(const T& value) {
        return WriteBytes(RecordBytes(value));
    }

    ByteWriter& WriteBytes(ByteView bytes);
    ByteWriter& WriteZeros(size_t count);
    ByteWriter& WriteText(std::string_view text);     // without a terminator
    ByteWriter& WriteCString(std::string_view text);  // with one

    // A field of exactly `size` bytes, filled as by SetFieldText.
    ByteWriter& WriteField(std::string_view text, size_t size);

    // Replaces bytes that were written before, such as a length that is known only at the end.
    template <PlainRecord T>
    void WriteAt(size_t offset, const T& value) {
        assert(offset + sizeof(T) <= Size());
        std::ranges::copy(RecordBytes(value), m_Bytes.data() + offset);
    }

    size_t Size() const { return m_Bytes.size(); }
    ByteView View() const { return m_Bytes; }
    Bytes Take() { return std::exchange(m_Bytes, {}); }

private:
    Bytes m_Bytes;
};
