// Where the tables that describe characters' graphics lie.
#pragma once

#include <string>
#include <string_view>

#include "base/file_path.h"
#include "base/tab_file.h"

inline std::string NpcResPath(std::string_view file) { return g_UnitePathAndName("\\settings\\npcres", file); }

// An empty table when the name is empty or the file is missing.
inline KTabFile LoadNpcResTable(std::string_view file) {
    KTabFile table;
    if (!file.empty()) table.Load(NpcResPath(file));
    return table;
}
