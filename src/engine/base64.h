// Base64 with the standard alphabet.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/files.h"

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Skips white space. Nothing when the text is not base64.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
