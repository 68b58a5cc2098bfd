// The functions that the game gives to its user-interface scripts.
#pragma once

#include <span>

#include "script/lua_script.h"

extern const std::span<const TLua_Funcs> GameScriptFuns;
