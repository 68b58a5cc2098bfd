/*
 * Turns the program's arguments into a CommandLine, read as pairs of an option and its value. The
 * first mistake ends the parsing with only an error set, so a half-read line is not passed on.
 */
#include "desktop/command_line.h"

#include <charconv>

#include "base/string_util.h"

namespace {

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;

bool ParseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    // The whole text must be the number: "720p" stops before its end, and an empty or overflowing
    // number sets the error.
    return error == std::errc() && stop == end && side >= kMinSide && side <= kMaxSide;
}

bool ParseWindowSize(std::string_view text, engine::WindowOptions& window) {
    const auto sides = SplitText(text, 'x');
    return sides.size() == 2 && ParseSide(sides[0], window.width) && ParseSide(sides[1], window.height);
}

}  // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        // Help wins over what follows, but not over an earlier mistake. In a value's place, as in
        // "--home --help", it is taken as the value.
        if (option == "--help") return {.help = true};
        if (option != "--assets" && option != "--home" && option != "--window")
            return {.error = "unknown option " + option};
        if (i + 1 == arguments.size()) return {.error = option + " needs a value"};

        const std::string value = arguments[i + 1];
        if (option == "--assets") {
            line.assets = value;
        } else if (option == "--home") {
            line.home = value;
        } else if (!ParseWindowSize(value, line.window)) {
            return {.error = "\"" + value + "\" is not a window size such as 1280x720"};
        }
    }
    if (line.assets.empty() || line.home.empty()) line.error = "both --assets and --home are needed";
    return line;
}
