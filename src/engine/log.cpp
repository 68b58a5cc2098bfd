/*
 * Formats each line on the caller's stack, then passes it under one mutex to the sink or to
 * standard error.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxLineLength = 4096;

std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;

}  // namespace

void Log(const char* format, ...) {
    char line[kMaxLineLength];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0) return;

    const std::lock_guard lock(g_mutex);
    if (g_sink) {
        // vsnprintf returns the length that the whole line would have had: for 5000 characters the
        // view must end at the 4095 stored.
        g_sink({line, std::min<size_t>(length, sizeof line - 1)});
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace engine
