#include <algorithm>
#include <climits>

#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"
#include "script/lua40/tags.h"

namespace lua40 {
namespace {

int CheckList(lua_State* state) {
    CheckContents(state, 1);
    const int length = ListLength(state, 1);
    luaL_argcheck(state, length < INT_MAX, 1, "list too long");
    return length;
}

void SetLength(lua_State* state, int length) {
    lua_pushliteral(state, "n");
    lua_pushinteger(state, length);
    lua_rawset(state, 1);
}

// A list may say that it is as long as any int, so each of these counts as a step of the time budget.
void CopyElement(lua_State* state, StepCounter& steps, int fromTable, int from, int toTable, int to) {
    steps.Step();
    lua_rawgeti(state, fromTable, from);
    lua_rawseti(state, toTable, to);
}

int GetN(lua_State* state) {
    CheckContents(state, 1);
    lua_pushinteger(state, ListLength(state, 1));
    return 1;
}

int Insert(lua_State* state) {
    const int value = lua_gettop(state);
    const int length = CheckList(state);
    const int position = value == 2 ? length + 1 : CheckInt(state, 2);
    SetLength(state, length + 1);
    StepCounter steps(state);
    for (int i = length + 1; i > position; --i) CopyElement(state, steps, 1, i - 1, 1, i);
    lua_pushvalue(state, value);
    lua_rawseti(state, 1, position);
    return 0;
}

int Remove(lua_State* state) {
    const int length = CheckList(state);
    const int position = OptionalInt(state, 2, length);
    if (length <= 0) return 0;
    lua_rawgeti(state, 1, position);
    StepCounter steps(state);
    for (int i = position; i < length; ++i) CopyElement(state, steps, 1, i + 1, 1, i);
    SetLength(state, length - 1);
    lua_pushnil(state);
    lua_rawseti(state, 1, length);
    return 1;
}

// Calls argument 2 with the two values on top of the stack. True, with its result on top, when that is not nil. A C
// function called so gives the count hook no instruction to fire on.
bool Visit(lua_State* state, StepCounter& steps) {
    steps.Step();
    lua_pushvalue(state, 2);
    lua_insert(state, -3);
    lua_call(state, 2, 1);
    if (!lua_isnil(state, -1)) return true;
    lua_pop(state, 1);
    return false;
}

int ForEach(lua_State* state) {
    CheckContents(state, 1);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    SpendOnWalk(state, 1);
    StepCounter steps(state);
    for (lua_pushnil(state); lua_next(state, 1);) {
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        if (Visit(state, steps)) return 1;
    }
    return 0;
}

int ForEachIndex(lua_State* state) {
    const int length = CheckList(state);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    StepCounter steps(state);
    for (int i = 1; i <= length; ++i) {
        lua_pushinteger(state, i);
        lua_rawgeti(state, 1, i);
        if (Visit(state, steps)) return 1;
    }
    return 0;
}

// Lua 5.1 sorts in the same way but ignores "n", so it is given a copy of just the list. Its comparisons are counted
// through CompareForSort, which it is given in place of the script's own.
int Sort(lua_State* state) {
    constexpr int kCopy = 3;
    const int length = CheckList(state);
    if (!lua_isnoneornil(state, 2)) luaL_checktype(state, 2, LUA_TFUNCTION);
    lua_settop(state, 2);
    lua_newtable(state);
    StepCounter steps(state);
    for (int i = 1; i <= length; ++i) CopyElement(state, steps, 1, i, kCopy, i);

    for (const int index : {lua_upvalueindex(1), kCopy, 2}) lua_pushvalue(state, index);
    lua_pushcclosure(state, CompareForSort, 1);
    lua_call(state, 2, 0);
    // No error may leave the list half sorted.
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(state, kCopy, i);
        lua_rawseti(state, 1, i);
    }
    SpendWithoutLooking(state, length);
    return 0;
}

constexpr luaL_Reg kFunctions[] = {
    {"getn", GetN}, {"tinsert", Insert}, {"tremove", Remove}, {"foreach", ForEach}, {"foreachi", ForEachIndex},
};
constexpr NativeFunction kAdapted[] = {{"sort", "sort", Sort}};

}  // namespace

int ListLength(lua_State* state, int table) {
    lua_pushliteral(state, "n");
    lua_rawget(state, table);
    const bool stated = lua_type(state, -1) == LUA_TNUMBER;
    double length = stated ? lua_tonumber(state, -1) : 0;
    lua_pop(state, 1);
    if (stated) return SaturateToInt(length);

    // The walk passes the empty slots too.
    SpendOnWalk(state, table);
    StepCounter steps(state);
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        steps.Step();
        if (lua_type(state, -2) == LUA_TNUMBER) length = std::max(length, lua_tonumber(state, -2));
    }
    return SaturateToInt(length);
}

int CompareForSort(lua_State* state) {
    Spend(state, 1);
    if (!lua_isnil(state, lua_upvalueindex(1))) return CallUpvalue(state);
    // Two texts compare byte by byte.
    for (const int value : {1, 2}) {
        if (lua_type(state, value) == LUA_TSTRING)
            Spend(state, static_cast<int64_t>(lua_objlen(state, value) / kBytesPerStep));
    }
    lua_pushboolean(state, lua_lessthan(state, 1, 2));
    return 1;
}

void OpenTableFunctions(lua_State* state) {
    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, luaopen_table, kAdapted);
}

}  // namespace lua40
