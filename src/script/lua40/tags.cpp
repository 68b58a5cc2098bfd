#include "script/lua40/tags.h"

#include <algorithm>
#include <string_view>

#include "script/lua40/budget.h"
#include "script/lua40/runtime.h"

namespace lua40 {
namespace {

constexpr char kTagsKey[] = "lua40.tags";  // the metatables; that of tag t is at t + 1
constexpr char kOperatorsKey[] = "lua40.operators";
// The tables of each tag of the scripts', at the tag + 1, as the weak keys of a table, so that a change of the tag's
// methods can reach them.
constexpr char kMembersKey[] = "lua40.members";
constexpr char kWeakKeysKey[] = "lua40.weakkeys";  // the metatable of those tables

// The key of a table's own under which it holds the table of its contents. No script can make a value equal to it.
const char kContentsKey = 0;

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

// In the order in which Lua 4.0 looks for the event that a function is the method of. Where two events share a
// metamethod, the first that has a method takes it. A metatable is asked only about keys that a table lacks, so a tag
// of the scripts' whose tables have a "gettable" or "settable" method keeps them empty (see EmptyTable).
constexpr Event kEvents[] = {
    {"gettable", "__index", Binding::Direct, Bit(kTableTag)},
    {"settable", "__newindex", Binding::Direct, Bit(kTableTag)},
    {"index", "__index", Binding::Direct, kBasicTags & ~Bit(kTableTag)},
    {"getglobal", nullptr, Binding::None, kGlobalAccessFixed},
    {"setglobal", nullptr, Binding::None, kGlobalAccessFixed},
    {"add", "__add", Binding::Operator, Bit(kNumberTag)},
    {"sub", "__sub", Binding::Operator, Bit(kNumberTag)},
    {"mul", "__mul", Binding::Operator, Bit(kNumberTag)},
    {"div", "__div", Binding::Operator, Bit(kNumberTag)},
    {"pow", "__pow", Binding::Operator, 0},
    {"unm", "__unm", Binding::Operator, Bit(kNumberTag)},
    {"lt", "__lt", Binding::Operator, Bit(kNumberTag) | Bit(kStringTag)},
    {"concat", nullptr, Binding::None, Bit(kStringTag)},
    {"function", "__call", Binding::Direct, Bit(kFunctionTag)},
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

int Absolute(lua_State* state, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(state) + index + 1 : index;
}

void PushContentsKey(lua_State* state) { lua_pushlightuserdata(state, const_cast<char*>(&kContentsKey)); }

bool HasMethod(lua_State* state, int metatable, const char* event) {
    lua_getfield(state, metatable, event);
    const bool has = !lua_isnil(state, -1);
    lua_pop(state, 1);
    return has;
}

// Whether the tables of the tag send every read and write through its methods.
bool IsRouted(lua_State* state, int tag) {
    if (tag < kBasicTagCount) return false;
    PushTagMetatable(state, tag);
    const bool routed = HasMethod(state, -1, "gettable") || HasMethod(state, -1, "settable");
    lua_pop(state, 1);
    return routed;
}

// A raw access of the globals reads their contents, which have moved.
void FollowGlobals(lua_State* state, int table) {
    PushGlobals(state);
    if (lua_rawequal(state, -1, table)) {
        ReplaceGlobals(state);
    } else {
        lua_pop(state, 1);
    }
}

// Moves what the table holds into a table of its own, which it then holds under the contents key, so that every
// access of a script's reaches the metamethods.
void EmptyTable(lua_State* state, int index) {
    index = Absolute(state, index);
    lua_newtable(state);
    for (lua_pushnil(state); lua_next(state, index);) {
        SpendWithoutLooking(state, 1);  // an error would leave the table half moved
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        lua_rawset(state, -4);
        lua_pushvalue(state, -1);
        lua_pushnil(state);
        lua_rawset(state, index);  // clearing a field that the walk has passed is allowed
    }
    PushContentsKey(state);
    lua_insert(state, -2);
    lua_rawset(state, index);
    FollowGlobals(state, index);
}

// Puts the contents back into the table.
void RefillTable(lua_State* state, int index) {
    index = Absolute(state, index);
    PushContents(state, index);
    PushContentsKey(state);
    lua_pushnil(state);
    lua_rawset(state, index);
    for (lua_pushnil(state); lua_next(state, -2);) {
        SpendWithoutLooking(state, 1);
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        lua_rawset(state, index);
    }
    lua_pop(state, 1);
    FollowGlobals(state, index);
}

// Pushes the table of the tables that have the tag, making it when asked to.
bool PushMembers(lua_State* state, int tag, bool make) {
    lua_getfield(state, LUA_REGISTRYINDEX, kMembersKey);
    lua_rawgeti(state, -1, tag + 1);
    if (lua_isnil(state, -1) && make) {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_getfield(state, LUA_REGISTRYINDEX, kWeakKeysKey);
        lua_setmetatable(state, -2);
        lua_pushvalue(state, -1);
        lua_rawseti(state, -3, tag + 1);
    }
    lua_remove(state, -2);
    if (!lua_isnil(state, -1)) return true;
    lua_pop(state, 1);
    return false;
}

void SetMembership(lua_State* state, int tag, int table, bool member) {
    if (tag < kBasicTagCount || !PushMembers(state, tag, member)) return;
    lua_pushvalue(state, table);
    if (member) {
        lua_pushboolean(state, 1);
    } else {
        lua_pushnil(state);
    }
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

// After a change of the tag's methods, empties or refills its tables where that changed whether they are routed.
void Reroute(lua_State* state, int tag, bool wasRouted) {
    const bool routed = IsRouted(state, tag);
    if (routed == wasRouted || !PushMembers(state, tag, false)) return;
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        SpendWithoutLooking(state, 1);
        if (routed) {
            EmptyTable(state, -2);
        } else {
            RefillTable(state, -2);
        }
    }
    lua_pop(state, 1);
}

// Pops the method, or nil, and brings the tag's metamethods in line with its methods.
void StoreTagMethod(lua_State* state, int tag, const Event& changed) {
    PushTagMetatable(state, tag);
    lua_insert(state, -2);
    lua_setfield(state, -2, changed.name);
    const int metatable = lua_gettop(state);
    for (const Event& event : kEvents) {
        // Setting a field that is not there would still make room for it, which slows every lookup of the metatable.
        if (!event.metamethod || !HasMethod(state, metatable, event.metamethod)) continue;
        lua_pushnil(state);
        lua_setfield(state, metatable, event.metamethod);
    }
    for (const Event& event : kEvents) {
        if (!event.metamethod || !HasMethod(state, metatable, event.name) ||
            HasMethod(state, metatable, event.metamethod))
            continue;
        if (event.binding == Binding::Operator) {
            PushOperator(state, event);
        } else {
            lua_getfield(state, metatable, event.name);
        }
        lua_setfield(state, metatable, event.metamethod);
    }
    // The tables of a routed tag are empty, so a metamethod must stand in for the method that it lacks.
    if (IsRouted(state, tag)) {
        if (!HasMethod(state, metatable, "gettable")) {
            lua_pushcfunction(state, ReadContents);
            lua_setfield(state, metatable, "__index");
        }
        if (!HasMethod(state, metatable, "settable")) {
            lua_pushcfunction(state, WriteContents);
            lua_setfield(state, metatable, "__newindex");
        }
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
    const int old = TagOf(state, 1);
    if (old != tag) {
        const bool wasRouted = IsRouted(state, old);
        const bool routed = IsRouted(state, tag);
        if (wasRouted && !routed) RefillTable(state, 1);
        SetMembership(state, old, 1, false);
        SetMembership(state, tag, 1, true);
        SetTag(state, 1, tag);
        if (routed && !wasRouted) EmptyTable(state, 1);
    }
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
    const bool wasRouted = IsRouted(state, tag);
    PushTagMethod(state, tag, event);
    lua_pushvalue(state, 3);
    StoreTagMethod(state, tag, event);
    Reroute(state, tag, wasRouted);
    return 1;
}

int LuaCopyTagMethods(lua_State* state) {
    const int to = CheckTag(state, 1);
    const int from = CheckTag(state, 2);
    const bool wasRouted = IsRouted(state, to);
    for (const Event& event : kEvents) {
        if (IsFixed(event, to)) continue;
        PushTagMethod(state, from, event);
        StoreTagMethod(state, to, event);
    }
    Reroute(state, to, wasRouted);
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

    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kMembersKey);
    lua_createtable(state, 0, 1);
    lua_pushliteral(state, "k");
    lua_setfield(state, -2, "__mode");
    lua_setfield(state, LUA_REGISTRYINDEX, kWeakKeysKey);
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

void PushContents(lua_State* state, int index) {
    index = Absolute(state, index);
    if (lua_istable(state, index)) {
        PushContentsKey(state);
        lua_rawget(state, index);
        if (!lua_isnil(state, -1)) return;
        lua_pop(state, 1);
    }
    lua_pushvalue(state, index);
}

void CheckContents(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TTABLE);
    PushContents(state, index);
    lua_replace(state, index);
}

int ReadContents(lua_State* state) {
    lua_settop(state, 2);
    PushContents(state, 1);
    if (!lua_istable(state, -1)) return luaL_error(state, "attempt to index a %s value", luaL_typename(state, 1));
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (!lua_isnil(state, -1) || !PushTagMethodOf(state, 1, "index")) return 1;
    lua_pushvalue(state, 1);
    lua_pushvalue(state, 2);
    lua_call(state, 2, 1);
    return 1;
}

int WriteContents(lua_State* state) {
    lua_settop(state, 3);
    PushContents(state, 1);
    if (!lua_istable(state, -1)) return luaL_error(state, "attempt to index a %s value", luaL_typename(state, 1));
    lua_insert(state, 2);
    lua_rawset(state, 2);
    return 0;
}

const char* TagMethodEvent(lua_State* state, int index) {
    index = Absolute(state, index);
    const int tags = TagCount(state);
    for (const Event& event : kEvents) {
        for (int tag = 0; tag < tags; ++tag) {
            Spend(state, 1);
            PushTagMethod(state, tag, event);
            const bool found = lua_rawequal(state, -1, index);
            lua_pop(state, 1);
            if (found) return event.name;
        }
    }
    return nullptr;
}

bool CallBinaryTagMethod(lua_State* state, const char* event) {
    if (!PushTagMethodOf(state, -2, event) && !PushTagMethodOf(state, -1, event)) return false;
    lua_insert(state, -3);
    lua_pushstring(state, event);
    lua_call(state, 3, 1);
    return true;
}

}  // namespace lua40
