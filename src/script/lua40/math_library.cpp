/*
 * Gives scripts the native math functions as globals, with angles in degrees: one wrapper converts
 * the argument before the native function runs, the other the result after it.
 */
#include <numbers>

#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"

namespace lua40 {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Replaces argument 1 in place before the call, so sin of 90 reaches the native function as about
// 1.5708.
int TakingDegrees(lua_State* state) {
    lua_pushnumber(state, luaL_checknumber(state, 1) * kRadiansPerDegree);
    lua_replace(state, 1);
    return CallUpvalue(state);
}

// Reads the result at index 1, where the call must leave it: asin of 1 gives about 1.5708,
// returned as 90.
int GivingDegrees(lua_State* state) {
    CallUpvalue(state);
    lua_pushnumber(state, lua_tonumber(state, 1) / kRadiansPerDegree);
    return 1;
}

constexpr NativeFunction kFunctions[] = {
    {"sin", "sin", TakingDegrees},
    {"cos", "cos", TakingDegrees},
    {"tan", "tan", TakingDegrees},
    {"asin", "asin", GivingDegrees},
    {"acos", "acos", GivingDegrees},
    {"atan", "atan", GivingDegrees},
    {"atan2", "atan2", GivingDegrees},
    {"abs", "abs"},
    {"ceil", "ceil"},
    {"floor", "floor"},
    {"mod", "fmod"},
    {"frexp", "frexp"},
    {"ldexp", "ldexp"},
    {"sqrt", "sqrt"},
    {"min", "min"},
    {"max", "max"},
    {"log", "log"},
    {"log10", "log10"},
    {"exp", "exp"},
    {"deg", "deg"},
    {"rad", "rad"},
    {"random", "random"},
    {"randomseed", "randomseed"},
};

}  // namespace

void OpenMathLibrary(lua_State* state) {
    AdoptNativeFunctions(state, luaopen_math, kFunctions);
    lua_pushnumber(state, std::numbers::pi);
    RawSetGlobal(state, "PI");
}

}  // namespace lua40
