// The user-interface scripts, each in a Lua state of its own and filed under the id of its path.
#pragma once

#include <cstdint>
#include <string_view>

class KLuaScript;

// Loads the scripts that "script.txt" of a pack folder lists, after those found below the folder on disk when `scan`
// is set. Gives the number of scripts loaded since the last reset.
int g_IniScriptEngine(std::string_view folder, bool scan, bool reset);

// By the file id of the lower-cased path; null when no such script was loaded.
KLuaScript* g_GetScript(uint32_t fileId);

// Takes a lower-cased pack path. A script loaded again replaces the earlier one.
bool LoadScript(std::string_view path);
void LoadScriptInDirectory(std::string_view directory, std::string_view subDirectory);
void ClearAllScript();
