// What the scripts' files hold of the process and of its disk. Each open file counts against the limit of its state and
// that of all states together, so that scripts never take the descriptors that the client needs. The scripts' folder
// takes its quota by what its files hold, those that are still open after their name was removed or replaced among
// them; the folder is counted once, when a script first opens, removes or renames a file, and every change that a
// script makes is counted as it is made.
#pragma once

#include <cstdint>
#include <cstdio>
#include <lua.hpp>
#include <string>

namespace lua40 {

// Files that one state may hold open at once, its standard streams aside: far more than a script needs.
inline constexpr int kMaxOpenFilesPerState = 16;
// Files that all states may hold open together, and never more than a quarter of the process's own limit on
// descriptors (RLIMIT_NOFILE, as the first script to open a file finds it), so that three quarters stay the client's.
inline constexpr int kMaxOpenScriptFiles = 256;
int OpenScriptFileLimit();

// Opens a file of the scripts' folder for the state, as fopen does. A file only read is opened as every file that the
// client reads is; a new one takes a block of the quota. Null with errno EMFILE when the state holds its limit of open
// files, ENFILE when all states together hold theirs, and EDQUOT when no block is left.
FILE* OpenScriptFile(lua_State* state, const std::string& path, const char* mode);

// Closes a file that OpenScriptFile gave. What it holds of the quota is given back once no handle holds it and no name
// leads to it.
bool CloseScriptFile(FILE* file);

// Before a write: whether the file may grow to `size` bytes, which it then takes of the quota.
bool ReserveFileSize(FILE* file, int64_t size);
// After it: what the file takes as it now is, so that bytes that never reached it are given back.
void SettleFileSize(FILE* file);

// As std::remove and std::rename, with what they free of the quota given back, and errno as they leave it.
bool RemoveScriptFile(lua_State* state, const std::string& path);
bool RenameScriptFile(lua_State* state, const std::string& from, const std::string& to);

}  // namespace lua40
