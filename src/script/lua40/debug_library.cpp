#include <string_view>

#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"
#include "script/lua40/translator.h"

namespace lua40 {
namespace {

constexpr char kCallHookKey[] = "lua40.callhook";
constexpr char kLineHookKey[] = "lua40.linehook";

// Lua's temporaries and the translator's own variables.
bool IsHidden(std::string_view name) { return name.starts_with('(') || name.starts_with(helper::kPrefix); }

// Lua 5.1's number for the local that the arguments (level, n) name, or 0 when there is none.
int FindLocal(lua_State* state, lua_Debug& frame) {
    const int level = CheckInt(state, 1);
    luaL_argcheck(state, level >= 0 && lua_getstack(state, level, &frame), 1, "level out of range");
    int remaining = CheckInt(state, 2);
    for (int number = 1; remaining > 0; ++number) {
        const char* name = lua_getlocal(state, &frame, number);
        if (!name) break;
        lua_pop(state, 1);
        if (!IsHidden(name) && --remaining == 0) return number;
    }
    return 0;
}

int GetLocal(lua_State* state) {
    lua_Debug frame;
    const int number = FindLocal(state, frame);
    if (number == 0) {
        lua_pushnil(state);
        return 1;
    }
    lua_pushstring(state, lua_getlocal(state, &frame, number));
    lua_insert(state, -2);
    return 2;
}

int SetLocal(lua_State* state) {
    luaL_checkany(state, 3);
    lua_settop(state, 3);
    lua_Debug frame;
    const int number = FindLocal(state, frame);
    lua_pushstring(state, number != 0 ? lua_setlocal(state, &frame, number) : nullptr);
    return 1;
}

// Lua 5.1 takes a leading ">" for a function on the stack and knows options that Lua 4.0 does not.
int GetInfo(lua_State* state) {
    const bool known = OptionalText(state, 2, "").find_first_not_of("flnSu") == std::string_view::npos;
    luaL_argcheck(state, known, 2, "invalid option");
    if (lua_isnumber(state, 1) && CheckInt(state, 1) > 0) {
        lua_pushnumber(state, CheckInt(state, 1) + 1.0);  // past this adapter
        lua_replace(state, 1);
    }
    return CallUpvalue(state);
}

void Hook(lua_State* state, lua_Debug* event) {
    if (event->event == LUA_HOOKLINE) {
        lua_getfield(state, LUA_REGISTRYINDEX, kLineHookKey);
        lua_pushinteger(state, event->currentline);
    } else {
        if (event->event == LUA_HOOKTAILRET) return;
        lua_getinfo(state, "n", event);
        if (event->name && IsHidden(event->name)) return;
        lua_getfield(state, LUA_REGISTRYINDEX, kCallHookKey);
        lua_pushstring(state, event->event == LUA_HOOKCALL ? "call" : "return");
    }
    lua_call(state, 1, 0);
}

// Returns the previous hook.
template <const char* key, int mask>
int SetHook(lua_State* state) {
    lua_settop(state, 1);
    luaL_argcheck(state, lua_isnil(state, 1) || lua_isfunction(state, 1), 1, "function expected");
    const int others = lua_gethookmask(state) & ~mask;
    lua_getfield(state, LUA_REGISTRYINDEX, key);
    lua_pushvalue(state, 1);
    lua_setfield(state, LUA_REGISTRYINDEX, key);
    lua_sethook(state, Hook, lua_isnil(state, 1) ? others : others | mask, 0);
    return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"getlocal", GetLocal},
    {"setlocal", SetLocal},
    {"setcallhook", SetHook<kCallHookKey, LUA_MASKCALL | LUA_MASKRET>},
    {"setlinehook", SetHook<kLineHookKey, LUA_MASKLINE>},
};
constexpr NativeFunction kAdapted[] = {{"getinfo", "getinfo", GetInfo}};

}  // namespace

void OpenDebugLibrary(lua_State* state) {
    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, luaopen_debug, kAdapted);
}

}  // namespace lua40
