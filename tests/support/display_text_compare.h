// Lets a test compare a display text with the plain UTF-8 strings that it writes its expectations in.
#pragma once

#include <string>
#include <string_view>

#include "engine/display_text.h"

namespace engine {

inline bool operator==(DisplayView shown, const char* expected) { return shown.view() == expected; }
inline bool operator==(DisplayView shown, const std::string& expected) { return shown.view() == expected; }
inline bool operator==(DisplayView shown, std::string_view expected) { return shown.view() == expected; }

}  // namespace engine
