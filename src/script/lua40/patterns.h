// The pattern matching of strfind and gsub, as Lua 4.0 matches: "()" captures an empty text, "%f" is the letter f,
// and a pattern without captures gives none, so that %0 and %1 of a replacement name no capture. The string library
// checks the arguments first. The matcher keeps to the time budget of the entry that runs it: a pattern is matched
// inside one call, where the count hook never fires, so the matcher looks at the clock itself.
#pragma once

#include <lua.hpp>

namespace lua40 {

// (text, pattern [, start [, plain]]): where the pattern first matches from the start, and its captures.
int FindPattern(lua_State* state);

// (text, pattern, replacement [, most]): the text with each match replaced, and the number of matches replaced. The
// replacement is a text or a function.
int SubstitutePattern(lua_State* state);

}  // namespace lua40
