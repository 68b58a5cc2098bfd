#include "script/lua40/tags.h"

#include <algorithm>
#include <string_view>

#include "script/lua40/runtime.h"

namespace lua40 {
namespace {

constexpr char kTagsKey[] = "lua40.tags";  // the metatables; that of tag t is at t + 1
constexpr char kOperatorsKey[] = "lua40.operators";

constexpr unsigned Bit(int tag) { return 1u << tag; }
constexpr unsigned kBasicTags = Bit(kBasicTagCount) - 1;
constexpr unsigned kGlobalAccessFixed = kBasicTags & ~Bit(kUserdataTag) & ~Bit(kNilTag);

enum class Binding {
    Direct,    // the method is the metamethod
    Operator,  // the metamethod adds the event's name to the operands
    None,      // the runtime looks the method up itself
};

struct Event {
    const char* name;
    const char* metamethod;
    Binding binding;
    unsigned fixedFor;  // the basic tags whose behaviour cannot be changed
};

// A metatable is asked only about keys that a table lacks, so on tables "gettable" and "settable" miss the others.
constexpr Event kEvents[] = {
    {"index", "__index", Binding::Direct, kBasicTags & ~Bit(kTableTag)},
    {"gettable", "__index", Binding::Direct, Bit(kTableTag)},
    {"settable", "__newindex", Binding::Direct, Bit(kTableTag)},
    {"function", "__call", Binding::Direct, Bit(kFunctionTag)},
    {"add", "__add", Binding::Operator, Bit(kNumberTag)},
    {"sub", "__sub", Binding::Operator, Bit(kNumberTag)},
    {"mul", "__mul", Binding::Operator, Bit(kNumberTag)},
    {"div", "__div", Binding::Operator, Bit(kNumberTag)},
    {"pow", "__pow", Binding::Operator, 0},
    {"unm", "__unm", Binding::Operator, Bit(kNumberTag)},
    {"lt", "__lt", Binding::Operator, Bit(kNumberTag) | Bit(kStringTag)},
    {"concat", nullptr, Binding::None, Bit(kStringTag)},
    {"getglobal", nullptr, Binding::None, kGlobalAccessFixed},
    {"setglobal", nullptr, Binding::None, kGlobalAccessFixed},
};

// Of the basic tags.
constexpr const char* kTypeNames[] = {"userdata", "nil", "number", "string", "table", "function"};
static_assert(std::size(kTypeNames) == kBasicTagCount);

bool IsFixed(const Event& event, int tag) { return tag < kBasicTagCount && (event.fixedFor & Bit(tag)); }

int TagCount(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kTagsKey);
    const int count = static_cast<int>(lua_objlen(state, -1));
    lua_pop(state, 1);
    return count;
}

int CheckTag(lua_State* state, int index) {
    const int tag = CheckInt(state, index);
    if (tag < 0 || tag >= TagCount(state)) luaL_error(state, "%d is not a valid tag", tag);
    return tag;
}

const Event& CheckEvent(lua_State* state, int index) {
    const std::string_view name = CheckText(state, index);
    const auto event = std::ranges::find_if(kEvents, [&](const Event& known) { return name == known.name; });
    if (event == std::end(kEvents)) luaL_error(state, "`%s' is not a valid event name", name.data());
    return *event;
}

void PushTagMethod(lua_State* state, int tag, const Event& event) {
    PushTagMetatable(state, tag);
    lua_getfield(state, -1, event.name);
    lua_remove(state, -2);
}

// Lua 5.1 compares two values only when they have the very same metamethod, so there is one function an event.
void PushOperator(lua_State* state, const Event& event) {
    lua_getfield(state, LUA_REGISTRYINDEX, kOperatorsKey);
    lua_getfield(state, -1, event.name);
    lua_remove(state, -2);
}

// Pops the method, or nil, and brings the tag's metamethods in line with it.
void StoreTagMethod(lua_State* state, int tag, const Event& changed) {
    PushTagMetatable(state, tag);
    lua_insert(state, -2);
    lua_setfield(state, -2, changed.name);
    if (changed.metamethod) {
        lua_pushnil(state);
        lua_setfield(state, -2, changed.metamethod);
    }
    for (const Event& event : kEvents) {
        lua_getfield(state, -1, event.name);
        if (lua_isnil(state, -1) || event.binding == Binding::None) {
            lua_pop(state, 1);
            continue;
        }
        if (event.binding == Binding::Operator) {
            lua_pop(state, 1);
            PushOperator(state, event);
        }
        lua_setfield(state, -2, event.metamethod);
    }
    lua_pop(state, 1);
}

int LuaNewTag(lua_State* state) {
    lua_pushinteger(state, NewTag(state));
    return 1;
}

int LuaTag(lua_State* state) {
    luaL_checkany(state, 1);
    lua_pushinteger(state, TagOf(state, 1));
    return 1;
}

int LuaSetTag(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const int tag = CheckTag(state, 2);
    if (tag < kBasicTagCount) return luaL_error(state, "tag %d was not created by `newtag'", tag);
    SetTag(state, 1, tag);
    lua_settop(state, 1);
    return 1;
}

int LuaGetTagMethod(lua_State* state) {
    const int tag = CheckTag(state, 1);
    PushTagMethod(state, tag, CheckEvent(state, 2));
    return 1;
}

int LuaSetTagMethod(lua_State* state) {
    const int tag = CheckTag(state, 1);
    const Event& event = CheckEvent(state, 2);
    luaL_argcheck(state, lua_isfunction(state, 3) || lua_isnil(state, 3), 3, "function or nil expected");
    if (IsFixed(event, tag)) {
        // Tables and userdata may also have tags of their own.
        const bool shared = tag == kTableTag || tag == kUserdataTag;
        return luaL_error(state, "cannot change `%s' tag method for type `%s'%s", event.name, kTypeNames[tag],
                          shared ? " with default tag" : "");
    }
    PushTagMethod(state, tag, event);
    lua_pushvalue(state, 3);
    StoreTagMethod(state, tag, event);
    return 1;
}

int LuaCopyTagMethods(lua_State* state) {
    const int to = CheckTag(state, 1);
    const int from = CheckTag(state, 2);
    for (const Event& event : kEvents) {
        if (IsFixed(event, to)) continue;
        PushTagMethod(state, from, event);
        StoreTagMethod(state, to, event);
    }
    lua_pushinteger(state, to);
    return 1;
}

}  // namespace

