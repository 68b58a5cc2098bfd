#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/patterns.h"
#include "script/lua40/runtime.h"

namespace lua40 {
namespace {

// A position from 1, given as that or as counted back from the end.
int64_t CheckPosition(lua_State* state, int index, size_t length) {
    const int64_t position = OptionalInt(state, index, 1);
    return position >= 0 ? position : static_cast<int64_t>(length) + position + 1;
}

bool HasCaptures(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '(') return true;
        if (pattern[i] == '%') {
            i += pattern.substr(i).starts_with("%b") ? 3 : 1;
        } else if (pattern[i] == '[') {
            i += pattern.substr(i).starts_with("[^") ? 2 : 1;
            // The first member of a set may be "]".
            do {
                i += i < pattern.size() && pattern[i] == '%' ? 2 : 1;
            } while (i < pattern.size() && pattern[i] != ']');
        }
    }
    return false;
}

// The text's bytes count against the time budget, even when the result takes no memory because it is a text already.
int OnText(lua_State* state) {
    const auto steps = static_cast<int64_t>(CheckText(state, 1).size() / kBytesPerStep);
    const int results = CallUpvalue(state);
    Spend(state, steps);
    return results;
}

// Lua 5.1 takes a nil end as the end of the text, Lua 4.0 as no number.
int Sub(lua_State* state) {
    if (lua_gettop(state) >= 3) luaL_checknumber(state, 3);
    return OnText(state);
}

int Byte(lua_State* state) {
    const std::string_view text = CheckText(state, 1);
    const int64_t position = CheckPosition(state, 2, text.size());
    luaL_argcheck(state, position > 0 && position <= std::ssize(text), 2, "out of range");
    lua_pushinteger(state, text[position - 1]);
    return 1;
}

int Find(lua_State* state) {
    const std::string_view text = CheckText(state, 1);
    const int64_t start = CheckPosition(state, 3, text.size());
    luaL_argcheck(state, start > 0 && start <= std::ssize(text) + 1, 3, "out of range");
    if (lua_gettop(state) < 4) {
        CheckText(state, 2);
    } else {
        // Any fourth argument asks for a plain search, even nil.
        CheckText(state, 2);
        lua_settop(state, 3);
        lua_pushinteger(state, 1);
    }
    // A search may pass over the rest of the text without a step of the matcher's own, which counts only candidates.
    const auto steps = static_cast<int64_t>((std::ssize(text) - start + 1) / static_cast<int64_t>(kBytesPerStep));
    const int results = CallUpvalue(state);
    Spend(state, steps);
    return results;
}

int Substitute(lua_State* state) {
    const auto steps = static_cast<int64_t>(CheckText(state, 1).size() / kBytesPerStep);
    const std::string_view pattern = CheckText(state, 2);
    if (lua_isfunction(state, 3)) {
        lua_pushvalue(state, 3);
        lua_pushboolean(state, HasCaptures(pattern));
        lua_pushcclosure(state, CallReplacement, 2);
        lua_replace(state, 3);
    } else {
        luaL_argcheck(state, lua_isstring(state, 3), 3, "string or function expected");
        NumberToText(state, 3);
    }
    // A count that is given, even nil, is a number, truncated; one beyond an int's range replaces nothing.
    if (lua_gettop(state) >= 4) {
        const double most = luaL_checknumber(state, 4);
        lua_pushinteger(state, most > INT_MIN - 1.0 && most < INT_MAX + 1.0 ? static_cast<int>(most) : 0);
        lua_replace(state, 4);
    }
    const int results = CallUpvalue(state);
    Spend(state, steps);
    return results;
}

