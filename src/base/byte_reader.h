// The one way to read bytes that come from outside: a cursor that cannot run past the end.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/files.h"

static_assert(std::endian::native == std::endian::little, "Records are copied as they lie in files and on the wire");

using engine::AsBytes;
using engine::AsText;
using engine::Bytes;
using ByteView = std::span<const uint8_t>;

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// The text up to its first zero byte.
constexpr std::string_view UpToTerminator(std::string_view text) { return text.substr(0, text.find('\0')); }

// The text of a fixed field, which need not be terminated.
template <size_t N>
constexpr std::string_view FieldText(const char (&field)[N]) {
    return UpToTerminator({field, N});
}

// A read that fails consumes nothing. Views that it hands out point into the bytes, which it does not own.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(ByteView bytes) : m_Bytes(bytes) {}
    ByteReader(const Bytes& bytes) : m_Bytes(bytes) {}

    size_t Size() const { return m_Bytes.size(); }
    size_t Position() const { return m_nPosition; }
    size_t Remaining() const { return Size() - m_nPosition; }
    bool AtEnd() const { return Remaining() == 0; }
    ByteView Rest() const { return m_Bytes.subspan(m_nPosition); }

    bool Seek(size_t position) {
        if (position > Size()) return false;
        m_nPosition = position;
        return true;
    }
    bool Skip(size_t count) { return ReadBytes(count).has_value(); }

    // Offsets count from the start, wherever the cursor is.
    std::optional<ByteView> BytesAt(size_t offset, size_t count) const {
        if (offset > Size() || count > Size() - offset) return std::nullopt;
        return m_Bytes.subspan(offset, count);
    }

    template <PlainRecord T>
    std::optional<T> ReadAt(size_t offset) const {
        const auto bytes = BytesAt(offset, sizeof(T));
        if (!bytes) return std::nullopt;
        return Load<T>(*bytes);
    }

    template <PlainRecord T>
    std::optional<T> Peek() const {
        return ReadAt<T>(m_nPosition);
    }

    template <PlainRecord T>
    std::optional<T> Read() {
        const auto value = Peek<T>();
        if (value) m_nPosition += sizeof(T);
        return value;
    }

    // For a record whose tail may be left off: the missing bytes read as zero.
    template <PlainRecord T>
    T ReadPadded() {
        return Load<T>(ReadUpTo(sizeof(T)));
    }

    // The count is checked against the bytes that are left before anything is allocated.
    template <PlainRecord T>
    std::optional<std::vector<T>> ReadArray(size_t count) {
        if (count > Remaining() / sizeof(T)) return std::nullopt;
        std::vector<T> values(count);
        for (T& value : values) value = Load<T>(ReadUpTo(sizeof(T)));
        return values;
    }

    std::optional<ByteView> ReadBytes(size_t count) {
        if (count > Remaining()) return std::nullopt;
        return ReadUpTo(count);
    }

    ByteView ReadUpTo(size_t count) {
        const ByteView bytes = Rest().first(std::min(count, Remaining()));
        m_nPosition += bytes.size();
        return bytes;
    }

    // Consumes a field of `size` bytes and gives its text up to the first zero.
    std::optional<std::string_view> ReadText(size_t size) {
        const auto bytes = ReadBytes(size);
        if (!bytes) return std::nullopt;
        return UpToTerminator(AsText(*bytes));
    }

    // Consumes a text and its terminator. The end of the bytes also ends the text.
    std::string_view ReadCString() {
        const std::string_view text = UpToTerminator(AsText(Rest()));
        ReadUpTo(text.size() + 1);
        return text;
    }

private:
    template <class T>
    static T Load(ByteView bytes) {
        T value;
        std::memset(static_cast<void*>(&value), 0, sizeof(T));
        if (!bytes.empty()) std::memcpy(static_cast<void*>(&value), bytes.data(), bytes.size());
        return value;
    }

    ByteView m_Bytes;
    size_t m_nPosition = 0;
};