void OpenTags(lua_State* state) {
    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kTagsKey);
    for (int tag = 0; tag < kBasicTagCount; ++tag) NewTag(state);
    RestoreBasicTags(state);

    lua_newtable(state);
    for (const Event& event : kEvents) {
        if (event.binding != Binding::Operator) continue;
        lua_pushstring(state, event.name);
        lua_pushcclosure(state, ApplyOperator, 1);
        lua_setfield(state, -2, event.name);
    }
    lua_setfield(state, LUA_REGISTRYINDEX, kOperatorsKey);
}

// All values of these types share one metatable, so tagging one value tags the type.
void RestoreBasicTags(lua_State* state) {
    lua_pushlightuserdata(state, nullptr);
    lua_pushnil(state);
    lua_pushnumber(state, 0);
    lua_pushliteral(state, "");
    lua_pushcfunction(state, LuaTag);
    for (const int tag : {kFunctionTag, kStringTag, kNumberTag, kNilTag, kUserdataTag}) {
        SetTag(state, -1, tag);
        lua_pop(state, 1);
    }
}

void OpenTagFunctions(lua_State* state) {
    static constexpr luaL_Reg kFunctions[] = {
        {"newtag", LuaNewTag},
        {"tag", LuaTag},
        {"settag", LuaSetTag},
        {"gettagmethod", LuaGetTagMethod},
        {"settagmethod", LuaSetTagMethod},
        {"copytagmethods", LuaCopyTagMethods},
    };
    SetGlobalFunctions(state, kFunctions);
}

int NewTag(lua_State* state) {
    const int tag = TagCount(state);
    lua_getfield(state, LUA_REGISTRYINDEX, kTagsKey);
    lua_newtable(state);
    lua_pushinteger(state, tag);
    lua_setfield(state, -2, "tag");
    lua_rawseti(state, -2, tag + 1);
    lua_pop(state, 1);
    return tag;
}

int TagOf(lua_State* state, int index) {
    if (!luaL_getmetafield(state, index, "tag")) return lua_istable(state, index) ? kTableTag : kUserdataTag;
    const int tag = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return tag;
}

void SetTag(lua_State* state, int index, int tag) {
    PushTagMetatable(state, tag);
    lua_setmetatable(state, index < 0 ? index - 1 : index);
}

void PushTagMetatable(lua_State* state, int tag) {
    lua_getfield(state, LUA_REGISTRYINDEX, kTagsKey);
    lua_rawgeti(state, -1, tag + 1);
    lua_remove(state, -2);
}

int ApplyOperator(lua_State* state) {
    const char* event = lua_tostring(state, lua_upvalueindex(1));
    if (std::string_view(event) == "unm") lua_settop(state, 1);  // its second operand is nil
    lua_settop(state, 2);
    if (!CallBinaryTagMethod(state, event)) return luaL_error(state, "no tag method for `%s'", event);
    return 1;
}

bool PushTagMethodOf(lua_State* state, int index, const char* event) { return luaL_getmetafield(state, index, event); }

bool CallBinaryTagMethod(lua_State* state, const char* event) {
    if (!PushTagMethodOf(state, -2, event) && !PushTagMethodOf(state, -1, event)) return false;
    lua_insert(state, -3);
    lua_pushstring(state, event);
    lua_call(state, 3, 1);
    return true;
}

}  // namespace lua40
