// The developer log. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one line, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

// Sends the lines to `sink`, one call at a time, in place of the standard error stream. Null restores the stream.
void SetLogSink(std::function<void(std::string_view line)> sink);

}  // namespace engine