// Lua 5.1's rep adds the text once for each of the count, even when it is empty; this copies what it has made so far,
// so the copies are few, and a result that the memory budget cannot hold is never begun.
int Repeat(lua_State* state) {
    const std::string_view text = CheckText(state, 1);
    const int count = CheckInt(state, 2);
    if (text.empty() || count <= 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    if (static_cast<size_t>(count) > kMaxTextBytes / text.size()) RaiseMemoryError(state);
    const size_t length = text.size() * static_cast<size_t>(count);
    CheckTextLength(state, length);
    auto* result = static_cast<char*>(lua_newuserdata(state, length));
    std::memcpy(result, text.data(), text.size());
    for (size_t made = text.size(); made < length; made *= 2) {
        std::memcpy(result + made, result, std::min(made, length - made));
    }
    lua_pushlstring(state, result, length);
    Spend(state, static_cast<int64_t>(length / kBytesPerStep));
    return 1;
}

// Makes room for `more` bytes at the end of a text that our function builds: twice what it has, as a string grows, or
// only what it needs where the budget leaves no more.
void MakeRoom(lua_State* state, HeldText& text, size_t more) {
    const size_t needed = text.size() + more;
    if (needed > kMaxTextBytes) RaiseMemoryError(state);
    if (needed <= text.capacity()) return;
    const size_t doubled = std::max(needed, 2 * text.capacity());
    text.reserve(doubled < MemoryLeft(state) ? doubled : needed);
}

void Append(lua_State* state, HeldText& text, std::string_view piece) {
    MakeRoom(state, text, piece.size());
    text.append(piece);
}

// As a script would write the text in its source: a NUL byte as \000, and a quote, a backslash or a line break after a
// backslash.
void AppendQuoted(lua_State* state, HeldText& result, std::string_view text) {
    const auto isEscaped = [](char c) { return c == '"' || c == '\\' || c == '\n' || c == '\0'; };
    size_t length = text.size() + 2;
    for (const char c : text) length += c == '\0' ? 3 : isEscaped(c);
    MakeRoom(state, result, length);
    result += '"';
    for (const char c : text) {
        if (isEscaped(c)) result += '\\';
        if (c == '\0') {
            result += "000";
        } else {
            result += c;
        }
    }
    result += '"';
}

template <typename Value>
std::string Printed(const std::string& conversion, Value value) {
    char text[512];  // holds 1e308 with 99 decimals
    const int length = std::snprintf(text, sizeof text, conversion.c_str(), value);
    return {text, std::clamp<size_t>(length, 0, sizeof text - 1)};
}

std::string_view TakeWhile(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

// Takes the flags, width and precision off the front of `format`.
std::string TakeModifiers(lua_State* state, std::string_view& format) {
    constexpr std::string_view kDigits = "0123456789";
    std::string modifiers(TakeWhile(format, "-+ #0"));
    const std::string_view width = TakeWhile(format, kDigits);
    const std::string_view point = TakeWhile(format, ".");
    const std::string_view precision = TakeWhile(format, kDigits);
    if (width.size() > 2 || point.size() > 1 || precision.size() > 2) {
        luaL_error(state, "invalid format (width or precision too long)");
    }
    return modifiers.append(width).append(point).append(precision);
}

void AppendArgument(lua_State* state, HeldText& result, int argument, const std::string& modifiers, char letter) {
    constexpr size_t kWiderThanAnyField = 100;
    const std::string conversion = "%" + modifiers + letter;
    const auto isOneOf = [&](std::string_view letters) { return letters.find(letter) != std::string_view::npos; };

    if (isOneOf("cdi")) return Append(state, result, Printed(conversion, CheckInt(state, argument)));
    if (isOneOf("eEfgG")) return Append(state, result, Printed(conversion, luaL_checknumber(state, argument)));
    if (isOneOf("ouxX")) {
        const double wrapped = std::fmod(luaL_checknumber(state, argument), 0x1p32);
        const auto number = std::isnan(wrapped) ? 0 : static_cast<uint32_t>(static_cast<int64_t>(wrapped));
        return Append(state, result, Printed(conversion, number));
    }
    if (!isOneOf("qs")) luaL_error(state, "invalid option in `format'");

    const std::string_view text = CheckText(state, argument);
    if (letter == 'q') return AppendQuoted(state, result, text);
    if (text.size() >= kWiderThanAnyField && modifiers.find('.') == std::string::npos) {
        return Append(state, result, text);
    }
    Append(state, result, Printed(conversion, text.data()));
}

// The result lies outside the state until it is done, and may hold any argument many times: it counts against the
// memory budget as it grows.
int Format(lua_State* state) {
    std::string_view format = CheckText(state, 1);
    HeldText result{HeldAllocator<char>(state)};
    int argument = 1;
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos; format.remove_prefix(1)) {
        Append(state, result, format.substr(0, percent));
        format.remove_prefix(percent + 1);
        if (format.starts_with('%')) {
            Append(state, result, "%");
            continue;
        }
        // "%2$s" picks the second argument, and the count goes on from there.
        if (format.size() >= 2 && format[0] >= '0' && format[0] <= '9' && format[1] == '$') {
            argument = format[0] - '0';
            format.remove_prefix(2);
        }
        const std::string modifiers = TakeModifiers(state, format);
        const size_t before = result.size();
        AppendArgument(state, result, ++argument, modifiers, format.empty() ? '\0' : format[0]);
        Spend(state, static_cast<int64_t>(1 + (result.size() - before) / kBytesPerStep));
    }
    Append(state, result, format);
    PushText(state, result);
    return 1;
}

// Lua 5.1's string library, whose pattern matching keeps to the time budget.
int OpenNativeLibrary(lua_State* state) {
    luaopen_string(state);
    lua_pushcfunction(state, FindPattern);
    lua_setfield(state, -2, "find");
    lua_pushcfunction(state, SubstitutePattern);
    lua_setfield(state, -2, "gsub");
    return 1;
}

constexpr luaL_Reg kFunctions[] = {{"strbyte", Byte}, {"ascii", Byte}, {"format", Format}, {"strrep", Repeat}};

constexpr NativeFunction kAdapted[] = {
    {"strlen", "len", OnText}, {"strsub", "sub", Sub},    {"strlower", "lower", OnText}, {"strupper", "upper", OnText},
    {"strchar", "char"},       {"strfind", "find", Find}, {"gsub", "gsub", Substitute},
};

}  // namespace

// The script's replacement function sees only real captures, and a result that is no text removes the match.
int CallReplacement(lua_State* state) {
    if (!lua_toboolean(state, lua_upvalueindex(2))) lua_settop(state, 0);
    CallUpvalue(state);
    lua_settop(state, 1);
    NumberToText(state, 1);
    if (!lua_isstring(state, 1)) lua_pushliteral(state, "");
    return 1;
}

void OpenStringLibrary(lua_State* state) {
    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, OpenNativeLibrary, kAdapted);
}

}  // namespace lua40
