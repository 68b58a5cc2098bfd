// Texts kept by key across runs, in a file of the writable directory. Any thread may use them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string GetStoredSetting(std::string_view key, std::string_view fallback = {});

// Writes the store at once. When that fails, the result is false and the old value stays.
bool SetStoredSetting(std::string_view key, std::string_view value);

}  // namespace engine
