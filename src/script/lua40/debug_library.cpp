#include <string_view>

#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"
#include "script/lua40/translator.h"

namespace lua40 {
namespace {

constexpr char kCallHookKey[] = "lua40.callhook";
constexpr char kLineHookKey[] = "lua40.linehook";
// By depth of the stack, which hooks were set when the function there was called: Lua 4.0 reports the line and the
// return of a function only to a hook that was set then.
constexpr char kHookedCallsKey[] = "lua40.hookedcalls";

enum HookedBy { kByCallHook = 1, kByLineHook = 2 };

// Lua's temporaries and the translator's own variables.
bool IsHidden(std::string_view name) { return name.starts_with('(') || name.starts_with(helper::kPrefix); }

// The level of Lua 5.1's stack that is the level of Lua 4.0's, both counted from the running function; -1 when there is
// none.
int StackLevel(lua_State* state, int level) {
    lua_Debug frame;
    for (int at = 0, seen = 0; level >= 0 && lua_getstack(state, at, &frame); ++at) {
        Spend(state, 1);
        if (IsHiddenLevel(state, at)) continue;
        if (seen++ == level) return at;
    }
    return -1;
}

// Lua 5.1's number for the local that the arguments (level, n) name, or 0 when there is none.
int FindLocal(lua_State* state, lua_Debug& frame) {
    const int level = StackLevel(state, CheckInt(state, 1));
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
    if (lua_isnumber(state, 1)) {
        const int level = StackLevel(state, CheckInt(state, 1));
        if (level < 0) {
            lua_pushnil(state);
            return 1;
        }
        lua_pushnumber(state, level + 1.0);  // past this adapter
        lua_replace(state, 1);
    }
    return CallUpvalue(state);
}

bool HasHook(lua_State* state, const char* key) {
    lua_getfield(state, LUA_REGISTRYINDEX, key);
    const bool set = lua_isfunction(state, -1);
    lua_pop(state, 1);
    return set;
}

int StackDepth(lua_State* state) {
    lua_Debug frame;
    int depth = 0;
    while (lua_getstack(state, depth, &frame)) {
        Spend(state, 1);
        ++depth;
    }
    return depth;
}

// Pushes the table of hooked calls.
void PushHookedCalls(lua_State* state) { lua_getfield(state, LUA_REGISTRYINDEX, kHookedCallsKey); }

int HookedAt(lua_State* state, int depth) {
    PushHookedCalls(state);
    lua_rawgeti(state, -1, depth);
    const int hooks = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 2);
    return hooks;
}

// Calls the hook with the value on top of the stack.
void CallHook(lua_State* state, const char* key) {
    lua_getfield(state, LUA_REGISTRYINDEX, key);
    lua_insert(state, -2);
    const HookFunctionCall running(state);
    lua_call(state, 1, 0);
}

void Hook(lua_State* state, lua_Debug* event) {
    const int depth = StackDepth(state);
    const int hooks = event->event == LUA_HOOKCALL ? 0 : HookedAt(state, depth);
    switch (event->event) {
        case LUA_HOOKCALL: {
            const bool hidden = IsHiddenLevel(state, 0);
            const bool byCallHook = !hidden && HasHook(state, kCallHookKey);
            PushHookedCalls(state);
            lua_pushinteger(
                state, hidden ? 0 : (byCallHook ? kByCallHook : 0) | (HasHook(state, kLineHookKey) ? kByLineHook : 0));
            lua_rawseti(state, -2, depth);
            lua_pop(state, 1);
            if (!byCallHook) return;
            lua_pushliteral(state, "call");
            CallHook(state, kCallHookKey);
            return;
        }
        case LUA_HOOKRET:
            if (!(hooks & kByCallHook) || !HasHook(state, kCallHookKey)) return;
            lua_pushliteral(state, "return");
            CallHook(state, kCallHookKey);
            return;
        case LUA_HOOKLINE:
            if (!(hooks & kByLineHook) || !HasHook(state, kLineHookKey)) return;
            lua_pushinteger(state, event->currentline);
            CallHook(state, kLineHookKey);
            return;
        default: return;  // no call of a script's is a tail call
    }
}

// Returns the previous hook. A hook that is set anew sees nothing of the functions that are running.
template <const char* key, int hookedBy>
int SetHook(lua_State* state) {
    lua_settop(state, 1);
    luaL_argcheck(state, lua_isnil(state, 1) || lua_isfunction(state, 1), 1, "function expected");
    if (!lua_isnil(state, 1) && !HasHook(state, key)) {
        PushHookedCalls(state);
        for (int depth = StackDepth(state); depth > 0; --depth) {
            lua_rawgeti(state, -1, depth);
            lua_pushinteger(state, lua_tointeger(state, -1) & ~hookedBy);
            lua_rawseti(state, -3, depth);
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    lua_getfield(state, LUA_REGISTRYINDEX, key);
    lua_pushvalue(state, 1);
    lua_setfield(state, LUA_REGISTRYINDEX, key);

    const bool lines = HasHook(state, kLineHookKey);
    if (lines || HasHook(state, kCallHookKey)) {
        SetEventHook(state, Hook, LUA_MASKCALL | LUA_MASKRET | (lines ? LUA_MASKLINE : 0));
    } else {
        SetEventHook(state, nullptr, 0);
    }
    return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"getlocal", GetLocal},
    {"setlocal", SetLocal},
    {"setcallhook", SetHook<kCallHookKey, kByCallHook>},
    {"setlinehook", SetHook<kLineHookKey, kByLineHook>},
};
constexpr NativeFunction kAdapted[] = {{"getinfo", "getinfo", GetInfo}};

}  // namespace

void OpenDebugLibrary(lua_State* state) {
    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kHookedCallsKey);
    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, luaopen_debug, kAdapted);
}

}  // namespace lua40
