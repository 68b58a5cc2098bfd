/*
 * Converts between bytes and Base64 text with libsodium, giving each call a buffer that is large
 * enough and then trimming it.
 */
#include "engine/base64.h"

#include <sodium.h>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // The length includes the terminator: 3 bytes need 4 characters and 1 more.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminator
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.empty()) return Bytes{};
    Bytes bytes(text.size());
    size_t length = 0;
    // With no end pointer given, libsodium fails on text that it cannot read to the end.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace engine
