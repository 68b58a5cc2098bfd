/*
 * Loads Lua scripts and keeps them in one map, keyed by the file id of their path.
 * g_IniScriptEngine can first empty the map, then walks the folder on disk and last reads the
 * folder's list. Both ways end in LoadScript, so a listed script takes the place of a scanned one
 * with the same id. The load counter is shared by these steps and also serves as the limit on
 * further loads.
 */
#include "core/script/script_registry.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/file_path.h"
#include "base/string_util.h"
#include "base/tab_file.h"
#include "core/script/script_functions.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "script/lua_script.h"

namespace {

constexpr int kMaxScripts = 5000;
constexpr size_t kMaxPathLength = 255;
constexpr size_t kMaxListedPathLength = 127;
constexpr std::string_view kExtension = ".lua";

std::unordered_map<uint32_t, std::unique_ptr<KLuaScript>> l_Scripts;
int l_nLoadCount = 0;  // since the last reset, with the scripts that were replaced

void LoadListedScripts(std::string_view folder) {
    KTabFile list;
    list.Load(g_UnitePathAndName(folder, "script.txt"));
    for (int row = 1; row <= list.GetHeight(); ++row) {
        const std::string path = g_StrLower(list.GetString(row, 1, {}, kMaxListedPathLength));
        // Blank rows and names without the extension are passed over. The result of LoadScript is
        // dropped, so one bad script does not stop the rest of the list.
        if (path.find(kExtension) != std::string::npos) LoadScript(path);
    }
}

// In name order, so that the same scripts load on every file system.
std::vector<std::filesystem::path> FindScriptFiles(const std::string& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms do not throw: a folder that is absent gives an empty list, and an error
    // midway ends the walk but keeps the files found so far.
    for (std::filesystem::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (g_StrLower(entry->path().native()).ends_with(kExtension)) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

int g_IniScriptEngine(std::string_view folder, bool scan, bool reset) {
    // Without a reset the new scripts join those already held, and the count goes on from its old
    // value towards kMaxScripts.
    if (reset) {
        l_nLoadCount = 0;
        ClearAllScript();
    }
    g_SetFilePath("\\");
    if (scan) LoadScriptInDirectory(g_GetFullPath(folder), "");
    LoadListedScripts(folder);

    // Scripts name the files that they open relative to it.
    std::error_code ignored;
    std::filesystem::current_path(engine::WritablePath(), ignored);
    return l_nLoadCount;
}

// The map keeps ownership. The pointer dies when a script with the same id is loaded again or
// ClearAllScript runs, so look it up anew instead of storing it.
KLuaScript* g_GetScript(uint32_t fileId) {
    const auto found = l_Scripts.find(fileId);
    return found == l_Scripts.end() ? nullptr : found->second.get();
}

bool LoadScript(std::string_view path) {
    if (path.size() > kMaxPathLength) {
        engine::ShowMessageBox("path is to long ", "script");
        path = path.substr(0, kMaxPathLength);
    }
    // Counts loads, not map entries, so loading one script twice uses up two of the 5000.
    if (l_nLoadCount >= kMaxScripts) return false;

    auto script = std::make_unique<KLuaScript>();
    script->Init();
    script->RegisterFunctions(GameScriptFuns);
    script->SetScriptName(path);
    if (!script->Load(path)) return false;

    // The map changes only after a successful load, so a failed reload leaves the earlier script
    // in use.
    l_Scripts[g_CheckFileExist(path)] = std::move(script);
    ++l_nLoadCount;
    return true;
}

void LoadScriptInDirectory(std::string_view directory, std::string_view subDirectory) {
    std::string start = std::string(directory) + "/" + std::string(subDirectory);
    std::ranges::replace(start, '\\', '/');
    const auto root = std::filesystem::path(g_GetRootPath()).lexically_normal();

    for (const auto& file : FindScriptFiles(start)) {
        std::string path = "/" + g_StrLower(file.lexically_normal().lexically_relative(root).native());
        std::ranges::replace(path, '/', '\\');
        if (!LoadScript(path)) engine::Log("-----加载%s文件出错------", file.filename().c_str());
    }
}

void ClearAllScript() { l_Scripts.clear(); }
