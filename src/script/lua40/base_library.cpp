/*
 * Supplies the basic global functions of Lua 4 on top of a different Lua API. Most check their
 * arguments, work on the stack and return the number of results, and those whose work grows with
 * their input charge it through Spend. OpenBaseLibrary registers them, takes tonumber and type
 * from the native library, and adds the table and tag functions. Errors are reported through the
 * globals _ERRORMESSAGE and _ALERT, which scripts can replace.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"
#include "script/lua40/tags.h"

namespace lua40 {
namespace {

int Alert(lua_State* state) {
    std::string_view text = CheckText(state, 1);
    if (text.ends_with('\n')) text.remove_suffix(1);
    // The length is passed along because the shortened view does not end at the terminating zero.
    engine::Log("%.*s", static_cast<int>(text.size()), text.data());
    Spend(state, static_cast<int64_t>(text.size() / kBytesPerStep));
    return 0;
}

int ErrorMessage(lua_State* state) {
    constexpr int kMaxLevels = 12;
    std::string text = "error: " + std::string(CheckText(state, 1)) + "\n";
    lua_Debug frame;
    // Level 0 would be this function itself, so the trace starts at its caller and stops after 12
    // levels.
    for (int level = 1; level <= kMaxLevels && lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sl", &frame);
        // Native functions have no current line and are left out of the trace.
        if (frame.currentline > 0)
            text += "  at line " + std::to_string(frame.currentline) + " of " + frame.short_src + "\n";
    }
    // Looked up at the time of the error, so a script's own _ALERT receives the text. If the
    // global is not a function, the message is dropped.
    RawGetGlobal(state, "_ALERT");
    if (!lua_isfunction(state, -1)) return 0;
    PushText(state, text);
    lua_call(state, 1, 0);
    return 0;
}

int Assert(lua_State* state) {
    luaL_checkany(state, 1);
    if (!lua_isnil(state, 1)) return 0;
    return luaL_error(state, "assertion failed!  %s", OptionalText(state, 2, "").data());
}

// call(function, arguments [, mode [, error handler]]); mode "x" turns an error into a nil result.
int Call(lua_State* state) {
    constexpr int kSavedHandler = 5;
    CheckContents(state, 2);
    const bool isProtected = OptionalText(state, 3, "").find('x') != std::string_view::npos;
    const bool ownHandler = !lua_isnone(state, 4);
    const int count = std::max(ListLength(state, 2), 0);
    // Fixes the layout: function, arguments, mode and handler in slots 1 to 4, with nil for what
    // was not given. The old handler then lands in slot 5, and results begin at 6.
    lua_settop(state, 4);
    RawGetGlobal(state, "_ERRORMESSAGE");
    // The cap keeps the sum from overflowing on a huge count, yet still asks for more than the
    // stack allows, so such a call fails with this message.
    luaL_checkstack(state, std::min(count, LUAI_MAXCSTACK) + LUA_MINSTACK, "too many arguments");
    if (ownHandler) {
        lua_pushvalue(state, 4);
        RawSetGlobal(state, "_ERRORMESSAGE");
    }

    lua_pushvalue(state, 1);
    for (int i = 1; i <= count; ++i) lua_rawgeti(state, 2, i);
    const LuaStatus status = ProtectedCall(state, count, LUA_MULTRET);

    luaL_checkstack(state, LUA_MINSTACK, "too many results");
    // The previous handler comes back after success and failure alike, as the replacement is meant
    // for this one call.
    if (ownHandler) {
        lua_pushvalue(state, kSavedHandler);
        RawSetGlobal(state, "_ERRORMESSAGE");
    }
    // What lies above slot 5 is the results: a top of 7 means two.
    if (status == LuaStatus::Ok) return lua_gettop(state) - kSavedHandler;
    lua_pushnil(state);
    return isProtected ? 1 : lua_error(state);  // it has been reported already
}

int PushFailure(lua_State* state, LuaStatus status) {
    // Indexed by the status, so the order must follow the values of LuaStatus.
    constexpr const char* kNames[] = {"ok",           "run-time error", "file error",
                                      "syntax error", "memory error",   "error in error handling"};
    lua_pushnil(state);
    lua_pushstring(state, kNames[static_cast<int>(status)]);
    return 2;
}

int RunChunk(lua_State* state, std::string_view source, const std::string& name) {
    const int base = lua_gettop(state);
    LuaStatus status = lua_compilebuffer(state, source, name);
    if (status == LuaStatus::Ok) status = lua_execute(state);
    if (status != LuaStatus::Ok) return PushFailure(state, status);
    // A chunk that returns nothing still yields a success value, so that the script can tell it
    // from the nil of a failure.
    if (lua_gettop(state) == base) PushSuccess(state);
    return lua_gettop(state) - base;
}

int DoString(lua_State* state) {
    const std::string_view source = CheckText(state, 1);
    // Without a second argument the source text doubles as the chunk's name.
    return RunChunk(state, source, std::string(OptionalText(state, 2, source)));
}

int DoFile(lua_State* state) {
    const std::string name(CheckText(state, 1));
    const auto path = ScriptFilePath(name);
    // The read is limited to the memory left in the budget. A bad path and an unreadable file give
    // the same "file error".
    const auto source = path ? engine::ReadFile(*path, MemoryLeftInBudget()) : std::nullopt;
    if (!source) return PushFailure(state, LuaStatus::FileError);
    // Counts the source against the state's memory until the chunk has finished running.
    const HeldMemory held(state, source->size());
    return RunChunk(state, engine::AsText(*source), "@" + name);
}

int CollectGarbage(lua_State* state) {
    // Measured before collecting, since the charge below is for what the collection had to walk.
    // The argument is a threshold in kilobytes: above the present use nothing happens, and the
    // default of 0 collects.
    const int kilobytes = lua_gc(state, LUA_GCCOUNT, 0);
    if (OptionalInt(state, 1, 0) > kilobytes) return 0;
    lua_gc(state, LUA_GCCOLLECT, 0);
    // A collection walks all that the state holds.
    Spend(state, 1 + int64_t{kilobytes} * 1024 / static_cast<int64_t>(kBytesPerStep));
    return 0;
}

// Kilobytes in use, and the use at which the next collection is due.
int GcInfo(lua_State* state) {
    const lua_Integer used = lua_gc(state, LUA_GCCOUNT, 0);
    lua_pushinteger(state, used);
    lua_pushinteger(state, used * LUAI_GCPAUSE / 100);
    return 2;
}

int Globals(lua_State* state) {
    const bool replace = !lua_isnone(state, 1);
    if (replace) luaL_checktype(state, 1, LUA_TTABLE);
    // The old table is pushed before the replacement, so the call returns the globals that were in
    // force until now.
    PushGlobals(state);
    if (replace) {
        lua_pushvalue(state, 1);
        ReplaceGlobals(state);
    }
    return 1;
}

// The raw functions reach what a table holds, whatever the methods of its tag.
int RawGet(lua_State* state) {
    CheckContents(state, 1);
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    lua_rawget(state, 1);
    return 1;
}

int RawSet(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checkany(state, 2);
    luaL_checkany(state, 3);
    lua_settop(state, 3);
    PushContents(state, 1);
    // Puts the contents below key and value, the order that lua_rawset needs. Afterwards the stack
    // is cut back to slot 1, so the script gets its own table back.
    lua_insert(state, 2);
    lua_rawset(state, 2);
    lua_settop(state, 1);
    return 1;
}

int Next(lua_State* state) {
    CheckContents(state, 1);
    // A missing key becomes nil, which starts the walk from the first element. At the end a single
    // nil is returned.
    lua_settop(state, 2);
    if (NextElement(state, 1)) return 2;
    lua_pushnil(state);
    return 1;
}

int ToString(lua_State* state) {
    luaL_checkany(state, 1);
    lua_settop(state, 1);
    // This test also accepts numbers, so they must be handled here and not by the address form at
    // the end.
    if (lua_isstring(state, 1)) {
        NumberToText(state, 1);
    } else if (lua_isnil(state, 1)) {
        lua_pushliteral(state, "nil");
    } else if (lua_isuserdata(state, 1)) {
        lua_pushfstring(state, "userdata(%d): %p", TagOf(state, 1), lua_topointer(state, 1));
    } else {
        lua_pushfstring(state, "%s: %p", luaL_typename(state, 1), lua_topointer(state, 1));
    }
    return 1;
}

int Print(lua_State* state) {
    const int count = lua_gettop(state);
    for (int i = 1; i <= count; ++i) {
        // Fetched for each argument, so a script's own tostring is used, even if it changes during
        // the loop.
        RawGetGlobal(state, "tostring");
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        if (!lua_isstring(state, -1)) return luaL_error(state, "`tostring' must return a string to `print'");
        const std::string_view text = CheckText(state, -1);
        std::printf("%s%s", i > 1 ? "\t" : "", text.data());
        // The extra 1 makes even an empty text cost a step.
        Spend(state, static_cast<int64_t>(1 + text.size() / kBytesPerStep));
        lua_pop(state, 1);
    }
    std::putchar('\n');
    return 0;
}

// Reading a number goes through all the bytes of its text.
int ToNumber(lua_State* state) {
    // Taken before the call, which may change the stack. A value that is already a number has no
    // text to read and adds no charge.
    const auto steps = lua_type(state, 1) == LUA_TSTRING ? lua_objlen(state, 1) / kBytesPerStep : 0;
    const int results = CallUpvalue(state);
    Spend(state, static_cast<int64_t>(steps));
    return results;
}

constexpr luaL_Reg kFunctions[] = {
    {"_ALERT", Alert},       {"_ERRORMESSAGE", ErrorMessage},
    {"assert", Assert},      {"call", Call},
    {"dofile", DoFile},      {"collectgarbage", CollectGarbage},
    {"dostring", DoString},  {"error", RaiseError},
    {"gcinfo", GcInfo},      {"getglobal", GetGlobal},
    {"globals", Globals},    {"next", Next},
    {"print", Print},        {"rawget", RawGet},
    {"rawgettable", RawGet}, {"rawset", RawSet},
    {"rawsettable", RawSet}, {"setglobal", SetGlobal},
    {"tostring", ToString},
};

// tonumber gets a wrapper that charges for its work, while type is adopted without one.
constexpr NativeFunction kNative[] = {{"tonumber", "tonumber", ToNumber}, {"type", "type"}};

}  // namespace

void OpenBaseLibrary(lua_State* state) {
    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, luaopen_base, kNative);
    OpenTableFunctions(state);
    OpenTagFunctions(state);
    lua_pushliteral(state, "Lua 4.0.1");
    RawSetGlobal(state, "_VERSION");
}

}  // namespace lua40
