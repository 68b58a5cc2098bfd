// Enciphers small secrets with a key that never leaves the device: a file that only its owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The secret as printable text, fit for a settings file. Nothing when no key can be kept.
std::optional<std::string> SealSecret(std::string_view secret);

// Nothing when the text was altered or was not sealed on this device.
std::optional<std::string> OpenSecret(std::string_view sealed);

}  // namespace engine
