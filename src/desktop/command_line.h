// The desktop program's command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/window.h"

inline constexpr std::string_view kUsage =
    "Usage: selvar --assets DIR --home DIR [--window WxH]\n"
    "\n"
    "  --assets DIR   the pictures, sounds, font and deployment.ini\n"
    "  --home DIR     where packs and settings are kept; made if missing\n"
    "  --window WxH   the window's size in pixels (default 1280x720)\n"
    "  --help         show this text\n";

struct CommandLine {
    std::string assets;
    std::string home;
    engine::WindowOptions window{.title = "Selvar"};
    bool help = false;
    std::string error;  // empty when the arguments make sense
};

// Without the program's name.
CommandLine ParseCommandLine(std::span<char* const> arguments);
