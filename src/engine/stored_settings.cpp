#include "engine/stored_settings.h"

#include <map>
#include <mutex>
#include <sstream>

#include "engine/base64.h"
#include "engine/files.h"
#include "engine/home.h"

// The file has one line a setting: the key and the value in base64, with a colon between them. It is small and seldom
// used, so it is read anew each time and there is no copy in memory that could disagree with it.

namespace engine {
namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

std::mutex g_mutex;

std::string StorePath() { return home::PathOf(home::kStoredSettings); }

Settings Load() {
    Settings settings;
    std::istringstream lines{std::string(AsText(ReadFile(StorePath()).value_or(Bytes{})))};
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const auto key = Base64Decode(line.substr(0, colon));
        const auto value = Base64Decode(line.substr(colon + 1));
        if (key && value) settings.emplace(AsText(*key), AsText(*value));
    }
    return settings;
}

}  // namespace

std::string GetStoredSetting(std::string_view key, std::string_view fallback) {
    const std::lock_guard lock(g_mutex);
    const Settings settings = Load();
    const auto found = settings.find(key);
    return found != settings.end() ? found->second : std::string(fallback);
}

bool SetStoredSetting(std::string_view key, std::string_view value) {
    const std::lock_guard lock(g_mutex);
    Settings settings = Load();
    settings[std::string(key)] = value;

    std::string content;
    for (const auto& [name, text] : settings) {
        content += Base64Encode(AsBytes(name)) + ':' + Base64Encode(AsBytes(text)) + '\n';
    }
    return WriteFileAtomically(StorePath(), AsBytes(content));
}

}  // namespace engine
