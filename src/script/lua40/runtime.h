// What makes a Lua 5.1 state behave as Lua 4.0: compiling, protected calls, global variables and number texts.
#pragma once

#include <lua.hpp>
#include <span>
#include <string>
#include <string_view>

// Status codes as Lua 4.0 numbers them.
enum class LuaStatus { Ok = 0, RunError = 1, FileError = 2, SyntaxError = 3, MemoryError = 4, HandlerError = 5 };

// Pushes the compiled chunk. On failure it pushes nothing and tells the script's _ERRORMESSAGE.
LuaStatus lua_compilebuffer(lua_State* state, std::string_view source, const std::string& chunkName);

// Calls the function on top of the stack without arguments, keeping all its results.
LuaStatus lua_execute(lua_State* state);

// Writes a line for the developer.
void lua_outerrmsg(std::string_view text);

namespace lua40 {

// A state that can run translated source but has no libraries yet, within the budgets of a script's state (budget.h);
// CloseBudgetedState closes it. Null when memory has run out.
lua_State* OpenState();

// As lua_pcall, except that an error goes to the script's _ERRORMESSAGE and leaves nothing on the stack.
LuaStatus ProtectedCall(lua_State* state, int arguments, int results);

// The script's "error": raises its argument as it is. A nil error is not reported.
int RaiseError(lua_State* state);

// (name, ...): calls the global function of that name, for the host. The lookup is part of the call, because a tag
// method may fail in it.
int CallGlobal(lua_State* state);

// Whether a level of the stack (0 for the running function) is a call that Lua 4.0 would not make: a helper of the
// translation, the function that makes a function with upvalues, or a function of Lua 5.1's called by the function
// that adapts it. The debug functions count no such level.
bool IsHiddenLevel(lua_State* state, int level);

// The table that holds the global variables. Lua's own is only a gateway to it, so that tag methods see every access.
// Replacing it pops the new one.
void PushGlobals(lua_State* state);
void ReplaceGlobals(lua_State* state);
// The table that holds what the global variables hold, which differs from theirs when their tag has a "gettable" or
// "settable" method.
void PushGlobalContents(lua_State* state);

// As lua_next, counting against the time budget the empty slots that Lua passes over to find the next element, which
// may be millions for one call.
bool NextElement(lua_State* state, int table);
// Counts against the time budget a walk over all the slots of a table, used or not.
void SpendOnWalk(lua_State* state, int table);

// Without tag methods. The setter pops the value.
void RawGetGlobal(lua_State* state, std::string_view name);
void RawSetGlobal(lua_State* state, std::string_view name);

void SetGlobalFunctions(lua_State* state, std::span<const luaL_Reg> functions);

// Lua functions (name) and (name, value) that go through the tag methods.
int GetGlobal(lua_State* state);
int SetGlobal(lua_State* state);

// Turns a number on the stack into its text of 16 digits, where Lua 5.1 would write 14. Leaves other values alone.
void NumberToText(lua_State* state, int index);

// An argument that must be a text or a number. The view lasts while the value is on the stack, and ends in a NUL.
std::string_view CheckText(lua_State* state, int index);
std::string_view OptionalText(lua_State* state, int index, std::string_view fallback);

// An argument truncated to an int, saturating at its limits. As in Lua 4.0, only an argument that is not given at all
// takes the fallback: nil is no number.
int CheckInt(lua_State* state, int index);
int OptionalInt(lua_State* state, int index, int fallback);
int SaturateToInt(double number);

void PushText(lua_State* state, std::string_view text);

// A true value that carries no meaning, for functions that only report success.
inline void PushSuccess(lua_State* state) { lua_pushlightuserdata(state, nullptr); }

// A function of one of Lua 5.1's own libraries that serves as a Lua 4.0 function.
struct NativeFunction {
    const char* name;
    const char* nativeName;
    lua_CFunction adapter = nullptr;  // bridges the differences; it has the native function as its upvalue
};

// Makes globals of these functions. The rest of the library that `open` opens stays out of the scripts' reach.
void AdoptNativeFunctions(lua_State* state, lua_CFunction open, std::span<const NativeFunction> functions);

// Calls upvalue 1 of the running C function with that function's arguments; returns the number of results.
int CallUpvalue(lua_State* state);

}  // namespace lua40
