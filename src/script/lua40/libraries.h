// Lua 4.0's standard libraries. Their functions are global variables.
#pragma once

#include <cstdint>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/home.h"

namespace lua40 {

void OpenBaseLibrary(lua_State* state);
// getn, tinsert, sort and the other table functions of the base library.
void OpenTableFunctions(lua_State* state);
// Runs no commands, cannot end the client, and reaches only the files of the scripts' folder.
void OpenIoLibrary(lua_State* state);
void OpenStringLibrary(lua_State* state);
void OpenMathLibrary(lua_State* state);
void OpenDebugLibrary(lua_State* state);

// The C function through which gsub calls a script's replacement function: its upvalues are that function and whether
// the pattern has captures.
int CallReplacement(lua_State* state);

// The comparison that sort makes, through the script's function (upvalue 1) or else as "<" does, counted against the
// time budget.
int CompareForSort(lua_State* state);

// The length of a list: its field "n", or else its largest numeric key.
int ListLength(lua_State* state, int table);

// The scripts' own files lie in this folder of the writable directory, which is made when a script first writes.
inline const std::string kScriptFolder = std::string(engine::home::kScriptFolder.path) + "/";
std::string ScriptFolder();
// What the scripts' files may take of the disk, each file counted in whole blocks of kScriptFileBlock bytes. A write,
// or a new file, that would take more fails as on a full disk.
inline constexpr int64_t kScriptFolderQuota = int64_t{32} << 20;
inline constexpr int64_t kScriptFileBlock = 4096;

// Where a file that a script names lies on the disk; nothing when the name is absolute, or leads out of the scripts'
// folder, or passes through a link.
std::optional<std::string> ScriptFilePath(std::string_view name);

}  // namespace lua40
