// Turns Lua 4.0 source into Lua 5.1 source that behaves as 4.0 would, line for line.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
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

// What a translation may spend: it calls `look` now and then, which throws to stop it, and throws std::bad_alloc when
// the texts that it makes would hold more than `memory` bytes at once.
struct TranslationBudget {
    size_t memory = SIZE_MAX;
    std::function<void()> look;
};

using TranslatedCode = TranslationText;

std::variant<TranslatedCode, SyntaxError> Translate(std::string_view source, const TranslationBudget& budget = {});

}  // namespace lua40
