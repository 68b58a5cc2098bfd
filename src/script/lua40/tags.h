// Lua 4.0's tags and tag methods. Each tag is one metatable, which holds the methods under their events' names.
#pragma once

#include <lua.hpp>

namespace lua40 {

inline constexpr int kUserdataTag = 0;
inline constexpr int kNilTag = 1;
inline constexpr int kNumberTag = 2;
inline constexpr int kStringTag = 3;
inline constexpr int kTableTag = 4;
inline constexpr int kFunctionTag = 5;
inline constexpr int kBasicTagCount = 6;

// Creates the tags of the basic types.
void OpenTags(lua_State* state);

// Attaches those tags to their types.
void RestoreBasicTags(lua_State* state);

// newtag, tag, settag, settagmethod, gettagmethod and copytagmethods.
void OpenTagFunctions(lua_State* state);

int NewTag(lua_State* state);
int TagOf(lua_State* state, int index);
void SetTag(lua_State* state, int index, int tag);
void PushTagMetatable(lua_State* state, int tag);

// Pushes the method that the value's tag has for the event; pushes nothing when it has none.
bool PushTagMethodOf(lua_State* state, int index, const char* event);

// The metamethod of the arithmetic and order events, which calls the tag method.
int ApplyOperator(lua_State* state);

// A table whose tag has a "gettable" or "settable" method stays empty, so that every read and write of it reaches the
// method, and holds its contents in a table of their own. Pushes the table that holds the contents of the value at the
// index: that table, or the value itself.
void PushContents(lua_State* state, int index);
// Checks that the argument is a table, and puts the table of its contents in its place, for a function that reads and
// writes it raw.
void CheckContents(lua_State* state, int index);

// The metamethods of (table, key) and (table, key, value) that stand in for the "gettable" or "settable" method that a
// routed tag lacks: they reach the contents, and a read of a missing key the "index" method.
int ReadContents(lua_State* state);
int WriteContents(lua_State* state);

// The event whose method, for any tag, the function at the index is; null when it is none.
const char* TagMethodEvent(lua_State* state, int index);

// Replaces the two values on top of the stack by the result of their method for the event, if they have one.
bool CallBinaryTagMethod(lua_State* state, const char* event);

}  // namespace lua40
