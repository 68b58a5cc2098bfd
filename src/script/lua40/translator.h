// Turns Lua 4.0 source into Lua 5.1 source that behaves as 4.0 would, line for line.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "script/lua40/lexer.h"

namespace lua40 {

// What the translated source calls on; the runtime defines these. A script cannot name them, because the translator
// escapes every name of the script that has their prefix.
namespace helper {
inline constexpr char kPrefix[] = "__40";
inline constexpr char kConcat[] = "__40concat";    // (a, b, ...): the ".." operator
inline constexpr char kTable[] = "__40table";      // (t): gives a new table its tag
inline constexpr char kEach[] = "__40each";        // (t): the iterator of "for k, v in t"
inline constexpr char kBounds[] = "__40bounds";    // (start, limit, step): checked and converted to numbers
inline constexpr char kResults[] = "__40results";  // (...): its arguments; keeps a call from being a tail call
inline constexpr char kMethod[] = "__40method";    // (object, name): that method, bound to the object
inline constexpr char kGlobals[] = "__40globals";  // a table: the global variables by name
// The parameters of the function that makes a function with upvalues, and only of that one.
inline constexpr char kUpvalue[] = "__40up_";
}  // namespace helper

std::variant<std::string, SyntaxError> Translate(std::string_view source);

}  // namespace lua40
