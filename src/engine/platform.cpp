/*
 * Wraps SDL's browser and battery calls; an address must pass a check of its scheme and characters
 * before an opener gets it.
 */
#include "engine/platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

std::function<bool(const std::string&)> g_urlOpener;

bool IsWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    const auto isControl = [](char c) { return c < ' ' || c == '\x7f'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

}  // namespace

bool OpenUrl(std::string_view address) {
    const std::string url(address);
    if (!IsWebAddress(url)) {
        Log("Refused to open \"%s\": not a web address", url.c_str());
        return false;
    }
    // The opener's answer is final: when it returns false, the system's browser is not tried.
    if (g_urlOpener) return g_urlOpener(url);
    // SDL passes the address to the browser as one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log("Cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { g_urlOpener = std::move(opener); }

float BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // A percentage still below zero means that SDL knows no charge; 85 gives 0.85.
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100;
}

}  // namespace engine
