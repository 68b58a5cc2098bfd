#include "engine/clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

// Game code takes a stamp of 0 for "long ago", which must hold right after the device has booted too.
constexpr int64_t kHeadStartMicroseconds = 3600LL * 1000 * 1000;

std::atomic<bool> g_frozen{false};
std::atomic<int64_t> g_frozenTime{0};
std::atomic<int64_t> g_frozenWallOffset{0};

template <typename Clock>
int64_t Read() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

int64_t Elapsed() {
    static const int64_t start = Read<std::chrono::steady_clock>();
    return Read<std::chrono::steady_clock>() - start + kHeadStartMicroseconds;
}

}  // namespace

int64_t Microseconds() { return g_frozen ? g_frozenTime.load() : Elapsed(); }

int64_t Milliseconds() { return Microseconds() / 1000; }

int64_t WallMilliseconds() {
    return (g_frozen ? g_frozenTime + g_frozenWallOffset : Read<std::chrono::system_clock>()) / 1000;
}

int64_t WallSeconds() { return WallMilliseconds() / 1000; }

void Freeze() {
    if (g_frozen) return;
    // Whole seconds, so that a frozen run rounds the same way every time.
    constexpr int64_t kSecond = 1000 * 1000;
    g_frozenTime = (Elapsed() / kSecond + 1) * kSecond;
    g_frozenWallOffset = (Read<std::chrono::system_clock>() / kSecond + 1) * kSecond - g_frozenTime;
    g_frozen = true;
}

void Advance(int64_t milliseconds) { AdvanceMicroseconds(milliseconds * 1000); }

void AdvanceMicroseconds(int64_t microseconds) {
    Freeze();
    g_frozenTime += microseconds;
}

}  // namespace engine::clock
