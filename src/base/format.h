// printf-style formatting into strings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/game_text.h"

// The C library's printf, for literal formats, which the compiler checks.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// A value for t_sprintf: an integer (taken as 32 bits), a floating-point number or a text.
struct FormatArgument {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<uint32_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) {
        if (text) value = std::string_view(text);
    }

    std::variant<std::monostate, uint32_t, double, std::string_view> value;
};

std::string t_vsprintf(std::string_view format, std::initializer_list<FormatArgument> arguments);
std::string t_vsnprintf(size_t size, std::string_view format, std::initializer_list<FormatArgument> arguments);

// The game's own printf: %d %u %x %X %c %s %% with the flags "-" and "0" and a width, and nothing else (no precision,
// %f or %l). It is safe with formats from data files and _tcvn literals: a value that is missing or of the wrong kind
// prints as 0 or as nothing.
template <class... Values>
std::string t_sprintf(std::string_view format, const Values&... values) {
    return t_vsprintf(format, {FormatArgument(values)...});
}

// At most size - 1 characters. Also prints %f (two decimals, truncated), pads empty texts and drops unknown
// conversions.
template <class... Values>
std::string t_snprintf(size_t size, std::string_view format, const Values&... values) {
    return t_vsnprintf(size, format, {FormatArgument(values)...});
}

namespace format_detail {

template <class T>
auto DisplayArgument(const T& value) {
    // A character array may be a field of a record, in the game's code page, and is no display text.
    if constexpr (std::is_convertible_v<const T&, DisplayView> && !std::is_array_v<T>) {
        return static_cast<DisplayView>(value).view();
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a text among the values must be a display text");
        return value;
    }
}

}  // namespace format_detail

// t_sprintf for the screen: the format and every text among the values are display texts, so that a game text cannot
// be formatted into one unconverted.
template <class... Values>
DisplayText DisplayFormat(DisplayView format, const Values&... values) {
    return DisplayText(t_vsprintf(format.view(), {FormatArgument(format_detail::DisplayArgument(values))...}));
}

// A number as the screen shows it.
inline DisplayText DisplayNumber(int64_t number) { return DisplayText(std::to_string(number)); }
