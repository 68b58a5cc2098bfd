// The pattern matching of strfind and gsub. It takes the arguments and gives the results of Lua 5.1's string.find and
// string.gsub, which the string library adapts, and it keeps to the time budget of the entry that runs it: a pattern
// is matched inside one call, where the count hook never fires, so the matcher looks at the clock itself.
#pragma once

#include <lua.hpp>

namespace lua40 {

// (text, pattern [, start [, plain]]): where the pattern first matches from the start, and its captures.
int FindPattern(lua_State* state);

// (text, pattern, replacement [, most]): the text with each match replaced, and the number of matches replaced.
int SubstitutePattern(lua_State* state);

}  // namespace lua40
